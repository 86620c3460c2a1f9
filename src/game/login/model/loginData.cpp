/*
 * Spreads the `RoleData` of a login reply over the runtime state, one function for each feature
 * area, run in a fixed order by `applyLoginData`. The choice between `copy` and `copyIfPresent`
 * decides what a missing field does: the first resets the target, the second leaves it alone. That
 * matters because `handleLogin` resets the role data only when the role changes, so a kept value
 * may come from an earlier session of the same role. World bosses, pets and the activity counts go
 * through their modules instead of being written directly.
 */
#include "game/login/model/loginData.h"

#include "base/fault.h"
#include "core/runtime/runtime.h"
#include "game/activities/model/activityMod.h"
#include "game/alliance/model/allianceRecords.h"
#include "game/city/model/buildingRecords.h"
#include "game/dungeon/model/dungeonRecords.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/pets/model/petMod.h"
#include "game/role/model/activateSkillMod.h"
#include "game/role/model/buffRecords.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/services/model/discipleRecords.h"
#include "game/services/model/gateRecords.h"
#include "game/services/model/techRecords.h"
#include "game/shop/model/goodsRecords.h"
#include "game/tasks/model/achievementRecords.h"
#include "game/tasks/model/taskRecords.h"
#include "game/trials/model/lostSkillRecords.h"
#include "game/trials/model/trialsRecords.h"
#include "game/world/model/marchRecords.h"
#include "game/world/model/watchTowerMod.h"

namespace loginMod {
namespace {

using namespace runtime::data;

void applyRole(const Value& data) {
    copy(SequenceLoginDay, data["SequenceLoginDay"]);
    copy(TodayFirstLogin, data["TodayFirstLogin"]);
    copyIfPresent(Role, data["TbRole"]);
    // Laid over the record just copied. The other way round, the copy of `TbRole` would replace
    // the whole of `Role` and lose these fields.
    record::merge(Role, data["TbRoleDynamicData"]);
    copyIfPresent(AddVipExp, data["AddVipExp"]);
    copyIfPresent(IsVipLvUp, data["IsVipLvUp"]);
    copy(CurrentTitleId, data["CurrentTitleId"]);
    // No field of the reply feeds this; what was held before the login is simply dropped.
    NewTitle.clear();

    // Plain `copy` here: a reply without these caches empties them, so effects of an earlier
    // session do not linger, while `TbRoleBuff` and `TbSkill` below keep their rows.
    copy(runtime::tBuffCache, data["NumericBuffCache"]);
    copy(runtime::tStatusCache, data["StatusCache"]);
    copyIfPresent(TbRoleBuff, data["TbRoleBuff"]);
    copy(runtime::tbRoleSkill, data["TbRoleSkill"]);
    copyIfPresent(TbSkill, data["TbSkill"]);
}

void applyCity(const Value& data) {
    copyIfPresent(TbHomeBuilding, data["TbHomeBuilding"]);
    copyIfPresent(TbResourceBuilding, data["TbResourceBuilding"]);
    copyIfPresent(TbTechLevel, data["TbTech"]);
    copyIfPresent(TbDisciple, data["TbDiscipleData"]);
    copyIfPresent(TbDiscipleProduceQueue, data["TbDiscipleQueueData"]);
    copyIfPresent(TbDiscipleCureQueue, data["TbDiscipleCureQueue"]);
    copy(TbCityGate, data["TbCityGate"]);
    copyIfPresent(runtime::ui.isSignInToday, data["IsSignInToday"]);
    runtime::ui.hasOpenSignInBox = false;
}

void applyShop(const Value& data) {
    copyIfPresent(TbItem, data["TbItemData"]);
    copy(UnverifyOrderNum, data["UnverifyOrderNum"]);
}

/// Spies travel in a list of their own, but are marches like any other.
void addSpyMarches(const Value& spies) {
    // A missing list reads as an empty one, so the loop then does nothing.
    for (const auto& spy : record::read<std::vector<Value>>(spies)) {
        if (!spy.isMap()) continue;
        // Only these six members come from the spy entry; the others of the record keep their
        // defaults.
        const auto march = makeRow<FightRecord>({.Id = spy["Id"].asText(),
                                                 .Status = record::read<enums::fightStatus>(spy["Status"]),
                                                 .TargetX = spy["X"].asInt(),
                                                 .TargetY = spy["Y"].asInt(),
                                                 .StartTime = spy["StartTime"].asText(),
                                                 .EndTime = spy["EndTime"].asText()});
        // Keeps ids unique in the list. If a march "7" is still held from before and the spies
        // bring "7" again, the old row goes and one new row is added; within the spy list itself,
        // the last entry with an id wins.
        eraseRows(TbFightRecord, &FightRecord::Id, march->Id);
        TbFightRecord.push_back(march);
    }
}

void applyWorld(const Value& data) {
    // Has to come before the spies are added, since it replaces the whole list and would throw
    // their rows away.
    copyIfPresent(TbFightRecord, data["TbFightRecord"]);
    addSpyMarches(data["TbSpyRecord"]);
    copyIfPresent(TbEnemyFight, data["EnemyFightList"]);
    copyIfPresent(TbFriendFight, data["FriendFightList"]);
    copyIfPresent(TbDefendArmy, data["TbDefendArmy"]);
    copyIfPresent(TbWatchTower, data["TbWatchTower"]);
}

void applyMail(const Value& data) {
    copyIfPresent(runtime::ui.unreadReportNum, data["UnreadReportNum"]);
    copyIfPresent(runtime::mail.unreadNum, data["UnreadMailNum"]);
}

void applyAlliance(const Value& data) {
    copy(IsSignInAlliance, data["IsSignInAlliance"]);
    copyIfPresent(TbAllianceMember, data["TbAllianceMember"]);
    copyIfPresent(TbAlliance, data["TbAlliance"]);
    copyIfPresent(TbAllianceBuilding, data["TbAllianceBuilding"]);
    // Replaces only the `own` part; the count beside it is set separately, and falls back to its
    // default when `ApplyNum` is missing.
    copyIfPresent(TbAllianceApply.own, data["TbAllianceApply"]);
    copy(TbAllianceApply.ApplyNum, data["ApplyNum"]);
    copy(TbAllianceHelp.CanHelpNum, data["CanHelpNum"]);
}

// Everything here uses plain `copy`, so an inn or escort field that the reply leaves out returns
// to its default and no earlier value survives.
void applyInn(const Value& data) {
    copy(CanWorship, data["CanWorship"]);
    copy(BeWorshipName, data["BeWorshipName"]);
    copy(BeWorshipRegion, data["BeWorshipRegion"]);

    auto& escorts = runtime::longmenCache;
    // The reply's name for this field differs from the member's by one letter, so the string must
    // stay as it is whatever the member is called.
    copy(escorts.ChargeRemaindNum, data["ChargeRemindNum"]);
    copy(escorts.LootEndTime, data["LootEndTime"]);
    copy(escorts.ChargeEndTime, data["ChargeEndTime"]);
    copy(escorts.ChargeBanditAppearTime, data["ChargeBanditAppearTime"]);
    copy(escorts.ChargeTimes, data["ChargeTimes"]);
}

void applyActivities(const Value& data) {
    // Presence alone counts: a `WelfareFlag` of 0 still gives 1, and only a missing or false one
    // gives 0.
    activityMod::setActivityAttentionNum(isPresent(data["WelfareFlag"]) ? 1 : 0);
    activityMod::setActivityNum(data["ActivityNum"].asInt());
    copyIfPresent(runtime::ui.recentCompeteTime, data["RecentCompeteTime"]);
    copyIfPresent(runtime::ui.LongMenStartTime, data["LongMenStartTime"]);
    copyIfPresent(runtime::ui.IsTargetActivity, data["IsTargetActivity"]);
}

void applyTasks(const Value& data) {
    copy(TbRoleCompleteTask, data["TbRoleCompleteTask"]);
    copyIfPresent(TbHomeTask, data["TbHomeTask"]);
    copyIfPresent(TbDailyTask, data["TbDailyTask"]);
    copyIfPresent(TbAchievement, data["TbAchievement"]);
}

void applyTrials(const Value& data) {
    copyIfPresent(TbTrainStatus, data["TbTrainStatus"]);
    copyIfPresent(TbLostSkill, data["TbLostSkill"]);
}

void applyDungeons(const Value& data) {
    copy(DungeonList, data["DungeonList"]);
    // A missing field hands over default activities, so the call is made at each login.
    worldBossMod::saveBossActivity(record::read<BossActivities>(data["TbBossActivity"]));
}

void applyPets(const Value& data) {
    // A missing list is passed on as an empty one, and missing counters as an empty optional.
    petMod::savePetList(record::read<Rows<Pet>>(data["TbSpiritBeast"]),
                        record::read<std::optional<PetCounters>>(data["RoleBeastData"]));
}

}  // namespace

// Each function receives the whole of `RoleData` and picks its own fields. A new area needs a
// function of the same signature and a place in this list, or its fields are never read.
void applyLoginData(const Value& roleData) {
    for (const auto apply : {applyRole, applyCity, applyShop, applyWorld, applyMail, applyAlliance, applyInn,
                             applyActivities, applyTasks, applyTrials, applyDungeons, applyPets}) {
        apply(roleData);
    }
}

}  // namespace loginMod
