/*
 * Loads the bandit forts and indexes them by tile; init must run before getMapDungeonFort has
 * anything to give.
 */
#include "game/world/model/cfgTransMod.h"

#include "core/tables/dataModule.h"
#include "game/world/model/crossServerMod.h"

namespace cfgTransMod {
namespace {

DataModule<std::vector<DungeonFortRow>> forts{crossServerMod::getWorldDungeonFortPath()};
std::map<MapTile, DungeonFortRow> fortsByTile;

}  // namespace

void init() {
    // Assigning by key lets init run again without doubling entries.
    for (const auto& fort : *forts) fortsByTile[{fort.X, fort.Y}] = fort;
}

const std::map<MapTile, DungeonFortRow>& getMapDungeonFort() {
    return fortsByTile;
}

}  // namespace cfgTransMod
