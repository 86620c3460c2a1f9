#include "game/common/map/allianceElements.h"
#include "game/common/map/fixedElements.h"
#include "game/common/map/monsterElement.h"
#include "game/world/model/cfgTransMod.h"
#include "tests/game/common/screenTest.h"

namespace {

constexpr Size platePicture{166, 28};

class ElementPlates : public CommonScreenTest {
protected:
    /// The sizes of the shown plates of that picture.
    static std::vector<Size> plates(std::string_view picture = "world_map_element_name_bg") {
        std::vector<Size> sizes;
        for (const auto& item : shown(picture))
            sizes.push_back({item->contentBounds().width(), item->contentBounds().height()});
        return sizes;
    }

    Group layer = display::newGroup({}, SCREEN_CENTER);
};

}  // namespace

// The headquarters, the towers and the forts hang their names on the plate at 1/1.2 of its size, however long the
// name; the fixed buildings' names are on the plate at 1.2 × 1.3 of it, but for the piece 18, whose plate keeps its
// own.
TEST_F(ElementPlates, ThePlatesOfTheFixedAndAllianceElementsKeepTheirScale) {
    const Size small{platePicture.width / 1.2, platePicture.height / 1.2};
    const auto point = std::make_shared<MapPoint>(MapPoint{.name = "一个名字很长很长的联盟总舵", .shortName = "长长"});
    display::make<HeadquartersElement>(layer, 0)->show(point);
    display::make<TowerElement>(layer, 0)->show(point);
    static const DungeonFortRow fort{.Name = "黑风寨", .ImgId = 1};
    display::make<SceneryElement>(layer, 10)->setFort(&fort);
    const auto sizes = plates();
    ASSERT_EQ(sizes.size(), 3U);
    for (const auto& size : sizes) {
        EXPECT_NEAR(size.width, small.width, 0.01);
        EXPECT_NEAR(size.height, small.height, 0.01);
    }
    layer->removeChildren();

    display::make<NpcBuildingElement>(layer, 22)->show({.kind = worldMapLogicMod::FixedObject::Kind::building, .id = 1},
                                                       layer);
    ASSERT_EQ(plates().size(), 1U);
    EXPECT_NEAR(plates()[0].width, platePicture.width * 1.2, 0.01);
    EXPECT_NEAR(plates()[0].height, platePicture.height * 1.3, 0.01);
    // Its lower edge is 80 points below the building.
    EXPECT_NEAR(shown("world_map_element_name_bg")[0]->contentBounds().yMax, SCREEN_CENTER.y + 80, 0.01);
    layer->removeChildren();

    display::make<NpcBuildingElement>(layer, 18)->show({.kind = worldMapLogicMod::FixedObject::Kind::building, .id = 1},
                                                       layer);
    ASSERT_EQ(plates().size(), 1U);
    EXPECT_NEAR(plates()[0].width, platePicture.width, 0.01);
}
