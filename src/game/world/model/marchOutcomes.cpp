/*
 * Applies what the server reports at the end of each step of an own march. A handler files the
 * report, moves the march on to its next step or removes it, settles troops and goods, and then
 * has the map and the badges redrawn. Reports are dated by the march's end time and so must be
 * filed before that time changes. The handlers hold a Row of their own, through which the march
 * can still be read after it has left the list.
 */
#include "game/world/model/marchOutcomes.h"

#include <algorithm>

#include "core/enums/world.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/show.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/roleGains.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"
#include "platform/timer.h"

// The army comes in one of two forms: a list fills the slots, anything else is merged into the
// troops by type. Handlers read the form that suits their step, slots after a fight and troops at
// the homecoming.
void fromValue(const Value& value, ReturningArmy& army) {
    if (value.isList()) {
        record::merge(army.slots, value);
    } else {
        record::merge(army.troops, value);
    }
}

// The troops take precedence if there are any; an army without either is written as empty slots.
Value toValue(const ReturningArmy& army) {
    return army.troops.empty() ? record::write(army.slots) : record::write(army.troops);
}

namespace logicMod {
namespace {

namespace worldMap = worldMapLogicMod;
using enums::atkTargetType;
using enums::fightStatus;

// Values of a fight's `Stat`.
constexpr std::array defeats{1, 7};
constexpr int noFight = 2;

/// How long the map goes on showing a fight whose outcome is known.
constexpr Millis fightEffectTime = 1600ms;

// Tells fileReport whose side to enter: for a fight and a homecoming the player is marked as the
// attacker.
enum class ReportOf { fight, homecoming, spy };

/// Call before the march's times change: the report is dated by the end of the step that it tells of. A spy's
/// report keeps the sides that the server gave it.
void fileReport(std::optional<ReportEntry> entry, ReportOf kind, const FightRecord& march) {
    if (!entry) return;
    if (kind != ReportOf::spy) entry->IsAttacker = 1;
    entry->HasRead = 0;
    entry->ReportTime = march.EndTime;
    rtUtils::report::insertNewAllReport(std::move(*entry));
}

void beginNextStep(const MarchOutcome& outcome, FightRecord& march) {
    march.Status = outcome.Status.value_or(march.Status);
    // The next step starts where the last one ended, so this must come before the end time is
    // replaced. A step from 10:00 to 10:20 with a new end of 11:00 becomes 10:20 to 11:00.
    march.StartTime = march.EndTime;
    march.EndTime = outcome.EndTime.value_or(march.EndTime);
}

void removeMarch(const FightRecord& march) {
    // The row is looked up by id, since the caller passes the record and not its place in the
    // list.
    std::erase(runtime::data::TbFightRecord, getFightRecordData(march.Id));
}

bool hasDiedOut(const MarchOutcome& outcome) {
    const bool lost = std::ranges::count(defeats, outcome.Stat) > 0;
    // A defeat alone does not end the march: survivors go on. After a defeat, a missing army and
    // one whose slots are all empty both mean that nobody is left.
    return lost && (!outcome.ReturnArmy || checkIfFormationAlldie(outcome.ReturnArmy->slots));
}

/// Beating a monster of the highest level that the lord may attack opens the next level.
void raiseMonsterLevel(const FightRecord& march) {
    auto& role = runtime::data::Role;
    // With a limit of 5, a target of level 5 raises it to 6, while one of level 3 leaves it alone.
    if (march.TargetType == atkTargetType::MONSTER && march.TargetLv == role.AtkMonsterLv) {
        role.AtkMonsterLv = march.TargetLv + 1;
    }
}

void continueAfterFight(const MarchOutcome& outcome, const Row<FightRecord>& march) {
    raiseMonsterLevel(*march);
    march->Status = outcome.Status.value_or(march->Status);
    // Without a start from the server the next step begins now, not at the old end time.
    march->StartTime = outcome.StartTime.value_or(serverClock::nowText());
    // The end time belongs to a given start. If there is only a return time, it ends the step that
    // begins now, and if neither is given the old end stays.
    const auto& endTime = outcome.StartTime || !outcome.ReturnTime ? outcome.EndTime : outcome.ReturnTime;
    march->EndTime = endTime.value_or(march->EndTime);
    // Without word of the army the troops stay as they were.
    if (!outcome.ReturnArmy) return;
    // Both lists are emptied together before the survivors are entered, so that no fallen type
    // remains beside them.
    march->ArmyTypeList.clear();
    march->ArmyNumList.clear();
    rtUtils::fightRecord::updateFightRecordWithFormation(march, outcome.ReturnArmy->slots);
}

void occupyMine(int x, int y) {
    worldMap::openHorizon(x, y, enums::horizonRangeType::COLLECTARMY, true);
    worldMap::setResPosOccupy(x, y, worldMap::Occupier::self);
}

// The winner has three states: 1 sets the city on fire, 0 puts the fire out and leaves smoke, and
// an unknown result only ends the battle.
void endCityFight(int x, int y, std::optional<int> isWinner) {
    worldMap::setPlayerBattle(x, y, false);
    worldMap::updateMapElement();
    if (isWinner == 1) worldMap::setPosOnFire(x, y, true);
    if (isWinner == 0) {
        worldMap::setPosOnFire(x, y, false);
        worldMap::setPosOnSmoke(x, y);
    }
}

void endMonsterFight(int x, int y, std::optional<double> armyPercent) {
    worldMap::setMonsterBattle(x, y, false);
    // Nothing left of the army removes the monster. Any other figure becomes a fraction for the
    // life bar, 35 giving 0.35, and a missing one leaves the bar alone.
    if (armyPercent == 0) {
        worldMap::removePoint(x, y);
    } else if (armyPercent) {
        worldMap::setElementLifePercent(x, y, *armyPercent / 100);
    }
    worldMap::updateMapElement();
}

// Runs after the march has been updated, so the status read here is that of the next step, not of
// the one that led to the fight.
void showFightOnMap(const MarchOutcome& outcome, const FightRecord& march) {
    const int x = march.TargetX;
    const int y = march.TargetY;
    const auto target = march.TargetType;
    const auto isWinner = outcome.BattleShortReport ? outcome.BattleShortReport->IsWinner : std::nullopt;
    // Tested before the target, because an arrival without a fight needs no effect and no winner.
    if (outcome.Stat == noFight) {
        worldMap::setPlayerBattle(x, y, false);
        worldMap::updateMapElement();
    } else if (target == atkTargetType::RESOURCE) {
        worldMap::updateMapElement();
        // A march hurried to a free mine gathers there without any report.
        if (isWinner == 1 || march.Status == fightStatus::COLLECT) occupyMine(x, y);
    } else if (target == atkTargetType::ROLE) {
        // The values are copied into the callback, as the outcome and the march may be gone when
        // it runs.
        timer::after(noOwner, fightEffectTime, [=] { endCityFight(x, y, isWinner); });
    } else if (target == atkTargetType::MONSTER || target == atkTargetType::DYN_MONSTER) {
        // Only the remaining percentage is taken out of the outcome, by value.
        timer::after(noOwner, fightEffectTime, [=, left = outcome.ArmyPercent] { endMonsterFight(x, y, left); });
    } else if (target == atkTargetType::WATCH_TOWER) {
        // A tower goes only when its durability is reported as 0; a missing figure leaves it
        // standing.
        if (outcome.Durable == 0) worldMap::removePoint(x, y);
        worldMap::updateMapElement();
    }
}

}  // namespace

void handleAfterArmyFight(const MarchOutcome& outcome, Row<FightRecord> march) {
    // Comes first because the steps below change the end time that dates the report.
    fileReport(outcome.BattleShortReport, ReportOf::fight, *march);
    // A copy is needed, since the list is about to be refilled with the survivors. Recounting the
    // old types as well as the new ones includes those that were wiped out.
    const auto typesBefore = march->ArmyTypeList;
    if (hasDiedOut(outcome)) {
        removeMarch(*march);
    } else {
        continueAfterFight(outcome, march);
    }
    recountDiscipleTotals(typesBefore);
    recountDiscipleTotals(march->ArmyTypeList);
    handleDiscipleHurt(outcome.HurtArmy);
    goodsMod::awardAllGoods(goodsMod::parseAwards(outcome.Rewards));
    for (const auto& enemy : outcome.EnemyFightList) rtUtils::enemyFight::addEnemyFight(enemy);
    handleRoleGainFightExp(outcome.AddFightExp);
    show::badges();
    fightPowerMod::updateTxtFightPower();
    // Still reads the march, even if it was removed above.
    showFightOnMap(outcome, *march);
}

void handleAfterArmyArrive(const MarchOutcome& outcome, Row<FightRecord> march) {
    beginNextStep(outcome, *march);
    // Each enemy is copied, because its status is set here and the outcome is read-only.
    for (auto enemy : outcome.EnemyFightList) {
        enemy.Status = fightStatus::MARCH;
        rtUtils::enemyFight::addEnemyFight(enemy);
    }
    // The sight that opens first covers the mine, so the mark is never hidden by fog.
    occupyMine(march->TargetX, march->TargetY);
    worldMap::updateMapElement();
}

// Only the status changes; the times stay those of the way there.
void handleAfterArmyDefendArrive(const MarchOutcome&, Row<FightRecord> march) {
    march->Status = fightStatus::DEFEND;
    worldMap::updateMapElement();
}

void handleAfterArmyReturn(const MarchOutcome& outcome, Row<FightRecord> march) {
    rtUtils::role::resetAllResNum(outcome.ResNumList);
    // The homecoming uses the troops by type, not the slots, and does nothing for them if no army
    // is reported.
    if (outcome.ReturnArmy) logicMod::handleDiscipleReturn(outcome.ReturnArmy->troops);
    // Filed while the march still holds the end time of its way home.
    fileReport(outcome.BattleShortReport, ReportOf::homecoming, *march);
    goodsMod::awardAllGoods(outcome.AwardList);
    runtime::data::Role.GameGold += outcome.GameGold;
    removeMarch(*march);
    show::badges();
    show::message("部队已返回!");
    worldMap::updateMapElement();
}

void handleAfterSpyArrive(const MarchOutcome& outcome, Row<FightRecord> march) {
    fileReport(outcome.SpyShortReport, ReportOf::spy, *march);
    beginNextStep(outcome, *march);
    // Set after the step has changed, so it overrides whatever status the outcome brought.
    march->Status = fightStatus::SPY_RETURN;
    worldMap::updateMapElement();
    show::badges();
}

// A spy brings no troops or goods back, so the outcome is not used and removing the row is enough.
void handleAfterSpyReturn(const MarchOutcome&, Row<FightRecord> march) {
    rtUtils::fightRecord::removeFightRecord(march->Id);
    worldMap::updateMapElement();
}

// An arrival needs nothing beyond what the visit itself does, so both share one path.
void handleAfterVisitArrive(const MarchOutcome& outcome, Row<FightRecord> march) {
    handleAfterVisit(outcome, std::move(march));
}

void handleAfterVisit(const MarchOutcome& outcome, Row<FightRecord> march) {
    beginNextStep(outcome, *march);
    worldMap::updateMapElement();
}

// Ends like a spy's return: the march leaves the list and the map is redrawn.
void handleAfterVisitReturn(const MarchOutcome& outcome, Row<FightRecord> march) {
    handleAfterSpyReturn(outcome, std::move(march));
}

}  // namespace logicMod
