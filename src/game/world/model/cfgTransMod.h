#pragma once

#include <map>
#include <string>

#include "base/record.h"
#include "game/rules/mapTile.h"

/// A bandit fort, which stands on a scenery tile.
struct DungeonFortRow {
    int Id = 0;
    std::string Name;
    int X = 0;
    int Y = 0;
    std::string Desc;
    int ImgId = 0;
};
RECORD(DungeonFortRow, Id, Name, X, Y, Desc, ImgId)

namespace cfgTransMod {

/// Indexes the forts by tile, after each login.
void init();
const std::map<MapTile, DungeonFortRow>& getMapDungeonFort();

}  // namespace cfgTransMod
