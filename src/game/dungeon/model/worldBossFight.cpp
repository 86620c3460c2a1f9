/*
 * Carries out the player's strikes and challenges at the boss and applies their replies. A strike
 * changes the boss's life, the shared fight data, the gold and the goods before the caller's
 * callback runs. A challenge files its report, starts the replay and then settles the losses on
 * the march and the guards. The remaining functions pass requests on, and a hook lets the mail
 * fetch challenge reports the same way.
 */
#include "game/dungeon/model/worldBossFight.h"

#include <algorithm>
#include <numeric>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/battleView.h"
#include "game/common/model/show.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBoss.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/rules/troopCounts.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"
#include "platform/scene.h"

namespace worldBossMod {
namespace {

using namespace actions::worldBoss;
using models::worldBoss::fightData;

constexpr int defaultChallengeInterval = 60;

// Fields that the reply left out keep their present values: without `TotalDamage`, for instance,
// the damage shown so far stays. If the scene's boss has gone by the time the reply comes, nothing
// is written, the fight data included.
void handleAtkBoss(const StrikeReply& reply) {
    const auto boss = getSceneBossInfo();
    if (!boss) return;
    models::worldBoss::setBossLife(boss->Id.text(), reply.CurrentHP.value_or(boss->CurrentHP), reply.Stage);
    auto& fight = fightData();
    fight.LastAttackTime = reply.LastAttackTime.value_or(fight.LastAttackTime);
    fight.LastSkillAttackTime = reply.LastSkillAttackTime.value_or(fight.LastSkillAttackTime);
    fight.Rank = reply.Rank.value_or(fight.Rank);
    fight.Damage = reply.TotalDamage.value_or(fight.Damage);
}

BattleResult resultOf(const ChallengeReply& reply) {
    BattleResult result;
    result.isWinner = reply.IsWin;
    result.remainPower = reply.RemainPower;
    return result;
}

// The sum decides whether the army survives. Counts of 120 and 0 keep the march and replace its
// lists; counts of 0 and 0, or an empty list, remove the march and announce its fight as done.
void updateMarch(const Row<FightRecord>& march, const BossChallengeOutcome& outcome) {
    // Summed in doubles, as the challenge popup sums them: the server's numbers may be large enough to overflow.
    if (std::accumulate(outcome.ArmyNumList.begin(), outcome.ArmyNumList.end(), 0.0) != 0) {
        march->ArmyNumList = outcome.ArmyNumList;
        march->ArmyTypeList = outcome.ArmyTypeList;
        return;
    }
    rtUtils::fightRecord::removeFightRecord(march->Id);
    eventManager::dispatchEvent(events::worldBossFightStatusChange,
                                {.bossId = march->TargetId, .status = enums::fightStatus::DONE});
}

}  // namespace

void fightWihtBoss(AttackType type, Callback<StrikeReply> callback, std::function<void()> onFailure) {
    const auto boss = getSceneBossInfo();
    // Without a boss no request is sent, so neither `callback` nor `onFailure` runs.
    if (!boss) {
        show::message("该魔王战已结束!");
        scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
        return;
    }
    // `strike` delivers the end of the fight here too, and such a reply carries no results; hence
    // the check before anything is applied. The callback runs in both cases and must look at the
    // reply itself.
    const auto onReply = [callback](const StrikeReply& reply) {
        if (reply.ok()) {
            handleAtkBoss(reply);
            rtUtils::role::updateRoleGameGold(reply.GameGold);
            if (reply.FinalAwardList) goodsMod::awardAllGoods(*reply.FinalAwardList);
        }
        if (callback) callback(reply);
    };
    strike(boss->Id.text(), type, onReply, std::move(onFailure));
}

void challengePlayerAtk(const std::string& roleGuid) {
    // The boss is held from here, since it may be killed while the request is out.
    challenge(fightData().BossId, roleGuid, [boss = getSceneBossInfo()](const ChallengeReply& reply) {
        models::worldBoss::insertChallengeReport(reply.BattleShortReport, true);
        battleView::replay(reply.FightInitData, enums::battleType::WORLD_BOSS_CHALLENGE_PLAYER, resultOf(reply));
        handleAfterChallenge(reply, boss);
        // The interval starts anew only here, once a challenge has been answered; a refused one
        // leaves the earlier time in place.
        fightData().LastChallengeRoleTime = serverClock::nowText();
    });
}

std::int64_t challengeReadyAt() {
    // Both terms are in seconds: with a last challenge at second 1000 and an interval of 60, the
    // next is open from 1060.
    return common::dateToSec(fightData().LastChallengeRoleTime) +
           getSettingMod::getEnvCfg("WorldBossChallengeRoleInterval", defaultChallengeInterval);
}

void askBossRank(const std::string& bossId) {
    askRanks(bossId);
}

void askBossAtkHistory(Callback<HistoryReply> callback) {
    askHistory(std::move(callback));
}

void askChallengeReport(std::int64_t reportId, Callback<ChallengeReport> callback) {
    // The qualification is needed, as this function has the same name and parameters as the
    // request it forwards to.
    actions::worldBoss::askChallengeReport(reportId, std::move(callback));
}

void handleAfterChallenge(const BossChallengeOutcome& outcome, const Row<WorldBoss>& boss) {
    // With no boss, or no march on its tile, only this step is skipped; the hurt and returning
    // guards are still handled. The march is changed before the event below, so that listeners
    // find the new numbers.
    if (const auto march = models::worldBoss::marchAt(boss)) updateMarch(march, outcome);
    eventManager::dispatchEvent(events::worldBossFormationChange);
    logicMod::handleDiscipleHurt(outcome.CureDiscipleList);
    logicMod::handleDiscipleReturn(outcome.ReturnDiscipleList);
    worldMapLogicMod::updateMapElement();
}

}  // namespace worldBossMod

namespace {

// The mail's report of a challenge at the boss is asked of the boss.
const hookWiring::Answer answer{[] {
    reportRequests::askBossChallenge = [](std::int64_t reportId,
                                          reportRequests::Callback<actions::worldBoss::ChallengeReport> callback) {
        worldBossMod::askChallengeReport(reportId, std::move(callback));
    };
}};

}  // namespace
