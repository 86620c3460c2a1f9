/*
 * Keeps the table of world-boss activities, answers look-ups on its bosses, and carries the
 * player's march to a boss through sending, arrival, fight and recall. Look-ups by id and villa go
 * through getBossList, which hands out the table's own rows, so a write to a boss found by one
 * caller is seen by the others. The march functions send a request and change the local march in
 * the reply callback. The fight panel's data is the one object behind fightData():
 * enterBossFightScene fills it, updateBattleRank replaces its rankings and getBattleInfo sorts
 * them on reading.
 */
#include "game/dungeon/model/worldBossMod.h"

#include <algorithm>
#include <iterator>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/loginData.h"
#include "game/common/model/show.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBoss.h"
#include "game/dungeon/model/worldBossActions.h"
#include "game/rules/marchFormation.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"
#include "platform/scene.h"

namespace worldBossMod {
namespace {

using namespace actions::worldBoss;
using enums::fightStatus;
using models::worldBoss::fightData;
using runtime::data::TbBossActivity;

constexpr int defaultStaminaCost = 5;

void announceStatus(const FightRecord& march, fightStatus status) {
    eventManager::dispatchEvent(events::worldBossFightStatusChange, {.bossId = march.TargetId, .status = status});
    eventManager::dispatchEvent(events::worldBossFormationChange);
}

// Builds the march locally from the boss, the formation and the reply. Both army lists start with
// formationSlots zeros, and the guards sent are taken off Count alone, so a type's Total still
// includes them.
void addMarch(const WorldBoss& boss, const Formation& embattle, const MarchReply& reply) {
    const auto march = makeRow<FightRecord>({.Id = reply.FightId,
                                             .Status = fightStatus::WORLD_BOSS_MARCH,
                                             .TargetId = boss.Id.text(),
                                             .TargetX = boss.X,
                                             .TargetY = boss.Y,
                                             .StartTime = serverClock::nowText(),
                                             .EndTime = reply.EndTime,
                                             .ArmyTypeList = std::vector<int>(formationSlots),
                                             .ArmyNumList = std::vector<std::int64_t>(formationSlots)});
    rtUtils::fightRecord::updateFightRecordWithFormation(march, embattle);
    runtime::data::TbFightRecord.push_back(march);
    for (const auto& slot : embattle) {
        if (const auto guards = logicMod::getDiscipleInfo(slot.type)) guards->Count -= slot.num;
    }
}

// The march row is captured, not its values, so the position and boss id are read when the player
// agrees.
void offerFight(const Row<FightRecord>& march) {
    const auto goToBoss = [march] {
        show::goToTile(march->TargetX, march->TargetY, false, [march] { enterBossFightScene(march->TargetId); });
    };
    show::question({.title = "攻打魔王",
                    .content = "部队已到达魔王战场,是否前往攻打魔王?",
                    .inScene = true,
                    .okListener = goToBoss});
}

// Handles three statuses; any other leaves the march as it is. DONE is handed to
// handleAfterArmyReturn without writing the status here, and a return without times gets empty
// ones.
void applyArrival(const ArrivalReply& reply, fightStatus status, const Row<FightRecord>& march) {
    if (status == fightStatus::WORLD_BOSS_ATTACKING) {
        march->Status = status;
        worldMapLogicMod::updateMapElement();
        // The question would be pointless when the fight scene is already the overlay.
        if (scenes::overlayName() != fightSceneName) offerFight(march);
    } else if (status == fightStatus::DONE) {
        logicMod::handleAfterArmyReturn(reply, march);
    } else if (status == fightStatus::WORLD_BOSS_RETURN) {
        march->Status = status;
        march->StartTime = reply.StartTime.value_or("");
        march->EndTime = reply.EndTime.value_or("");
        if (reply.ReturnAllReport) {
            rtUtils::report::insertNewAllReport(*reply.ReturnAllReport);
            show::badges();
        }
        worldMapLogicMod::updateMapElement();
    }
}

/// A boss that has no waiting time does not get one from the panel's reply.
void updateBossDataWithBossId(const std::string& bossId, Value fields) {
    const auto boss = getBossInofWithBossId(bossId);
    if (!boss) return;
    if (boss->CanAttackBossTime.empty()) fields.erase("CanAttackBossTime");
    record::merge(*boss, fields);
    // The merged life may be below zero, so -50 is stored as 0.
    boss->CurrentHP = std::max<std::int64_t>(0, boss->CurrentHP);
}

}  // namespace

// getBossList and getRecentBossActivity dereference each entry without a check, so null rows must
// be gone before a table is stored.
void keepHeld(BossActivities& activities) {
    std::erase_if(activities, [](const auto& entry) { return !entry.second; });
}

// Replaces the whole table: an activity missing from the argument is forgotten, and the default
// argument clears everything.
void saveBossActivity(BossActivities activities) {
    keepHeld(activities);
    TbBossActivity = std::move(activities);
}

const BossActivities& getAllBossActivity() {
    return TbBossActivity;
}

// With equal start times the smaller id wins, compared as text, so "10" comes before "9".
// Activities that are already over are not passed over.
Row<BossActivity> getRecentBossActivity() {
    const auto first = std::ranges::min_element(
        TbBossActivity, {}, [](const auto& entry) { return common::dateToSec(entry.second->StartTime); });
    return first == TbBossActivity.end() ? nullptr : first->second;
}

// Also writes the activity's times into its boss rows at each call, which is how a boss gets its
// EndTime here. Bosses come in the order of activity id.
Rows<WorldBoss> getBossList() {
    Rows<WorldBoss> bosses;
    for (const auto& [id, activity] : TbBossActivity) {
        for (const auto& boss : activity->Boss) {
            boss->StartTime = activity->StartTime;
            boss->EndTime = activity->EndTime;
            bosses.push_back(boss);
        }
    }
    return bosses;
}

Row<WorldBoss> getBossInofWithBossId(const std::string& bossId) {
    return findRow(getBossList(), &WorldBoss::Id, bossId);
}

Row<WorldBoss> getBossInfoWithPosition(int x, int y) {
    for (const auto& boss : getBossList()) {
        if (boss->X == x && boss->Y == y) return boss;
    }
    return {};
}

Row<WorldBoss> getBossInfoWithVillaId(int villaId) {
    return findRow(getBossList(), &WorldBoss::VillaId, villaId);
}

bool checkBossInVilla(int villaId) {
    return getBossInfoWithVillaId(villaId) != nullptr;
}

Row<WorldBoss> getSceneBossInfo() {
    return fightData().BossId.empty() ? nullptr : getBossInofWithBossId(fightData().BossId);
}

// Sorts the stored lists in place at each call, because they are kept in whatever order they
// arrived.
const BossFightData& getBattleInfo() {
    models::worldBoss::sortByRank(fightData().RoleRankList);
    models::worldBoss::sortByRank(fightData().AllianceRankList);
    return fightData();
}

// An absent list leaves the old ranking, while a present but empty one clears it.
void updateBattleRank(const BossRankings& rankings) {
    if (rankings.RoleRankList) fightData().RoleRankList = *rankings.RoleRankList;
    if (rankings.AllianceRankList) fightData().AllianceRankList = *rankings.AllianceRankList;
}

std::optional<Formation> getSceneBossFightFormation() {
    const auto march = models::worldBoss::marchAt(getSceneBossInfo());
    if (!march || march->Status != fightStatus::WORLD_BOSS_ATTACKING) return {};
    return logicMod::generateFormation(*march);
}

// The range test relies on the order of the enum: a status placed between WORLD_BOSS_MARCH and
// WORLD_BOSS_CALL_BACK counts as a boss fight.
bool checkHasBossFight() {
    return std::ranges::any_of(runtime::data::TbFightRecord, [](const auto& march) {
        return march->Status >= fightStatus::WORLD_BOSS_MARCH && march->Status <= fightStatus::WORLD_BOSS_CALL_BACK;
    });
}

// Nothing changes locally until the reply comes. The options are captured by copy, since the
// caller's object may be gone by then.
void worldBossAtk(const FormationRecord& options) {
    sendArmy(options.boss->Id.text(), options.embattle, [options](const MarchReply& reply) {
        addMarch(*options.boss, options.embattle, reply);
        rtUtils::role::useRolePower(getSettingMod::getEnvCfg("WorldBossCostPower", defaultStaminaCost));
        worldMapLogicMod::updateMapElement();
        if (options.closeSetArmy) options.closeSetArmy();
    });
}

void handleWorldBossQueueArrive(Row<FightRecord> march, std::function<void()> done) {
    const auto onReply = [march, done](const ArrivalReply& reply) {
        if (reply.Status) applyArrival(reply, *reply.Status, march);
        // Without a status in the reply, listeners are told the one the march already has.
        announceStatus(*march, reply.Status.value_or(march->Status));
        if (done) done();
    };
    // The reply handler runs `done` itself; it is passed here as well for the ends that bring no
    // reply.
    askArrival(march->Id, onReply, done);
}

void callBossFightBack(Row<FightRecord> march, std::function<void()> onRecalled) {
    recall(march->Id, [march, onRecalled](const MarchReply& reply) {
        march->StartTime = reply.StartTime;
        march->EndTime = reply.EndTime;
        march->Status = fightStatus::WORLD_BOSS_CALL_BACK;
        announceStatus(*march, reply.Status);
        worldMapLogicMod::updateMapElement();
        if (onRecalled) onRecalled();
    });
}

void enterBossFightScene(const std::string& bossId) {
    askFightData(bossId, [bossId](const FightDataReply& reply) {
        updateBossDataWithBossId(bossId, reply.bossFields);
        fightData() = reply.fight;
        // The assignment above replaces the whole object, BossId included, and RECORD does not
        // list BossId among the fields, so the id has to be set afterwards and before the scene
        // opens.
        fightData().BossId = bossId;
        scenes::showOverlay(fightSceneName, {.effect = scenes::Effect::fromBottom, .time = 300ms});
    });
}

Price skillStrikePrice() {
    return Price::ingots(getSettingMod::getEnvCfg("WorldBossSkillAttackNeedGold", 200));
}

}  // namespace worldBossMod

const loginMod::ReadsLoginData readsBossActivities{
    loginMod::LoginStep::records,
    [](const Value& data) { worldBossMod::saveBossActivity(record::read<BossActivities>(data["TbBossActivity"])); }};
