/*
 * Pins down how crossServerMod names its config modules, how worldMapLogicMod turns a cell into a
 * block, and how mapElementMod mirrors a ground tile. The first two are plain lookups that need
 * nothing but the fixture. The last needs a tile map, with the element cache inserted in its
 * scroll group before a tile is made.
 */
#include "game/common/map/mapElementMod.h"
#include "game/world/model/crossServerMod.h"
#include "game/world/model/worldLookups.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "tests/game/world/worldTest.h"

namespace {

using crossServerMod::Layer;
using testing::Pair;

class WorldLayers : public WorldTest {};

TEST_F(WorldLayers, ModulesAreNamedByLayerVariantAndBlock) {
    const std::pair<Layer, const char*> blocks[] = {
        {Layer::terrain, "config.crossServer.worldTerrain.a.3-2"},
        {Layer::decorate, "config.crossServer.worldDecorate.a.3-2"},
        {Layer::richRes, "config.crossServer.worldRichRes.a.3-2"},
        {Layer::sight, "config.crossServer.worldSight.a.3-2"},
        {Layer::forceBuilding, "config.crossServer.worldForceBuilding.a.3-2"},
    };
    for (const auto& [layer, name] : blocks) EXPECT_EQ(crossServerMod::getBlockPath(layer, 3, 2), name);
    // The small map and the dungeon forts have one module for the whole variant, so their paths
    // end without a block.
    EXPECT_EQ(crossServerMod::getSmallMapConfigPath(), "config.crossServer.smallMap.a");
    EXPECT_EQ(crossServerMod::getWorldDungeonFortPath(), "config.crossServer.worldDungeonFort.a");
}

TEST_F(WorldLayers, ACellFindsItsBlockOf120Cells) {
    // Cells count from 1, so a block's last cell still belongs to it: (120 - 1) / 120 + 1 = 1,
    // while 121 gives 2.
    EXPECT_THAT(worldMapLogicMod::getConfigFileXY(120, 240), Pair(1, 2));
    EXPECT_THAT(worldMapLogicMod::getConfigFileXY(121, 1), Pair(2, 1));
    EXPECT_THAT(worldMapLogicMod::getConfigFileXY(600, 600), Pair(5, 5));
    // Cell 601 would fall into block 6, but the block is held at 5.
    EXPECT_THAT(worldMapLogicMod::getConfigFileXY(601, 3), Pair(5, 1));
    // The cell lookups are stricter than the block: 601 and 0 lie outside the cells 1 to 600 and
    // find nothing.
    EXPECT_FALSE(worldMapLogicMod::getWorldTerrain(601, 3));
    EXPECT_FALSE(worldMapLogicMod::getWorldDecorate(0, 5));
}

// A ground tile's direction: 1 as drawn, 2 upside down, 3 left to right, 4 both ways, any other as drawn.
TEST_F(WorldLayers, ATerrainsDirectionMirrorsIt) {
    const auto map = tileMapUtils2::createMap({});
    map->scrollGroup->insert(mapElementMod::initAllCacheElement([](int, int) {}));
    const struct {
        int direction;
        bool flipsX, flipsY;
    } cases[] = {{1, false, false}, {2, false, true}, {3, true, false}, {4, true, true}, {7, false, false}};
    for (const auto& [direction, flipsX, flipsY] : cases) {
        const auto piece = mapElementMod::createMapTerrain(58, direction);
        // Mirroring shows as a negative scale on that axis.
        EXPECT_EQ(piece->xScale < 0, flipsX) << direction;
        EXPECT_EQ(piece->yScale < 0, flipsY) << direction;
        // Mirroring may change only the sign, so the tile keeps its proportions.
        EXPECT_DOUBLE_EQ(std::abs(piece->xScale), std::abs(piece->yScale)) << direction;
    }
}

}  // namespace
