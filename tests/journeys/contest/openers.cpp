#include "tools/drive/openers.h"

#include "core/globals.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/sceneNames.h"
#include "game/contest/screens/accusation.h"
#include "game/contest/screens/contestAttack.h"
#include "game/contest/screens/contestScene.h"
#include "game/contest/screens/contestTopBars.h"
#include "game/contest/screens/noticeText.h"
#include "game/contest/screens/ownManorDialogs.h"

namespace {

ContestMap shownMap() {
    const auto scene = pvpMod::getPvpScene().as<ContestScene>();
    return scene ? scene->map() : nullptr;
}

/// {"kind": 1 or 2}: asks the state and enters the contest.
const drive::Opener contest{
    "contest", [](const Value& params) { contestScenes::enterContest(ContestKind(params["kind"].asInt(1))); }};

/// A bandit record, with the figures of its design row.
const drive::Opener bandit{"banditBox", [](const Value& params) {
                               pvpUi::monsterInfoBox(nullptr, record::read<pvpUi::BanditRecord>(params), shownMap());
                           }};

/// {"bandits": [bandit records]}: the bandit layer and the imperial city's marker on the shown map.
const drive::Opener bandits{"banditLayer", [](const Value& params) {
                                const auto map = shownMap();
                                if (!map) return;
                                map->createImperialMarker();
                                map->createMonster(record::read<std::vector<pvpUi::BanditRecord>>(params["bandits"]));
                            }};

const drive::Opener strip{"itemStrip", [](const Value&) { hegemonyMainUiDialog::createTop(globalGroup()); }};

const drive::Opener joinList{"joinList", [](const Value&) { pvpUi::joinListBox(); }};

const drive::Opener messages{"manorMessages", [](const Value&) { hegemonyMessageDialog::create(); }};

const drive::Opener reinforcement{"reinforcement", [](const Value&) { hegemonyDiscipleDialog::newView(shownMap()); }};

/// {"manor": id}: the older box of that manor on the shown map.
const drive::Opener oldBox{"oldManorBox", [](const Value& params) {
                               const auto map = shownMap();
                               if (map) pvpUi::manorInfoBox_p(map->item(params["manor"].asInt(1)), map);
                           }};

const drive::Opener accuseValue{"accuseValue", [](const Value& params) {
                                    pvpUi::accuseValueBox(params["value"].asInt(), params["limit"].asInt(1));
                                }};

}  // namespace
