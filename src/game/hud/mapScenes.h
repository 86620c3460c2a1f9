#pragma once

/// The scenes that carry the HUD.
namespace mapScenes {

inline constexpr auto home = "scene.homeMap.homeMapScene";
inline constexpr auto world = "scene.worldMap.worldMapScene";
inline constexpr auto dungeon = "scene.dungeon.dungeonScene";
inline constexpr auto alliance = "scene.allianceMap.allianceMapScene";
inline constexpr auto inn = "scene.innMap.innMapScene";
inline constexpr auto contest = "utils.pvp.pvpScene";

}  // namespace mapScenes
