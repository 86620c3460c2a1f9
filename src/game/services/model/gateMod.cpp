/*
 * Keeps the state of the gate, its beasts and the city, and carries the effects over to marches,
 * queues and guards. A push that the city is broken pauses building upgrades; once a repair is
 * answered, `recoverQueueEndTime` sets them running again and moves the end times by the length of
 * the pause. Gate ids count from 1 while the list counts from 0, and `getGateData` is the check
 * that guards the conversion. The price functions at the end only describe costs and take nothing.
 */
#include "game/services/model/gateMod.h"

#include "core/common/dates.h"
#include "core/net/push.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/show.h"
#include "game/rules/buildingMod.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"
#include "game/services/model/disciple.h"

namespace gateMod {
namespace {

using runtime::data::TbCityGate;

void breakCity(const std::vector<RecalledMarch>& recalled) {
    for (const auto& change : recalled) {
        const auto march = logicMod::getFightRecordData(change.FightId);
        // A march that is unknown here or no longer collecting keeps its own end and status.
        if (!march || march->Status != enums::fightStatus::COLLECT) continue;
        march->EndTime = change.EndTime;
        march->Status = change.Status;
    }
    for (const auto& building : buildingMod::getDoingUpgradeBuild()) building->IsDoingUpgrade = upgradeState::paused;
}

}  // namespace

Ref<const CityGateRow> getBuildingCfg(int id) {
    return getSetting::TcCityGate.find(&CityGateRow::Id, id);
}

int getUnlockBuildNums() {
    return static_cast<int>(TbCityGate.GateList.size());
}

std::optional<GateState> getGateData(int id) {
    // The list holds just the unlocked ones, so its size is the highest valid id: with 3 entries,
    // id 3 reads index 2 and id 4 gives nothing.
    if (id < gateId || id > getUnlockBuildNums()) return {};
    return TbCityGate.GateList[id - 1];
}

void updateGateData(int id, int durability, std::string time) {
    // An id that is not unlocked is ignored, so callers need not check first. The time is replaced
    // along with the durability.
    if (getGateData(id)) TbCityGate.GateList[id - 1] = {durability, std::move(time)};
}

void setMainCityStatus(CityStatus status, std::string time) {
    TbCityGate.BrokenGate = {status, std::move(time)};
}

void updateTbCityGate(const CityGate& gate) {
    // The old list is kept for comparison while the new state is already in place.
    const auto before = std::exchange(TbCityGate, gate).GateList;
    // Starts at index 1, so the first entry is passed over, and stops at the shorter list, so a
    // newly unlocked beast is not compared.
    for (std::size_t beast = 1; beast < std::min(before.size(), gate.GateList.size()); ++beast) {
        const auto& now = gate.GateList[beast];
        // Only a fall to 0 in this update counts, and only with a time: 400 before and 0 now sets
        // the protection until that time, 0 before and 0 now does not. The first such beast ends
        // the search.
        if (now.durability != 0 || before[beast].durability == 0 || now.time.empty()) continue;
        return rtUtils::roleBuff::setBuffInfo(rtUtils::roleBuff::warProtect, now.time);
    }
}

void changeCityStatusPush(const CityStatusPush& push) {
    // The push replaces the city's status only; the durabilities in the list stay as they were.
    TbCityGate.BrokenGate = push.BrokenGate;
    const CityStatus status = push.BrokenGate.status;
    if (status == CityStatus::broken) breakCity(push.FightRecords);
    if (status == CityStatus::ruins || status == CityStatus::exile) show::offerRestore();
}

void recoverQueueEndTime(std::int64_t seconds) {
    if (seconds <= 0) return;
    // End times are stored as text, so they are converted to seconds and back: 12:00:00 postponed
    // by 90 becomes 12:01:30.
    const auto postpone = [seconds](std::string& time) { time = common::secToDate(common::dateToSec(time) + seconds); };
    for (const auto& building : buildingMod::getDoingUpgradeBuild()) {
        postpone(building->UpgradeEndTime);
        building->IsDoingUpgrade = upgradeState::running;
    }
    // Both ends of the range are included. In each hall only the batch that `getRecentDisciple`
    // returns is moved, not the whole queue.
    for (int position = buildingPos::trainingRoom; position <= buildingPos::lastRecruitHall; ++position) {
        if (const auto batch = logicMod::getRecentDisciple(position)) postpone(batch->EndTime);
    }
    if (const auto study = logicMod::getRecentTech()) {
        postpone(study->UpgradeEndTime);
        study->IsDoingUpgrade = upgradeState::running;
    }
    // An idle cure is left out, so no end time is made up for it.
    if (auto& cure = runtime::data::TbDiscipleCureQueue; cure.isRunning()) postpone(cure.EndTime);
}

void banishSoldierFunc(const std::optional<TroopMap>& wounded) {
    if (wounded) {
        // Resets each record in place to its type alone, which clears healthy and wounded counts;
        // the wounded from the reply are entered afterwards, as the reset would wipe them.
        for (const auto& guards : runtime::data::TbDisciple) *guards = {.DiscipleType = guards->DiscipleType};
        logicMod::handleDiscipleHurt(*wounded);
    }
    // Runs even when no wounded were reported, so recruiting stops while the guards at home
    // remain.
    models::disciple::removeAllDiscipleQueue();
}

Price unlockPrice(const CityGateRow& beast) {
    return Price::ingots(beast.unlockIngots());
}

Price repairPrice(const CityGateRow& gate, std::int64_t points) {
    const auto item = gate.repairItem();
    return Price::goods(item.Type, item.Id, points);
}

Price speedRepairPrice() {
    return Price::ingots(getSettingMod::getEnvCfg("SpeedRebuildGate", 30));
}

Price rebuildInPlacePrice() {
    return Price::ingots(getSettingMod::getEnvCfg("RuinRebuildCity", 30));
}

}  // namespace gateMod

namespace {

// Built during static initialisation; the listening itself is wrapped in a function handed to
// `Heard`.
const net::Heard heard{[] { gateMod::cityStatus.listen(gateMod::changeCityStatusPush); }};

}  // namespace
