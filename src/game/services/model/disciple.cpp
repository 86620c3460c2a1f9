/*
 * Changes the recruit queues, which are kept by building position, and the single cure queue, then
 * dispatches the event that tells screens to redraw. The request handlers call these functions
 * once the server has agreed, so nothing here asks the server or checks prices. The event goes out
 * after the change, so that a listener reads the new state.
 */
#include "game/services/model/disciple.h"

#include <algorithm>

#include "game/rules/buildingRecords.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/events.h"

namespace models::disciple {
namespace {

using namespace runtime::data;
using eventManager::dispatchEvent;

void announceCure() {
    dispatchEvent(events::discipleCure, {buildingPos::hospital});
}

}  // namespace

void addDiscipleQueue(RecruitBatch batch) {
    const int position = batch.BuildingPos;
    TbDiscipleProduceQueue[position].push_back(makeRow(std::move(batch)));
    dispatchEvent(events::discipleRecruiting, {position});
}

void updateDiscipleTime(int position, const WireId& id, std::string endTime) {
    // An unknown id changes nothing, yet the event below is still sent.
    if (const auto batch = findRow(TbDiscipleProduceQueue[position], &RecruitBatch::Id, id)) {
        batch->EndTime = std::move(endTime);
    }
    dispatchEvent(events::discipleRecruiting, {position});
}

void deleteDiscipleQueue(int position, const WireId& id) {
    eraseRows(TbDiscipleProduceQueue[position], &RecruitBatch::Id, id);
    dispatchEvent(events::discipleRecruited, {position});
}

void removeAllDiscipleQueue() {
    // Empties the queues but keeps their positions in the map. A single event, for the main hall,
    // stands for all of them.
    for (auto& [position, queue] : TbDiscipleProduceQueue) queue.clear();
    dispatchEvent(events::discipleRecruiting, {buildingPos::mainHall});
}

void addDiscipleCureQueue(WireId id, std::string endTime, const TroopMap& troops) {
    TbDiscipleCureQueue = {.Id = std::move(id), .EndTime = std::move(endTime)};
    for (const auto& [type, number] : troops) {
        // Two parallel lists: the number at an index belongs to the type at the same index, so
        // both must grow together.
        TbDiscipleCureQueue.CureTypeList.push_back(type);
        TbDiscipleCureQueue.CureNumList.push_back(number);
    }
    announceCure();
}

void discipleCureComplete(const TroopMap& troops) {
    for (const auto& [type, number] : troops) {
        addDisciple(type, number);
        auto& wounded = ensureDisciple(type)->RepairCount;
        // Never falls below zero: with 5 wounded and 8 cured, 8 healthy guards are added and 0
        // wounded remain.
        wounded = std::max<std::int64_t>(wounded - number, 0);
    }
    TbDiscipleCureQueue = {};
    announceCure();
}

void updateDiscipleCureTime(std::string endTime) {
    // A speed-up may be answered after the cure has ended; it must not bring an empty one to life.
    if (TbDiscipleCureQueue.isRunning()) TbDiscipleCureQueue.EndTime = std::move(endTime);
    announceCure();
}

}  // namespace models::disciple
