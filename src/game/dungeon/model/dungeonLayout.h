#pragma once

#include <optional>
#include <string>
#include <utility>

/// The fixed ground of the dungeon maps. One layout is held at a time: a question without a style is about the last
/// one asked for, and a style outside 1 to 5 means 1.
namespace dungeonMod {

using MapStyle = std::optional<int>;

/// The layout that the server's style names: a whole number from 1 to 5, or else 1.
int layoutNumber(double style);

int getDungeonSize(MapStyle style = {});
/// The frame of the tile sheet that lies under every tile.
std::string getDungeonBasePath(MapStyle style = {});
/// The tile on which the view opens instead of the own stronghold.
std::optional<std::pair<int, int>> getDungeonBeginPos(MapStyle style = {});

/// "tile,direction"
std::optional<std::string> getDungeonTerrain(int x, int y, MapStyle style = {});
std::optional<int> getDungeonDecorateCfg(int x, int y, MapStyle style = {});
/// "number,0,13,picture,0,"
std::optional<std::string> getDungeonResCfg(int x, int y, MapStyle style = {});

}  // namespace dungeonMod
