#pragma once

namespace enums {

/// Kinds of world and dungeon map points. A mine's value is the resource type that it yields.
enum class worldPointType {
    GOLD = 1,
    IRON = 2,
    WOOD = 3,
    STONE = 4,
    FOOD = 5,
    GAME_GOLD = 6,
    PLAYER = 11,
    MONSTER = 12,
    DYN_MONSTER = 14,
    ALLIANCE_HOME = 15,
    WATCH_TOWER = 16,
    BUILDING = 17,
    DECORATE = 18,
};

/// Half-widths, in tiles, of the squares that open the fog of war. The fog search looks no further than 15 tiles.
namespace horizonRangeType {
inline constexpr int PLAYER = 10;
inline constexpr int COLLECTARMY = 2;
inline constexpr int HALFTOWER = 2;
inline constexpr int OFFICE = 10;
}  // namespace horizonRangeType

/// Marks of map favourites.
enum class collectMark { EMPTY = 0 };

}  // namespace enums
