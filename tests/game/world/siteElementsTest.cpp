/*
 * Feeds alliance buildings and watch towers to the world map as server reports and checks the
 * elements made from them: their sight ranges, name colours, pictures and letter sizes. A report
 * stores the data, getServerPosElement builds an element for a tile from it, and addMapElement
 * puts that element on the map, after which its texts and pictures can be found on screen. The
 * fixture joins an alliance first, since side decides both sight and colour.
 */
#include "game/common/map/mapElementMod.h"
#include "game/world/model/crossServerMod.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "platform/text.h"
#include "tests/game/world/worldMapTest.h"
#include "ui/widgets/colors.h"

namespace {

using namespace mapElementMod;

class SiteElements : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        joinAlliance();
    }

    /// The shown text of that name and its colour.
    static std::optional<Color> colourOf(const std::string& text) {
        const auto texts = shown(text);
        // An empty result equals no colour, so a name that is not on screen fails the comparison.
        if (texts.empty()) return {};
        return texts[0]->fill;
    }
};

// The own alliance's headquarters gives sight and is named in colour 18; another alliance's gives none, in colour 1.
TEST_F(SiteElements, OnlyTheOwnHeadquartersGivesSight) {
    report(R"({"AllnBuildData": [{"Id": "own", "AllianceId": "ours", "X": 201, "Y": 200, "Type": 2, "Name": "总部",
                                  "ShortName": "听雨"},
                                 {"Id": "other", "AllianceId": "theirs", "X": 199, "Y": 199, "Type": 2, "Name": "总舵",
                                  "ShortName": "狂沙"}]})");
    const auto own = getServerPosElement(201, 200);
    const auto other = getServerPosElement(199, 199);
    // Checked before the elements are added or read, since getServerPosElement can return nothing
    // for a tile.
    ASSERT_TRUE(own && other);
    map->addMapElement(201, 200, own);
    map->addMapElement(199, 199, other);
    wait(20ms);
    EXPECT_EQ(own->horizonRange, enums::horizonRangeType::OFFICE);
    EXPECT_FALSE(other->horizonRange);
    EXPECT_EQ(colourOf("(听雨)总部"), uiMod::getNewColorParams(18));
    EXPECT_EQ(colourOf("(狂沙)总舵"), uiMod::getNewColorParams(1));
}

// A tower of the own side opens half its sight while it is built and closes its whole range; a stranger's gives none.
TEST_F(SiteElements, ATowersSightFollowsItsSideAndItsState) {
    // Brings the tiles around the towers into view before they are filled.
    map->gotoPos(201, 201);
    report(R"({"WatchTower": [{"Id": "a", "X": 201, "Y": 201, "Sta": 0, "Rid": "ally", "Name": "甲", "AId": "ours",
                               "SN": "听雨", "R": 6},
                              {"Id": "b", "X": 202, "Y": 201, "Sta": 1, "Rid": "ally", "Name": "乙", "AId": "ours",
                               "R": 5},
                              {"Id": "c", "X": 202, "Y": 202, "Sta": 1, "Rid": "stranger", "Name": "丙",
                               "AId": "theirs", "SN": "狂沙", "R": 6}]})");
    // The range is the sight opened on placing, the other range the one closed on removal. The
    // unfinished tower has HALFTOWER and its full R of 6, the finished one 5 for both, the
    // stranger's none. A tower without "SN" is named without the bracketed prefix.
    const struct {
        MapTile tile;
        const char* name;
        std::optional<int> range, otherRange;
        int colour;
        const char* picture;
    } cases[] = {{{201, 201}, "(听雨)甲", enums::horizonRangeType::HALFTOWER, 6, 18, "world_tower_building"},
                 {{202, 201}, "乙", 5, 5, 18, "world_tower"},
                 {{202, 202}, "(狂沙)丙", std::nullopt, std::nullopt, 1, "world_tower"}};
    for (const auto& [tile, name, range, otherRange, colour, picture] : cases) {
        const auto tower = getServerPosElement(tile.x, tile.y);
        ASSERT_TRUE(tower) << name;
        map->addMapElement(tile.x, tile.y, tower);
        wait(20ms);
        EXPECT_EQ(tower->horizonRange, range) << name;
        EXPECT_EQ(tower->otherHorizonRange, otherRange) << name;
        EXPECT_EQ(colourOf(name), uiMod::getNewColorParams(colour)) << name;
        const auto pictures = shown(picture);
        // The second and third towers use the same picture and stay on the map together, so a
        // match by name is not enough: the parents are climbed to prove that the picture belongs
        // to this very tower.
        EXPECT_TRUE(std::ranges::any_of(pictures, [&tower](const Object& image) {
            for (auto group = image->parent(); group; group = group->parent()) {
                if (Object(group) == Object(tower)) return true;
            }
            return false;
        })) << name;
    }
}

// The capital's cell is named by its own name; other named buildings by their title. Both in large letters.
TEST_F(SiteElements, TheCapitalIsNamedAsSuch) {
    map->gotoPos(302, 302);
    wait(20ms);
    const auto capital = shown("京城");
    ASSERT_EQ(capital.size(), 1U);
    EXPECT_EQ(capital[0].as<display::TextObject>()->fontSize(), 35 + addTxtSize);
    map->gotoPos(101, 101);
    wait(20ms);
    // The expected title is read from the building's configuration, so the test does not depend on
    // its wording.
    const auto title = crossServerMod::getWorldForceBuildingConfig(2)->Title;
    const auto named = shown(title);
    ASSERT_FALSE(named.empty()) << title;
    EXPECT_EQ(named[0].as<display::TextObject>()->fontSize(), 35 + addTxtSize);
}

}  // namespace
