#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/wireId.h"
#include "core/hooks.h"
#include "game/rules/goodsRecords.h"

/// The one entry through which screens hurry a timed queue. It never lowers the bag's count: the caller does.
namespace speedMod {

enum class Kind { noBuilding = -1, idle = 0, upgrade = 1, recruit = 2, research = 3, cure = 5, march = 6 };
enum class SpeedType { ingots = 1, item = 2 };

struct SpeedUpRequest {
    int pointID = 0;
    SpeedType speedType = SpeedType::ingots;
    int itemId = 0;
    std::int64_t itemNum = 1;
    WireId fightId;
    int isAllianceFight = 0;
    /// Only after a success.
    std::function<void()> listener;
};

void buildLevelUp_speed(const SpeedUpRequest& request);
/// The building's own request, sent by the city's model, which answers it.
inline Hook<void(const SpeedUpRequest& request)> speedUpBuilding;
void recruit_speed(const SpeedUpRequest& request);
void study_speed(const SpeedUpRequest& request);
void cure_speed(const SpeedUpRequest& request);
/// Always with one item.
void march_speed(const SpeedUpRequest& request);

/// What that many speed-up items take off a queue.
std::int64_t secondsSaved(int itemId, std::int64_t number = 1);

struct QueueStatus {
    Kind kind = Kind::idle;
    std::int64_t totalSeconds = 0;  ///< Before the buffs.
    std::int64_t endTime = 0;       ///< On the server's clock.
};

/// What the building at a position is busy with. Its own upgrade comes before its service.
QueueStatus checkBuildingStatusTime(int position);
/// The speed-up items in the bag that fit the kind, by item id.
Rows<BagEntry> filtrateSpeedItems(Kind kind);

}  // namespace speedMod
