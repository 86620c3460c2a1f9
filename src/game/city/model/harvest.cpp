/*
 * Works out what resource buildings have waiting and sends harvest requests, either for a batch of
 * tapped buildings or for every idle one worth the trip. Taps gather in the shared `batch`, which
 * a one-second poll empties into a single request. Both routes end in getHarvest, which on success
 * updates the role's amounts and then the harvested buildings.
 */
#include "game/city/model/harvest.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/city/model/building.h"
#include "game/city/model/buildingOutput.h"
#include "game/common/model/show.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/roleRtUtils.h"
#include "platform/clock.h"
#include "platform/timer.h"

namespace buildingMod {
namespace {

constexpr double secondsPerHour = 3600;
constexpr double secondsToRipen = secondsPerHour / 5;
constexpr std::int64_t quietSeconds = 2;

// While `isInFlight` is set, new taps still collect in `positions` and restart the poll, which
// then waits for the reply.
struct Batch {
    std::vector<int> positions;
    std::int64_t lastTapTime = 0;
    timer::Handle poll;
    bool isInFlight = false;
};
Batch batch;

double secondsProducing(const Building& building) {
    return static_cast<double>(serverClock::now() - common::dateToSec(building.LastGatherTime));
}

void sendBatchWhenQuiet() {
    // Tap times come from the device's clock, so the pause is measured on it too. After a last tap
    // at second 10, a tick at 11 does nothing and one at 12 sends.
    if (batch.isInFlight || deviceClock::now() - batch.lastTapTime < quietSeconds) return;
    batch.isInFlight = true;
    timer::cancel(batch.poll);
    const auto land = [] { batch.isInFlight = false; };
    // The exchange leaves the queue empty for taps that arrive during the request. Success and
    // failure both run `land`, or no later batch could leave.
    getHarvest(
        std::exchange(batch.positions, {}), [land](const HarvestReply&) { land(); }, land);
}

}  // namespace

bool isWorthHarvesting(const Building& building) {
    const auto output = static_cast<double>(getResBuildingOutputCapacity(building.Position).output);
    const double waitingTimesHour = building.ResNum * secondsPerHour + output * secondsProducing(building);
    // Both sides are multiplied by 3600, which avoids a division. With an output of 500 and 40
    // stored, 420 seconds give 144000 + 210000 = 354000, just short of 360000. The test against 0
    // rejects a building with neither output nor stock, where 0 >= 0 would pass.
    return waitingTimesHour > 0 && waitingTimesHour >= output * secondsToRipen;
}

std::int64_t getHarvestAmount(const Building& building) {
    const auto [output, capacity] = getResBuildingOutputCapacity(building.Position);
    const double produced = std::floor(static_cast<double>(output) * secondsProducing(building) / secondsPerHour);
    const double stored = std::min(produced + building.ResNum, static_cast<double>(capacity));
    // A gather time ahead of the server clock makes the production negative, hence the floor at 0.
    return static_cast<std::int64_t>(std::max(stored, 0.0));
}

std::vector<int> getCanHarvestPos() {
    std::vector<int> positions;
    for (const auto& building : runtime::data::TbResourceBuilding) {
        if (building->IsDoingUpgrade == upgradeState::idle && isWorthHarvesting(*building)) {
            positions.push_back(building->Position);
        }
    }
    return positions;
}

void getHarvest(const std::vector<int>& positions, netProtocol::Callback<HarvestReply> callback,
                std::function<void()> onFailure) {
    const auto onSuccess = [positions, callback](const HarvestReply& reply) {
        // The callback must come before the reset, since getAllCollect subtracts the old amounts
        // from the reply's totals.
        if (callback) callback(reply);
        rtUtils::role::resetAllResNum(reply.ResourceValue);
        models::building::getHarvest(positions, serverClock::nowText());
    };
    actions::building::harvest(positions, onSuccess, std::move(onFailure));
}

void addResPosInList(int position, std::int64_t tapTime) {
    batch.positions.push_back(position);
    batch.lastTapTime = tapTime;
    if (!timer::isActive(batch.poll)) batch.poll = timer::every(noOwner, 1s, sendBatchWhenQuiet);
}

void cleanHarvestBatch() {
    timer::cancel(batch.poll);
    batch = {};
}

void getAllCollect(std::function<void(const ResVector& gains)> onGain) {
    const auto positions = getCanHarvestPos();
    if (positions.empty()) return show::message("当前没有资源可以收取。");
    getHarvest(positions, [onGain](const HarvestReply& reply) {
        const auto before = logicMod::getResValue();
        ResVector gains{};
        // The reply holds new totals, not gains: 1500 after 1200 counts as 300. The smaller size
        // bounds the loop, so a short reply is not read past its end.
        for (std::size_t i = 0; i < std::min(gains.size(), reply.ResourceValue.size()); ++i) {
            gains[i] = reply.ResourceValue[i] - before[i];
        }
        if (onGain) onGain(gains);
    });
}

}  // namespace buildingMod
