#pragma once

#include <cstdint>

#include "platform/scene.h"

/// The alliance's overlays. The headquarters map is `mapScenes::alliance`; the overlay for players without an
/// alliance is `allianceMod::unorganizedScene`.
namespace allianceScenes {

struct MainInfoParams {
    /// The tab shown first.
    int showId = 1;
};
RECORD(MainInfoParams, showId)

struct TabParams {
    int showTab = 1;
};
RECORD(TabParams, showTab)

struct ResourceParams {
    std::int64_t bill = 0;
};
RECORD(ResourceParams, bill)

/// Spot 1, the main hall. It works on the record that the headquarters map keeps for the visit.
inline constexpr scenes::Door<MainInfoParams> mainInfo{"scene.allianceMap.allianceMainInfoScene"};
/// Spot 2, the office with the technologies.
inline constexpr scenes::Door<> office{"scene.allianceMap.allianceOfficeScene"};
inline constexpr scenes::Door<> blackMarket{"scene.allianceMap.allianceBlackMarketScene"};
inline constexpr scenes::Door<> mystery{"scene.allianceMap.allianceMysteryScene"};
/// Spot 7, the other alliances.
inline constexpr scenes::Door<> institute{"scene.allianceMap.allianceInstituteScene"};
/// Spot 8: the members and the contribution ranks.
inline constexpr scenes::Door<TabParams> wingRoom{"scene.allianceMap.allianceWingRoomScene"};
inline constexpr scenes::Door<ResourceParams> resourceInfo{"scene.allianceMap.allianceResourceInfoScene"};
inline constexpr scenes::Door<TabParams> shophouse{"scene.allianceMap.allianceShophouseScene"};

}  // namespace allianceScenes
