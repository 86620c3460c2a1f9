#include "tools/drive/openers.h"

#include "core/globals.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/sceneNames.h"
#include "game/contest/screens/contestAttack.h"
#include "game/contest/screens/contestScene.h"
#include "game/contest/screens/contestTopBars.h"
#include "game/contest/screens/noticeText.h"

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

const drive::Opener strip{"itemStrip", [](const Value&) { hegemonyMainUiDialog::createTop(globalGroup()); }};

const drive::Opener joinList{"joinList", [](const Value& params) { pvpUi::joinListBox(params); }};

}  // namespace
