/*
 * Collects the experience and fight power of finished buildings and shows them from a check that
 * runs every second. If the pending experience leads to a level whose awards are due, the check
 * books it and asks the server for the awards; otherwise the gains appear in the home scene. The
 * award list is then celebrated level by level, each celebration starting the next through its
 * listener. All steps share one `state`, whose flags keep requests and celebrations from
 * overlapping.
 */
#include "game/role/model/levelMod.h"

#include <limits>

#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "game/common/mapScenes.h"
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/role/model/actions.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/roleGains.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsAwards.h"
#include "platform/scene.h"
#include "platform/timer.h"

namespace levelMod {
namespace {

using roleActions::LevelAwardsReply;

using runtime::data::Role;

struct State {
    std::int64_t pendingExp = 0;
    std::int64_t pendingPower = 0;
    // The last level whose awards were handed out; the next celebration must be for the level
    // right after it.
    int awardedLevel = 0;
    /// The lord's level when the server last answered. Whatever it left out then, it is not asked for again.
    std::optional<int> answeredLevel;
    bool isAsking = false;
    bool isCelebrating = false;
    bool isOtherEffectShowing = false;
    std::map<int, Awards> awardList;
    std::vector<int> celebratedLevels;
    timer::Handle check;
} state;

// With 5 as the awarded level and a list for 6, 7 and 9, this celebrates 6 and 7 and then ends,
// because 8 is missing.
void celebrateNextLevel() {
    const auto next = state.awardList.upper_bound(state.awardedLevel);
    // An empty list is no award: the chain ends there as it does where the list has no entry.
    if (next == state.awardList.end() || next->first - 1 != state.awardedLevel || next->second.empty()) {
        show::levelGuides(state.celebratedLevels);
        state.isCelebrating = false;
        state.awardList.clear();
        return;
    }
    // A copy, so that the awards outlive the clearing of the list at the chain's end.
    const auto [level, awards] = *next;
    state.isCelebrating = true;
    // Moved on before the celebration starts, because its listener searches from here.
    state.awardedLevel = level;
    const auto gains = logicMod::handleLvUpAddSkillPoingAndFightPower(level);
    celebrate::roleLevel({.itemList = awards,
                          .lv = level - 1,
                          .nextLv = level,
                          .fightPower = gains.fightPower,
                          .skillPoint = gains.skillPoints,
                          .listener = celebrateNextLevel});
    goodsMod::awardAllGoods(awards);
    state.celebratedLevels.push_back(level);
}

void askForAwards() {
    // The level is captured when the request goes out, since the lord may rise further before the
    // reply comes.
    const auto celebrate = [level = Role.RoleLevel](const LevelAwardsReply& reply) {
        state.isAsking = false;
        state.answeredLevel = level;
        state.awardList = reply.AwardDict;
        celebrateNextLevel();
    };
    const auto refuse = [](const LevelAwardsReply& reply) {
        state.isAsking = false;
        netProtocol::showRefusal(reply);
    };
    state.isAsking = true;
    // Each of the three callbacks clears `isAsking`; if one did not, no later check could ask
    // again.
    roleActions::levelAwards.send({.RoleLevel = Role.RoleLevel}, celebrate, refuse, [] { state.isAsking = false; });
}

// Judges by the level that the pending experience would reach. After an answer for level 6,
// nothing is due until the level becomes another one.
bool areAwardsDue() {
    const int level = judgeRoleGainExp(state.pendingExp).value_or(Role.RoleLevel);
    return state.awardedLevel < level && state.answeredLevel != level;
}

void showPendingGains() {
    // The amount is set to 0 as it is taken, so the next check cannot show it twice.
    if (const auto exp = std::exchange(state.pendingExp, 0); exp > 0) {
        logicMod::handleRoleGainExp(exp);
        celebrate::experience(exp);
    }
    if (const auto power = std::exchange(state.pendingPower, 0); power > 0) celebrate::power(power);
}

void judgeShowEffect() {
    // Waits while an overlay is open or no scene is running; the pending gains stay noted.
    if (scenes::overlay() || !scenes::current()) return;
    if (areAwardsDue() && !state.isCelebrating && !state.isOtherEffectShowing && !state.isAsking) {
        // Booked before the request, which sends the lord's level. The pending power gets no
        // celebration of its own here, and its hold is released.
        logicMod::handleRoleGainExp(std::exchange(state.pendingExp, 0));
        state.pendingPower = 0;
        fightPowerMod::setReudceFightPower(0);
        askForAwards();
    } else if (scenes::currentName() == mapScenes::home) {
        showPendingGains();
    }
}

void saveAddAtt(std::int64_t exp, std::int64_t power) {
    state.pendingExp += exp;
    state.pendingPower += power;
    // Passes the running sum, because the call replaces the held amount: gains of 100 and 50 hold
    // back 150.
    fightPowerMod::setReudceFightPower(state.pendingPower);
}

}  // namespace

void init() {
    // The handle lives in `state`, so the old timer must be cancelled before the assignment
    // overwrites it, or two checks would run.
    timer::cancel(state.check);
    state = {.awardedLevel = Role.UpgradeAwardLevel, .check = timer::every(noOwner, 1s, judgeShowEffect)};
}

// The building's type comes from the position in the request and its new level from the reply. A
// failed reply or an unknown position notes nothing.
void noteUpgradeEnded(const Value& reply, const Value& request) {
    const auto type = buildingMod::getBuildingTypeWithPosition(request["Position"].asInt());
    if (!readStatus(reply).ok() || !type) return;

    const int level = reply["NowLevel"].asInt();
    const auto reached = buildingMod::getTcBuildingLevel(*type, level);
    if (!reached) return;
    const auto before = buildingMod::getTcBuildingLevel(*type, level - 1);
    // Experience counts in full, but power as the difference: 300 at level 4 and 420 at level 5
    // note 120. Without a row for the level before, the whole power counts.
    saveAddAtt(reached->Exp, reached->FightPower - (before ? before->FightPower : 0));
}

void setOtherEffectStatus(bool isShowing) {
    state.isOtherEffectShowing = isShowing;
}

std::optional<int> judgeRoleGainExp(std::int64_t exp) {
    if (exp <= 0) return {};
    // As a fraction, so that no figure of the server's can overflow it.
    double left = static_cast<double>(Role.RoleCurrentExp) + static_cast<double>(exp);
    // A level at the top of its type has no level after it.
    for (int level = Role.RoleLevel; level < std::numeric_limits<int>::max(); ++level) {
        const auto next = logicMod::getRoleUpgradeCfg(level + 1);
        if (!next) break;
        // At level 3 with 150 to spend and needs of 120 and 200, level 4 takes 120 and the
        // remaining 30 fall short of level 5, so the result is 4. Experience that just equals the
        // need does not lift the level.
        if (static_cast<double>(next->NeedExp) >= left) return level;
        left -= static_cast<double>(next->NeedExp);
    }
    return {};
}

}  // namespace levelMod
