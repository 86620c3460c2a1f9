/*
 * Opens alliance screens and sends alliance requests by name, with the input taken from a Value of
 * parameters. The flags and settings openers draw something directly, while the others go through
 * allianceAction or a dialog's own entry point.
 */
#include "tools/drive/openers.h"
#include "core/globals.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/screens/memberListDialog.h"
#include "game/alliance/screens/settingDialog.h"
#include "game/common/flagMod.h"
#include "platform/shapes.h"
#include "ui/widgets/toast.h"

namespace {

const drive::Opener flags{"flags", [](const Value& params) {
                              const auto sheet = display::newGroup(globalGroup());
                              display::newRect(sheet, SCREEN_CENTER, SCREEN_SIZE, Color::rgb(60, 48, 40));
                              // Four flags to a row, 160 apart, with rows 215 apart. The first 18
                              // show ids 1 to 18; the last, i = 18, lands in column 2 of row 4, at
                              // 400, 990, with id 101.
                              for (int i = 0; i < 19; ++i) {
                                  flagMod::create({.parent = sheet,
                                                   .x = 80.0 + i % 4 * 160,
                                                   .y = 130.0 + i / 4 * 215,
                                                   .id = i < 18 ? i + 1 : 101,
                                                   .ifMove = params["moving"].asBool()});
                              }
                          }};

const drive::Opener apply{
    "applyToAlliance", [](const Value& params) {
        // The application needs the alliance's id, which only the card found by name supplies, so
        // the second request waits for the first. The card is copied into the inner callback
        // because its leader's name is shown after the second answer.
        allianceAction::request_11002({.allianceName = params["name"].asText()}, [](const AllianceCardReply& card) {
            allianceAction::request_11021(card.AllianceId, [card] { gameUiMod::showMsgPopup(card.LeaderName); });
        });
    }};

const drive::Opener settings{"allianceSettings", [](const Value& params) {
                                 settingDialog::create(
                                     std::make_shared<settingDialog::SettingsRecord>(
                                         record::read<settingDialog::SettingsRecord>(params["record"])),
                                     params.has("tab") ? params["tab"].asInt() : 1);
                             }};

const drive::Opener recommend{"allianceSelfRecommend", [](const Value&) { memberListDialog::openSelfRecommend(); }};

const drive::Opener helpAll{"helpAllAllies", [](const Value&) { allianceAction::request_11104({}); }};

}  // namespace
