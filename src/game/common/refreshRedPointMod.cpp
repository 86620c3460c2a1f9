/*
 * Works out the numbers on the HUD's badges and has them counted again on request. Each HUD
 * registers its callbacks with addMainUi, and its removal takes them out again. A request looks
 * for the registered HUD that lies in the current scene and runs its callback, or does nothing if
 * there is none.
 */
#include "game/common/refreshRedPointMod.h"

#include <algorithm>
#include <map>

#include "core/hooks.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/model/show.h"
#include "game/inn/model/expressMod.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/tasks/model/taskMod.h"
#include "game/trials/model/trialsMod.h"
#include "game/world/model/marchRtUtils.h"
#include "platform/scene.h"

namespace refreshRedPointMod {
namespace {

/// During a scene change there are two. Never destroyed, because a HUD may be removed while the program exits.
auto& mainUis = *new std::map<display::GroupObject*, MainUiBadges>;

MainUiBadges currentBadges() {
    const Group scene = scenes::current();
    for (const auto& [mainUi, badges] : mainUis) {
        // Climbs from the HUD through its parents until it meets the current scene. The callbacks
        // are returned as a copy, so they stay valid even if the recount removes the HUD and its
        // entry.
        for (Group holder = mainUi; holder; holder = holder->parent()) {
            if (holder == scene) return badges;
        }
    }
    return {};
}

}  // namespace

void reflashAllRedBall() {
    if (const auto recount = currentBadges().reflashAllRedBall) recount();
}

void reflashActivityRedBall() {
    if (const auto recount = currentBadges().reflashRedBall) recount();
}

void addMainUi(const Group& mainUiGroup, MainUiBadges badges) {
    // The entry is erased by the group's removal, so a group that no longer exists must not be
    // entered.
    if (!display::exists(mainUiGroup)) return;
    mainUis[mainUiGroup.get()] = std::move(badges);
    // Captures the bare address, which serves only as the key, so the handler does not hold on to
    // the group it belongs to.
    mainUiGroup->onRemove([key = mainUiGroup.get()] { mainUis.erase(key); });
}

void reflashTrialsRedBall(const RedBall& ball) {
    const bool hasNews = trialsMod::getTrialsReportReadStatus() != 0 || trialsMod::checkTialsHasAward();
    ball->resetNum(hasNews ? gameUiMod::bareRedBall : 0);
}

void reflashTaskRedBall(const RedBall& ball) {
    ball->resetNum(taskMod::getFinishTaskNum());
}

void reflashMailRedBall(const RedBall& ball) {
    // Widened before the addition, so the sum is formed in 64 bits.
    ball->resetNum(std::int64_t{runtime::ui.unreadReportNum} + runtime::mail.unreadNum);
}

void reflashHelpRedBall(const RedBall& ball) {
    const std::int64_t waiting = std::int64_t{runtime::data::TbAllianceHelp.CanHelpNum} +
                                 runtime::ui.unreadBattleMailNum + runtime::data::TbAllianceApply.ApplyNum;
    // Outside an alliance the badge shows 0, whatever the counters still hold.
    ball->resetNum(allianceMod::getAllianceInfo() ? waiting : 0);
    // Comes after resetNum so that the hiding has the last word on the alliance's map.
    if (scenes::currentName() == allianceMod::mapSceneName) ball->isVisible = false;
}

void reflashDiscipleRedBall(const RedBall& ball) {
    const auto woundedTypes =
        std::ranges::count_if(runtime::data::TbDisciple, [](const auto& guards) { return guards->RepairCount > 0; });
    ball->resetNum(rtUtils::fightRecord::getFightRecordNum() + woundedTypes);
}

bool hasInnNews() {
    return expressMod::checkOutTipsStasus() || runtime::data::CanWorship == 1;
}

}  // namespace refreshRedPointMod

// Connects the two recounts to show, through which features can ask for them without including
// this module.
const hookWiring::Answer answer{[] {
    show::badges = refreshRedPointMod::reflashAllRedBall;
    show::activityBadge = refreshRedPointMod::reflashActivityRedBall;
}};
