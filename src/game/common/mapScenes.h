#pragma once

#include <optional>

#include "platform/scene.h"

/// The scenes that carry the HUD.
namespace mapScenes {

inline constexpr auto home = "scene.homeMap.homeMapScene";
inline constexpr auto world = "scene.worldMap.worldMapScene";
inline constexpr auto dungeon = "scene.dungeon.dungeonScene";
inline constexpr auto alliance = "scene.allianceMap.allianceMapScene";
inline constexpr auto inn = "scene.innMap.innMapScene";
inline constexpr auto contest = "utils.pvp.pvpScene";

struct HomeMapParams {
    bool isFromLogin = false;
};
RECORD(HomeMapParams, isFromLogin)

/// The tile on which the view opens; without one, the own city.
struct WorldMapParams {
    std::optional<int> x;
    std::optional<int> y;
};
RECORD(WorldMapParams, x, y)

inline constexpr scenes::Door<HomeMapParams> homeScene{home};
inline constexpr scenes::Door<WorldMapParams> worldScene{world};

}  // namespace mapScenes
