/*
 * Puts one map element of each kind on the map and checks that their layers follow the drawing
 * order. Elements come from three sources: the create functions, the fixed objects found by
 * getPosElement, and the server's report, read back with getServerPosElement. Each is traced to
 * its layer through its parent, and the resulting indices must rise without a repeat.
 */
#include "game/common/map/mapElementMod.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "tests/game/world/worldTest.h"

namespace {

using namespace mapElementMod;

class ElementLayers : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        map = tileMapUtils2::createMap({.getPosElementListner = getPosElement});
        root = initAllCacheElement([](int, int) {});
        // The layers hang in the scroll group, so they move with the map.
        map->scrollGroup->insert(root);
    }

    /// The place of the element's layer among the layers, from the bottom.
    int layerOf(const MapElement& element) const {
        // Gives -1 both for a missing element and for one whose parent isn't a direct child of the
        // root.
        if (!element) return -1;
        const auto& layers = root->children();
        const auto found = std::ranges::find(layers, Object(element->parent()));
        return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
    }

    WorldTileMap map;
    Group root;
};

// From the bottom: ground, decorations, mines, scenery, fixed buildings, monsters, cities, fog, alliance buildings and
// towers.
TEST_F(ElementLayers, EachKindStandsInItsLayerInTheDrawingOrder) {
    // Each reported object has a tile of its own, x 210 to 214 on row 200, so that the lookups
    // below can't mix them up.
    report(R"({"ResourceData": [{"Id": "r", "X": 210, "Y": 200, "ResType": 3, "Lv": 1}],
               "MonsterData": [{"Id": "m", "X": 211, "Y": 200, "Type": 1, "Level": 1}],
               "PlayerData": [{"RoleGuid": "p", "X": 212, "Y": 200}],
               "AllnBuildData": [{"Id": "h", "X": 213, "Y": 200, "Type": 2}],
               "WatchTower": [{"Id": "t", "X": 214, "Y": 200, "Sta": 1, "Rid": "me"}]})");
    const auto scenery = getPosElement(230, 302).element;
    const auto building = getPosElement(300, 303).element;
    // A null here would be dereferenced, so the pointer is tested before isStatic.
    ASSERT_TRUE(scenery && scenery->isStatic);
    ASSERT_TRUE(building && building->isStatic);
    // Listed from the bottom layer to the top, which is what the checks below rely on.
    const std::vector<MapElement> order{createMapTerrain(58),
                                        createMapDecorate(16),
                                        getServerPosElement(210, 200),
                                        scenery,
                                        building,
                                        getServerPosElement(211, 200),
                                        getServerPosElement(212, 200),
                                        createMapFog(),
                                        getServerPosElement(213, 200),
                                        getServerPosElement(214, 200)};
    std::vector<int> layers;
    for (const auto& element : order) layers.push_back(layerOf(element));
    // Checked before the order, because a -1 in the first place would still count as sorted.
    ASSERT_THAT(layers, testing::Each(testing::Ge(0)));
    EXPECT_TRUE(std::ranges::is_sorted(layers));
    // is_sorted lets equal neighbours pass; the set shows that the ten elements lie in ten
    // different layers.
    EXPECT_EQ(std::set<int>(layers.begin(), layers.end()).size(), order.size());
}

}  // namespace
