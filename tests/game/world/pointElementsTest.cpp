/*
 * Builds the map's elements from reported rows and checks what a player would see of them:
 * pictures, texts, flags, colours and sight. A test reports rows, has placed() build the element
 * of a tile, and searches its display tree with namesIn() and holds(), which go by the names of
 * picture frames. The position of the map matters, since a mine out of sight looks and answers
 * differently, so some tests move it with gotoPos() first. Clicks are judged by the message shown
 * and by the requests collected in sent.
 */
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/common/flagMod.h"
#include "game/common/map/cityElement.h"
#include "game/common/map/mapElementMod.h"
#include "game/rules/marchRecords.h"
#include "game/world/model/worldLookups.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "tests/game/world/worldMapTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/colors.h"

namespace {

using namespace mapElementMod;
using runtime::data::TbHomeBuilding;

// Helpers that turn an element into a flat list of names, so that the tests depend on what is
// visible and not on how the groups are nested.
class PointElements : public WorldMapTest {
protected:
    /// The names of the pictures and texts of the element that are not hidden, wherever the element stands.
    static std::vector<std::string> namesIn(const Object& object) {
        std::vector<std::string> names;
        // A hidden or fully transparent object ends the walk here, so its children are left out
        // even if they are visible themselves.
        if (!object->isVisible || object->alpha <= 0) return names;
        if (const auto text = object.as<display::TextObject>()) names.push_back(text->text());
        if (const auto image = object.as<display::ImageObject>()) names.push_back(image->frame().name);
        // The walk goes into groups to any depth. The parents of the starting object are not
        // looked at, so an element can be searched while it stands in a hidden group.
        if (const auto group = object.as<display::GroupObject>()) {
            for (const auto& child : group->children()) {
                for (auto& name : namesIn(child)) names.push_back(std::move(name));
            }
        }
        return names;
    }

    // Matches the start of a name, since frames may have endings such as a number. A short start
    // therefore also finds longer names: "world_res_4" is found in "world_res_4_empty".
    static bool holds(const MapElement& element, std::string_view start) {
        const auto names = namesIn(element);
        return std::ranges::any_of(names, [start](const std::string& name) { return name.starts_with(start); });
    }

    // Asks for the element directly, whether or not the map shows the tile, and lets 20 ms pass
    // before the caller looks at it. The result may be null, so callers check it before use where
    // that would hide the real failure.
    static MapElement placed(int x, int y) {
        const auto element = getServerPosElement(x, y);
        wait(20ms);
        return element;
    }
};

TEST_F(PointElements, EachMonsterTypeHasItsFigureAndAnUnknownTypeLooksLikeTheFirst) {
    const char* figures[] = {"bandit", "robber", "small_paladin", "western_warrior", "warrior",
                             "kuilei", "louluo", "sanren",        "shashou",         "hufa",
                             "wunv",   "nanwu",  "meiying",       "jishi",           "luocha"};
    for (int type = 1; type <= 16; ++type) {
        // The sixteenth pass stands for an unknown type: it reports type 20 and expects the figure
        // and the name of type 1.
        const int shownType = type == 16 ? 20 : type;
        // Spreads the monsters over a square of four by four tiles: type 1 stands at (202, 202),
        // type 5 at (202, 203) and the last at (205, 205). No monster replaces another.
        const int x = 202 + (type - 1) % 4;
        const int y = 202 + (type - 1) / 4;
        report(fmt::format(R"({{"MonsterData": [{{"Id": "m{}", "X": {}, "Y": {}, "Type": {}, "Level": 1}}]}})", type, x,
                           y, shownType));
        const auto monster = placed(x, y);
        ASSERT_TRUE(monster) << type;
        const char* figure = type == 16 ? figures[0] : figures[type - 1];
        // Frames of a figure carry a number from 1 to 4 after its name, and any of them will do.
        EXPECT_TRUE(holds(monster, std::string(figure) + "1") || holds(monster, std::string(figure) + "2") ||
                    holds(monster, std::string(figure) + "3") || holds(monster, std::string(figure) + "4"))
            << type << " " << testing::PrintToString(namesIn(monster));
        if (type == 16) {
            EXPECT_TRUE(holds(monster, worldMapLogicMod::getMonsterTypeCfg(1)->Name));
        }
    }
}

// Each kind of mine has its picture and its used-up picture, which a mine out of sight shows without level or flag.
TEST_F(PointElements, AMineShowsItsKindAndIsUsedUpOutOfSight) {
    for (int kind = 2; kind <= 6; ++kind) {
        // Each kind is reported twice in the same column, once at y = 200 near the view and once
        // at y = 230, far from it. Kind 2 stands at x = 201 and kind 6 at x = 205.
        report(fmt::format(R"({{"ResourceData": [{{"Id": "r{0}", "X": {1}, "Y": 200, "ResType": {0}, "Lv": 3}},
                                                  {{"Id": "f{0}", "X": {1}, "Y": 230, "ResType": {0}, "Lv": 3}}]}})",
                           kind, 199 + kind));
        const auto seen = placed(199 + kind, 200);
        ASSERT_TRUE(seen) << kind;
        EXPECT_TRUE(holds(seen, fmt::format("world_res_{}", kind))) << kind;
        // Needed beside the check above, which the used-up picture would pass as well because its
        // name starts the same way.
        EXPECT_FALSE(holds(seen, fmt::format("world_res_{}_empty", kind))) << kind;
        EXPECT_TRUE(holds(seen, "lvbg")) << kind;
    }
    // Column 203 is that of kind 4. Moving the view there does not bring the mine into sight, so
    // it is still drawn as used up.
    map->gotoPos(203, 230);
    const auto hidden = placed(203, 230);
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(holds(hidden, "world_res_4_empty"));
    EXPECT_FALSE(holds(hidden, "lvbg"));
    EXPECT_FALSE(holds(hidden, "occupy"));
    // Compares whole names, because holds() would find "world_res_4" in the name of the used-up
    // picture.
    EXPECT_THAT(namesIn(hidden), testing::Not(testing::Contains("world_res_4")));
}

// Another player's gatherers raise the enemy's flag, an ally's the alliance's, and the own ones the own flag whatever
// the mine's state says.
TEST_F(PointElements, AMinesFlagTellsWhoGathersThere) {
    // The player's own march stands on the third mine, whose row has the same Status 2 as the
    // first. Only the march can make their flags differ.
    load(runtime::data::TbFightRecord,
         R"([{"Id": "g", "Status": 2, "TargetX": 203, "TargetY": 200, "StartTime": "2024-03-10 11:00:00",
              "EndTime": "2024-03-10 13:00:00"}])");
    report(R"({"ResourceData": [{"Id": "a", "X": 201, "Y": 200, "ResType": 3, "Lv": 1, "Status": 2},
                                {"Id": "b", "X": 202, "Y": 200, "ResType": 3, "Lv": 1, "Status": 3},
                                {"Id": "c", "X": 203, "Y": 200, "ResType": 3, "Lv": 1, "Status": 2},
                                {"Id": "d", "X": 204, "Y": 200, "ResType": 3, "Lv": 1, "Status": 1}]})");
    const std::pair<int, const char*> flags[] = {
        {201, "enemy_occupy"}, {202, "alliance_occupy"}, {203, "occupy_flag"}, {204, nullptr}};
    for (const auto& [x, flag] : flags) {
        const auto mine = placed(x, 200);
        ASSERT_TRUE(mine) << x;
        for (const char* any : {"enemy_occupy", "alliance_occupy", "occupy_flag"}) {
            // A null flag means that no flag is expected; it is tested first, so no string_view is
            // made from it. Looking for all three on every mine also catches a second flag beside
            // the right one.
            EXPECT_EQ(holds(mine, any), flag && std::string_view(flag) == any) << x << " " << any;
        }
    }
}

// A used-up mine, an iron mine below a hall of 7 and a mithril mine below a hall of 12 are refused before asking.
TEST_F(PointElements, AMineIsRefusedBeforeAnyRequestByItsLevelAndTheHall) {
    report(R"({"ResourceData": [{"Id": "iron", "X": 201, "Y": 200, "ResType": 2, "Lv": 1},
                                {"Id": "mithril", "X": 202, "Y": 200, "ResType": 5, "Lv": 1},
                                {"Id": "far", "X": 202, "Y": 230, "ResType": 3, "Lv": 1}]})");
    // The two halls on either side of each limit show that the level named in the text is itself
    // enough. The far mine is tried with a hall of 12, so that its refusal comes from being used
    // up and not from the hall.
    const struct {
        int hall;
        MapTile tile;
        const char* refusal;
    } cases[] = {{6, {201, 200}, "铁矿场需正殿7级时开放采集"},
                 {7, {201, 200}, nullptr},
                 {11, {202, 200}, "秘银场需正殿12级时开放采集"},
                 {12, {202, 200}, nullptr},
                 {12, {202, 230}, "此矿资源已采光，请等待刷新。"}};
    for (const auto& [hall, tile, refusal] : cases) {
        SCOPED_TRACE(fmt::format("{} at {},{}", hall, tile.x, tile.y));
        load(TbHomeBuilding, fmt::format(R"([{{"Position": 105, "BuildingType": 1, "Level": {}}}])", hall));
        map->gotoPos(tile.x, tile.y);
        // Out of sight the map places no mine of its own; a fetch would.
        const auto mine = map->findTileGroup(tile)->content.element ?: getServerPosElement(tile.x, tile.y);
        ASSERT_TRUE(mine);
        // Moving the map may have sent requests of its own. They are cleared here, so what is in
        // sent afterwards comes from the click.
        sent.clear();
        mine->clickListener();
        wait(100ms);
        if (refusal) {
            EXPECT_TRUE(isShown(refusal));
            EXPECT_TRUE(sent.empty());
        } else {
            // An accepted click sends exactly one request, and it names the mine by its id rather
            // than by its tile.
            ASSERT_EQ(sent.size(), 1U);
            EXPECT_EQ(sent[0]["actionId"].asInt(), 10740);
            EXPECT_EQ(sent[0]["ResId"].asText(), mine->posData->id.text());
        }
        // Takes away what the click has put on the global group, so the next case cannot find the
        // refusal of this one.
        globalGroup()->removeChildren();
        wait(3s);
    }
}

// A city broken into flies the flag of its fall over the building; a ruined one shows the ruins of its size.
TEST_F(PointElements, ACitysStateShowsItsFallAndItsRuins) {
    // Three of the cities share the lowest hall and differ in their state. The fourth has the text
    // "None" for the end of its fire, which must read as no fire at all.
    report(R"({"PlayerData": [{"RoleGuid": "a", "X": 201, "Y": 200, "MainBuildingLv": 1, "CityStatus": 1},
                              {"RoleGuid": "b", "X": 202, "Y": 200, "MainBuildingLv": 1, "CityStatus": 2},
                              {"RoleGuid": "c", "X": 203, "Y": 200, "MainBuildingLv": 30, "CityStatus": 2},
                              {"RoleGuid": "d", "X": 204, "Y": 200, "MainBuildingLv": 1, "FireEndTime": "None"}]})");
    const auto broken = placed(201, 200);
    EXPECT_TRUE(holds(broken, "destroy_flag"));
    // "main_building_" also fits the ruins, so the next line is what proves that the building
    // still stands.
    EXPECT_TRUE(holds(broken, "main_building_"));
    EXPECT_FALSE(holds(broken, "main_building_ruins"));
    const auto small = placed(202, 200);
    EXPECT_TRUE(holds(small, "main_building_ruins_1"));
    EXPECT_FALSE(holds(small, "destroy_flag"));
    const auto grand = placed(203, 200);
    // Checks a premise of the test: the second picture of ruins belongs to the higher looks, and
    // if level 30 no longer gave at least 6, the check below would fail for a misleading reason.
    ASSERT_GE(CityElement::lookOf(*grand->posData), 6);
    EXPECT_TRUE(holds(grand, "main_building_ruins_2"));
    const auto unburnt = placed(204, 200);
    EXPECT_FALSE(holds(unburnt, "city_fire"));
    EXPECT_FALSE(holds(unburnt, "main_building_ruins"));
}

// The own city's name is in colour 16 and an ally's in 18, both giving sight; a stranger's is in colour 1 and gives
// none.
TEST_F(PointElements, OwnAndAlliedCitiesAreNamedInTheirColoursAndGiveSight) {
    joinAlliance();
    report(R"({"PlayerData": [{"RoleGuid": "ally", "X": 201, "Y": 200, "NickName": "盟友", "AllianceId": "ours"},
                              {"RoleGuid": "stranger", "X": 202, "Y": 200, "NickName": "路人", "AllianceId": "theirs"}]})");
    // The name has to be set before ownCityPoint() is called, because the point takes it from the
    // role at that moment.
    runtime::data::Role.NickName = "自己";
    mapDataMod::addDataInCoordinate(mapDataMod::ownCityPoint());
    // The view goes away and comes back after the points are stored, so the tiles around (200,
    // 200) are entered anew with the cities on them.
    map->gotoPos(300, 300);
    map->gotoPos(200, 200);
    const struct {
        MapTile tile;
        const char* name;
        int colour;
        int range;
    } cases[] = {{{200, 200}, "自己", 16, enums::horizonRangeType::PLAYER},
                 {{201, 200}, "盟友", 18, enums::horizonRangeType::PLAYER},
                 {{202, 200}, "路人", 1, 0}};
    for (const auto& [tile, name, colour, range] : cases) {
        placed(tile.x, tile.y);
        const MapElement city = findPlayer(tile.x, tile.y);
        ASSERT_TRUE(city) << name;
        // A city without sight may have no range at all, which counts as 0 here.
        EXPECT_EQ(city->horizonRange.value_or(0), range) << name;
        const auto texts = shown(name);
        ASSERT_FALSE(texts.empty()) << name;
        EXPECT_EQ(texts[0]->fill, uiMod::getNewColorParams(colour)) << name;
    }
}

// An alliance's emblem stands 20 points higher on the name plate and at the second size; a banner, from id 100, at
// the plate's height and its own size.
TEST_F(PointElements, EmblemsStandHigherThanBanners) {
    report(R"({"PlayerData": [{"RoleGuid": "a", "X": 201, "Y": 200, "NickName": "甲", "FlagId": 5},
                              {"RoleGuid": "b", "X": 202, "Y": 200, "NickName": "乙", "FlagId": 101}]})");
    // A city can hold several flags of which some are hidden, so the first visible one is taken.
    // Null means that none is visible, and the assertion below stops the test before it is used.
    const auto flagOf = [](const MapElement& city) -> Shared<flagMod::FlagObject> {
        const auto flags = objectsUnder<flagMod::FlagObject>(city);
        for (const auto& flag : flags) {
            if (flag->isVisible) return flag;
        }
        return nullptr;
    };
    const auto emblem = flagOf(placed(201, 200));
    const auto banner = flagOf(placed(202, 200));
    ASSERT_TRUE(emblem && banner);
    EXPECT_DOUBLE_EQ(emblem->y, -20);
    EXPECT_DOUBLE_EQ(banner->y, 0);
    EXPECT_LT(emblem->xScale, 1);
    EXPECT_DOUBLE_EQ(banner->xScale, 1);
}

// The flag of a city's fall waves at seven tenths of its size.
TEST_F(PointElements, TheFlagOfAFallIsDrawnAtSevenTenths) {
    report(R"({"PlayerData": [{"RoleGuid": "a", "X": 201, "Y": 200, "MainBuildingLv": 1, "CityStatus": 1}]})");
    const auto city = placed(201, 200);
    ASSERT_TRUE(city);
    // Stays 0 if no matching picture is found, so a missing flag fails the test too.
    double scale = 0;
    for (const auto& image : objectsUnder<display::ImageObject>(city)) {
        if (!image->frame().name.starts_with("destroy_flag")) continue;
        scale = image->xScale;
        // The size on the element is the product of the scales on the way up, so it does not
        // matter whether the picture or a group around it is made smaller: 1 in a group of 0.7
        // gives 0.7. The walk stops before the city, whose own scale is left out. Both handles are
        // turned into Object to be comparable.
        for (auto group = image->parent(); group && Object(group) != Object(city); group = group->parent())
            scale *= group->xScale;
    }
    EXPECT_DOUBLE_EQ(scale, 0.7);
}

}  // namespace
