#pragma once

#include "ui/media/imageRef.h"

/// The frames that several kinds of map element share, and those of no numbered series.
namespace mapArt {

inline const ImageRef fog{"uncompressed", 1, "world_fog"};
inline const ImageRef namePlate{"other", 1, "world_map_element_name_bg"};
inline const ImageRef levelBadge{"other", 1, "lvbg"};
inline const ImageRef monsterPlate{"other", 1, "world_monster_name_bg"};
inline const ImageRef monsterBadge{"other", 1, "world_monster_lv_bg"};
inline const ImageRef heldBySelf{"other", 1, "occupy_flag"};
inline const ImageRef heldByOther{"other", 1, "enemy_occupy"};
inline const ImageRef heldByAlly{"other", 1, "alliance_occupy"};
inline const ImageRef cityGround{"building", 1, "world_player_terrain"};
inline const ImageRef shield{"other", 1, "war_protect"};
inline const ImageRef dungeonFire{"other", 1, "dungeon_fire"};
inline const ImageRef headquarters{"building", 1, "world_alliance_home2"};
inline const ImageRef tower{"building", 1, "world_tower"};
inline const ImageRef unfinishedTower{"building", 1, "world_tower_building"};
inline const ImageRef footprint{"sprite", 1, "map_foot"};
/// Footprints in a row, each turned as a road shows `footprint`, at twice the spacing of a road's cells.
inline const ImageRef footprintRow{"sprite", 1, "map_foot_strip"};

}  // namespace mapArt
