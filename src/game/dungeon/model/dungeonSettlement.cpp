/*
 * Settles own marches whose time is up. settleMarch picks the request or the prologue's function
 * by the march's status, and the handlers write the answer into the state of dungeonMod before
 * they redraw the map. A march that arrives is turned round in place and settled a second time
 * under its return status; only then, or when the attack failed, does it leave the list.
 */
#include "game/dungeon/model/dungeonSettlement.h"

#include <algorithm>

#include "core/runtime/serverClock.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/world/model/marchRtUtils.h"

namespace dungeonMod {
namespace {

// The old arrival becomes the new start in the same step that sets the new end: an end of 12:00
// and a return time of 12:05 give a march from 12:00 to 12:05.
void turnBack(DungeonMarch& march, const std::string& endTime, enums::fightStatus status) {
    march.StartTime = std::exchange(march.EndTime, endTime);
    march.Status = status;
}

void removeMarch(const Row<DungeonMarch>& march) {
    eraseRows(getDungeonFightRecord(), &DungeonMarch::Id, march->Id);
}

void showLosses(int x, int y, std::int64_t dead) {
    const auto map = currentMap();
    const auto guards = map ? map->guardsAt(x, y) : std::nullopt;
    if (!guards) return;
    // Losses above the number shown end at zero: 30 guards and 45 dead give 0, which marks the
    // stronghold as wiped out and raises no smoke.
    const auto left = std::max<std::int64_t>(0, addGuards(*guards, -dead));
    map->setGuardsAt(x, y, left);
    if (left > 0) map->createEleSmoke(x, y);
    map->setDungeonAllDie(x, y, left == 0);
}

// Reads the short report without a check, so the caller must make sure that there is one.
void applyReport(const dungeonData::AttackArrival& reply, const DungeonMarch& march) {
    DungeonFightReport report = *reply.BattleShortReport;
    report.IsAttacker = 1;
    report.IsWinner = reply.ok() ? 1 : 0;
    report.ReportTime = serverClock::nowText();
    report.Rewards = reply.Rewards;
    insertNewDungeonFightReport(report, true);

    updateFriendArmyRestNum(addGuards(getFriendArmyRestNum(), -report.ADeadNum));
    updateEnemyArmyRestNum(addGuards(getEnemyArmyRestNum(), -report.DDeadNum));
    showLosses(march.TargetX, march.TargetY, report.DDeadNum);
    updateSelfDeadArmyNum(addGuards(getSelfDeadArmyNum(), report.ADeadNum));
}

}  // namespace

void handleAfterDungeonFight(const dungeonData::AttackArrival& reply, Row<DungeonMarch> march) {
    // The order matters. The slots are zeroed before the returning army is written, so none keeps
    // the number that was sent out. A lost march is removed before updateDiscipleTotal, or its
    // guards would still count.
    turnBack(*march, reply.ReturnTime, reply.Status);
    march->ArmyTypeList.assign(formationSlots, 0);
    march->ArmyNumList.assign(formationSlots, 0);
    rtUtils::fightRecord::updateFightRecordWithFormation(march, reply.ReturnArmy);
    if (reply.BattleShortReport) applyReport(reply, *march);
    if (!reply.ok()) removeMarch(march);
    updateDiscipleTotal();
    updateMapElement();
}

void handleAfterDungeonReturn(const dungeonData::AttackReturn& reply, Row<DungeonMarch> march) {
    for (const auto& [type, number] : reply.ReturnArmy) {
        // `Total` needs no change, since updateDiscipleTotal counts marching guards as well: 60 at
        // home and 40 coming back make a `Count` of 100.
        if (const auto troop = getDungeonDiscipleInfo(type)) troop->Count = addGuards(troop->Count, number);
    }
    removeMarch(march);
    updateMapElement();
}

void handleAfterDungeonSpyArrive(const dungeonData::SpyArrival& reply, Row<DungeonMarch> march) {
    turnBack(*march, reply.EndTime, enums::fightStatus::DUNGEON_SPY_RETURN);
    if (auto report = reply.SpyShortReport) {
        report->ReportTime = serverClock::nowText();
        // The target's tile is taken from the march, whatever the report holds.
        report->TargetX = march->TargetX;
        report->TargetY = march->TargetY;
        insertNewDungeonSpyReport(std::move(*report), true);
    }
    updateMapElement();
}

void handleAfterDungeonSpyReturn(const Reply&, Row<DungeonMarch> march) {
    removeMarch(march);
    updateMapElement();
}

// The requests and the prologue's functions take `release` over; only the default case has to run
// it here.
void settleMarch(const Row<DungeonMarch>& march, const dungeonData::Release& release) {
    using enum enums::fightStatus;
    const bool isLocal = checkIsLocalDungeon();
    switch (march->Status) {
        case DUNGEON_MARCH_NPC:
            if (isLocal) return localDungeonMod::handleAfterLocalDungeonFight(march, release);
            return dungeonData::request_11315(
                march->Id, [march](const auto& reply) { handleAfterDungeonFight(reply, march); }, release);
        case DUNGEON_RETURN:
        case DUNGEON_RECALL_RETURN:
            if (isLocal) return localDungeonMod::handleAfterLocalDungeonReturn(march, release);
            return dungeonData::request_11317(
                march->Id, [march](const auto& reply) { handleAfterDungeonReturn(reply, march); }, release);
        case DUNGEON_GO_SPY:
            return dungeonData::request_11314(
                march->Id, [march](const auto& reply) { handleAfterDungeonSpyArrive(reply, march); }, release);
        case DUNGEON_SPY_RETURN:
        case DUNGEON_SPY_RECALL_RETURN:
            return dungeonData::request_11316(
                march->Id, [march](const auto& reply) { handleAfterDungeonSpyReturn(reply, march); }, release);
        default:
            if (release) release();
    }
}

}  // namespace dungeonMod
