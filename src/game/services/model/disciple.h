#pragma once

#include "game/rules/discipleRecords.h"
#include "game/rules/formation.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"

/// The changes of the guards and their queues. Each change of a queue is followed by its event.
namespace models::disciple {

using logicMod::addDisciple;
using logicMod::ensureDisciple;
using logicMod::handleDiscipleReturn;

void addDiscipleQueue(RecruitBatch batch);
void updateDiscipleTime(int position, const WireId& id, std::string endTime);
void deleteDiscipleQueue(int position, const WireId& id);
void removeAllDiscipleQueue();

void addDiscipleCureQueue(WireId id, std::string endTime, const TroopMap& troops);
/// Turns the wounded into healthy guards and ends the cure.
void discipleCureComplete(const TroopMap& troops);
void updateDiscipleCureTime(std::string endTime);

}  // namespace models::disciple
