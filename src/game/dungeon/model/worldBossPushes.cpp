/*
 * Applies the server's world-boss pushes to the local state and announces the changes as events.
 * An activity push replaces the whole activity table, whereas life, challenge and march pushes
 * look up a row by id and alter it. The listeners at the end tie each push number to its handler.
 */
#include "game/dungeon/model/worldBossPushes.h"

#include "core/common/dates.h"
#include "core/net/push.h"
#include "core/runtime/serverClock.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBoss.h"
#include "game/dungeon/model/worldBossFight.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/sceneNames.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/worldMapLogicMod.h"

namespace worldBossMod {
namespace {

void announceChanges(BossActivity& activity) {
    // Taking the id out leaves DelBoss empty, so the stored activity does not carry an old kill.
    // This comes before the start check, so a kill is announced even for an activity that has not
    // begun.
    if (const auto killed = std::exchange(activity.DelBoss, std::nullopt)) {
        eventManager::dispatchEvent(events::worldBossBeKilled, {*killed});
    }
    if (common::dateToSec(activity.StartTime) > serverClock::now()) return;
    for (const auto& boss : activity.Boss) {
        boss->StartTime = activity.StartTime;
        if (boss->Show == 1) eventManager::dispatchEvent(events::worldBossAppear, {boss});
    }
}

}  // namespace

// Each value is a pair of life and stage: {"7": [1200, 1]} gives boss 7 a life of 1200 and stage
// 1, which is enraged.
void updateWorldBossLife(const BossHealth& health) {
    for (const auto& [bossId, life] : health) {
        const auto [hp, stage] = life;
        models::worldBoss::setBossLife(bossId, hp, logicMod::toInt(stage));
    }
}

void handleAfterActivityUpdate(const ActivityPush& push, bool isNew) {
    // The clock is set first because announceChanges compares start times with it. Null entries
    // must also go before the loop, which dereferences each activity.
    if (push.ServerTime) rtUtils::syncServerTime(*push.ServerTime);
    auto activities = push.TbBossActivity;
    keepHeld(activities);
    for (const auto& [id, activity] : activities) announceChanges(*activity);
    saveBossActivity(std::move(activities));
    if (isNew) eventManager::dispatchEvent(events::worldBossNewAcitvity);
}

void beChallengedWithPlayer(const ChallengePush& push) {
    const auto boss = getBossInofWithBossId(push.BossId);
    handleAfterChallenge(push, boss);
    // Needs both a known boss and a time in the push; the report and the rankings below are
    // handled even when the boss is unknown.
    if (boss && push.CanAttackBossTime) boss->CanAttackBossTime = *push.CanAttackBossTime;
    models::worldBoss::insertChallengeReport(push.BattleShortReport, false);
    models::worldBoss::announceRankings(push);
}

void deleteBossActivity(const std::string& activityId) {
    auto& activities = runtime::data::TbBossActivity;
    if (const auto found = activities.find(activityId); found != activities.end()) {
        // The copied row keeps the activity alive while listeners run, and erasing by id
        // afterwards does not depend on an iterator that they might have invalidated. Until then
        // they can still look the boss up.
        const auto activity = found->second;
        for (const auto& boss : activity->Boss)
            eventManager::dispatchEvent(events::worldBossBeKilled, {boss->Id.text()});
        activities.erase(activityId);
    }
    eventManager::dispatchEvent(events::worldBossNewAcitvity);
}

// Fields absent from the push keep their present values.
void handleBossFightChange(const FightChangePush& push) {
    const auto march = logicMod::getFightRecordData(push.FightId);
    if (!march) return;
    march->Status = push.FightStatus.value_or(march->Status);
    march->StartTime = push.StartTime.value_or(march->StartTime);
    march->EndTime = push.EndTime.value_or(march->EndTime);
    worldMapLogicMod::updateMapElement();
}

}  // namespace worldBossMod

namespace {

void onChallenged(const worldBossMod::ChallengePush& push) {
    worldBossMod::beChallengedWithPlayer(push);
    worldBossUi::shwoBeChallengedResult(push);
}

const net::Heard heard{[] {
    using namespace worldBossMod;
    bossHealth.listen([](const auto& push) { updateWorldBossLife(push.WorldBossHealth); });
    bossOpened.listen([](const auto& push) { handleAfterActivityUpdate(push, true); });
    bossChanged.listen([](const auto& push) { handleAfterActivityUpdate(push); });
    bossChallenged.listen(onChallenged);
    bossEnded.listen([](const auto& push) { deleteBossActivity(push.ActivityId); });
    bossFightChanged.listen(handleBossFightChange);
}};

}  // namespace
