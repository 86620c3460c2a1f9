/*
 * Pairs names with callbacks that drive the inn's escort, from its icons, line-up and panels to
 * the outcome of a robbery. Icons and panels go straight into the global group, so no inn screen
 * has to be built for them.
 */
#include "tools/drive/openers.h"

#include "core/globals.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/cartIcon.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/inn/screens/expressUi.h"
#include "ui/widgets/toast.h"

namespace {

const drive::Opener icons{"cartIcons", [](const Value&) {
                              for (int level = 1; level <= 5; ++level) {
                                  const auto icon = expressMod::createDartCarIcon(globalGroup(), level, 110, 110);
                                  // Level 3 stands in the middle and its neighbours 120 apart:
                                  // level 1 at HALF_W - 240, level 5 at HALF_W + 240.
                                  icon->x = HALF_W + 120 * (level - 3);
                                  icon->y = HALF_H;
                              }
                          }};

const drive::Opener save{"saveEscortLineUp", [](const Value& params) {
                             innAction::saveEscortLineUp(record::read<Formation>(params["army"]));
                         }};

const drive::Opener state{
    "escortState", [](const Value&) {
        // The formation is read inside the reply's callback, so the popup shows what is held once
        // the answer has come. Index 4 is the fifth place, so the formation must have at least
        // five.
        innAction::askEscortState([](const auto&) {
            gameUiMod::showMsgPopup("第五位" + std::to_string(expressMod::getSetDialogFormation()[4].discipleNum));
        });
    }};

const drive::Opener start{"escortStart", [](const Value&) { escortDialogs::expresssStartSendDialog({}); }};

// The two panels that no screen places.
const drive::Opener carPanels{"escortCarPanels", [](const Value&) {
                                  escortDialogs::createGoldChangePanel(globalGroup())->setPosition(HALF_W, 380);
                                  escortDialogs::createCurrentCarPanel(globalGroup())->setPosition(HALF_W, 700);
                              }};

const drive::Opener robOutcome{
    "robOutcome", [](const Value& params) {
        const auto name = params["name"].asText();
        // "awards" is read only for a win and "emptied" only for a loss.
        if (params["won"].asBool()) {
            expressUi::showRobSuccessEffect(name, record::read<Awards>(params["awards"]), params["level"].asInt());
        } else {
            expressUi::showRobFaildEffect(name, params["level"].asInt(), params["emptied"].asBool());
        }
    }};

}  // namespace
