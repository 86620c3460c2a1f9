/*
 * Looks up and changes the player's own marches and the hostile ones, and carries out the push
 * about a fight at a garrisoned point. The listener registered at the bottom passes that push to
 * `handleAfterDefendFight`, which files the report, updates or removes the march, books the
 * wounded and then refreshes the map. A recall changes its record only when the server's reply
 * arrives.
 */
#include "game/world/model/marchRtUtils.h"

#include <algorithm>

#include "core/net/push.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"
#include "game/world/model/actions.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/worldMapLogicMod.h"

using runtime::data::TbEnemyFight;
using runtime::data::TbFightRecord;

namespace {

template <class March>
void removeLast(Rows<March>& marches, const WireId& id) {
    // Searches from the back, so the last match is found. In a, b, a the search for a stops at the
    // third row.
    const auto found = std::find_if(marches.rbegin(), marches.rend(), [&](const auto& row) { return row->Id == id; });
    // `base()` of a reverse iterator points one element past the one it stands for, so the
    // iterator is advanced first to erase the match itself.
    if (found != marches.rend()) marches.erase(std::next(found).base());
}

void fileGarrisonReport(const GarrisonShortReport& report) {
    rtUtils::report::insertNewAllReport({.Id = report.Id,
                                         .ReportId = report.ReportId,
                                         .TargetName = report.TargetName,
                                         .ReportTime = serverClock::nowText(),
                                         .IsWinner = report.IsWin,
                                         .Extra = report.Extra});
}

void keepSurvivors(const Row<FightRecord>& march, const GarrisonFight& fight) {
    // A copy, taken before the lists are overwritten or the march is removed, because the recount
    // below needs the types that marched before the fight.
    const auto typesBefore = march->ArmyTypeList;
    const bool hasLists = !fight.ArmyTypeList.empty() && !fight.ArmyNumList.empty();
    if (hasLists) {
        march->ArmyTypeList = fight.ArmyTypeList;
        march->ArmyNumList = fight.ArmyNumList;
    }
    // The march stays only if both lists came and the formation built from them still has someone
    // alive. The new lists must therefore be stored before this test. A push without a status
    // leaves the present one.
    if (hasLists && !logicMod::checkIfFormationAlldie(logicMod::generateFormation(*march))) {
        march->Status = fight.Status.value_or(march->Status);
    } else {
        rtUtils::fightRecord::removeFightRecord(march->Id);
    }
    // Runs after either branch, so a march that was wiped out is recounted too.
    logicMod::recountDiscipleTotals(typesBefore);
}

}  // namespace

namespace rtUtils::fightRecord {

Rows<FightRecord>& getAllFightRecord() {
    return TbFightRecord;
}

int getFightRecordNum() {
    return static_cast<int>(TbFightRecord.size());
}

Row<FightRecord> getFightRecordByCoordinate(int x, int y) {
    for (const auto& march : TbFightRecord) {
        if (march->TargetX == x && march->TargetY == y) return march;
    }
    return {};
}

// Judges only the first march in the list that heads for the tile: the result is null if there is
// none or its status is not `DEFEND`.
Row<FightRecord> getSelfDefendFight(int x, int y) {
    const auto march = getFightRecordByCoordinate(x, y);
    return march && march->Status == enums::fightStatus::DEFEND ? march : nullptr;
}

// Both lists are brought to `formationSlots` entries, with zeros for new ones. Positions count
// from 1, so position 1 is written to index 0. Positions out of range are ignored, and slots that
// the formation does not name keep their values.
void updateFightRecordWithFormation(const Row<FightRecord>& record, const Formation& formation) {
    if (!record) return;
    record->ArmyTypeList.resize(formationSlots);
    record->ArmyNumList.resize(formationSlots);
    for (const auto& slot : formation) {
        if (slot.pos < 1 || slot.pos > formationSlots) continue;
        record->ArmyTypeList[slot.pos - 1] = slot.type;
        record->ArmyNumList[slot.pos - 1] = slot.num;
    }
}

void removeFightRecord(const WireId& id) {
    removeLast(TbFightRecord, id);
}

// An unknown march skips only the survivors; the wounded, the level and the experience are still
// applied. Level and experience keep their present values when the push leaves them out.
void handleAfterDefendFight(const GarrisonFight& fight) {
    if (fight.BattleShortReport) fileGarrisonReport(*fight.BattleShortReport);
    if (const auto march = logicMod::getFightRecordData(fight.FightId)) keepSurvivors(march, fight);
    logicMod::handleDiscipleHurt(fight.HurtArmy);
    auto& role = runtime::data::Role;
    role.BadaoLevel = fight.BadaoLevel.value_or(role.BadaoLevel);
    role.BadaoExp = fight.BadaoExp.value_or(role.BadaoExp);
    worldMapLogicMod::updateMapElement();
}

void recall(const Row<FightRecord>& march, std::function<void()> onRecalled) {
    // The callback holds the row itself, so it needs no second lookup by id when the reply comes.
    worldActions::recall.send({.FightId = march->Id}, [march, onRecalled](const worldActions::TurnReply& reply) {
        turnHome(*march, reply.EndTime);
        if (onRecalled) onRecalled();
        worldMapLogicMod::updateMapElement();
    });
}

void turnHome(FightRecord& march, std::string endTime) {
    march.Status = enums::fightStatus::RETURN;
    march.StartTime = serverClock::nowText();
    march.EndTime = std::move(endTime);
}

}  // namespace rtUtils::fightRecord

namespace rtUtils::enemyFight {

void addEnemyFight(const IncomingMarch& march) {
    if (!runtime::getEnemyFight(march.Id)) TbEnemyFight.push_back(makeRow(march));
}

void removeEnemyFight(const std::string& id) {
    removeLast(TbEnemyFight, id);
}

// Matches by destination and not by id, for when whatever stood on the tile has moved or been torn
// down.
void removeEnemyFightToXY(int x, int y) {
    std::erase_if(TbEnemyFight, [=](const auto& march) { return march->EX == x && march->EY == y; });
}

}  // namespace rtUtils::enemyFight

namespace {

const net::Heard heard{
    [] { rtUtils::fightRecord::garrisonFought.listen(rtUtils::fightRecord::handleAfterDefendFight); }};

}  // namespace
