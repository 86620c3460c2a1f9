/*
 * Pins down the helpers shared by the trees of talents and research: connector geometry and
 * colour, the layered icon, parent lookup, stored levels, points and requirements. The drawing
 * tests read the created display objects back as plain values. The others fill the tables and
 * runtime records first and then query them, so each expectation depends on the data loaded just
 * above it.
 */
#include <gmock/gmock.h>

#include "game/common/treeDrawing.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/techRecords.h"
#include "platform/shapes.h"
#include "tests/support/modelTest.h"

namespace {

using namespace roleSkillMod;
using TreeHelperPins = ModelTest;

// Holds colour and width beside the end points, so that one comparison covers the whole look of a
// line.
struct Segment {
    Point from;
    Point to;
    Color colour;
    double width = 0;
    bool operator==(const Segment&) const = default;
};

// Turns each line of a connector into its start, end, colour and width, in drawing order. The
// parent group is left empty because only the children of the returned group are read.
std::vector<Segment> segments(Point father, Point child, Link link, bool isGray = false) {
    std::vector<Segment> found;
    for (const auto& object : createInterconnectByLinkType({}, father, child, link, isGray)->children()) {
        const auto line = object.as<display::LineObject>();
        EXPECT_TRUE(line);
        // The failure is already recorded, and skipping the object avoids dereferencing an empty
        // line.
        if (!line) continue;
        // A line's box reaches half its width beyond both ends; its start is its position.
        const Bounds box = *line->localBounds();
        const double half = line->strokeWidth / 2;
        // The start is at local 0, so if the box's low side without its margin is 0, the line runs
        // towards the high side; otherwise the low side is the far end. From 300 to 99 with width
        // 2 the box starts at -202, which gives -201 and an end at 99. The exact test for 0 works
        // because the coordinates and half width are whole numbers.
        const double toX = box.xMin + half == 0 ? box.xMax - half : box.xMin + half;
        const double toY = box.yMin + half == 0 ? box.yMax - half : box.yMin + half;
        found.push_back({line->position(), line->position() + Point{toX, toY}, line->stroke, line->strokeWidth});
    }
    return found;
}

constexpr Color gold = Color::rgb(209, 164, 77);
constexpr Color grey = Color::rgb(150, 150, 150);

// Coordinates are compared exactly here. The level piece overshoots the corner by one unit, half
// the line's width of two, so that the two strokes leave no notch there.
TEST_F(TreeHelperPins, ConnectorsAreGoldLinesTwoWideClosingTheirCorners) {
    using Segments = std::vector<Segment>;
    EXPECT_EQ(segments({100, 200}, {300, 400}, Link::straight), (Segments{{{100, 255}, {300, 350}, gold, 2}}));
    EXPECT_EQ(segments({100, 200}, {300, 400}, Link::acrossThenDown),
              (Segments{{{100, 255}, {301, 255}, gold, 2}, {{300, 255}, {300, 350}, gold, 2}}));
    EXPECT_EQ(segments({100, 200}, {300, 400}, Link::downThenAcross),
              (Segments{{{100, 255}, {100, 350}, gold, 2}, {{99, 350}, {300, 350}, gold, 2}}));
    // A child to the left turns the closing overlap round.
    EXPECT_EQ(segments({300, 200}, {100, 400}, Link::acrossThenDown),
              (Segments{{{300, 255}, {99, 255}, gold, 2}, {{100, 255}, {100, 350}, gold, 2}}));
    EXPECT_EQ(segments({300, 200}, {100, 400}, Link::downThenAcross),
              (Segments{{{300, 255}, {300, 350}, gold, 2}, {{301, 350}, {100, 350}, gold, 2}}));
    // Straight below the parent counts as the right.
    EXPECT_EQ(segments({100, 200}, {100, 400}, Link::acrossThenDown),
              (Segments{{{100, 255}, {101, 255}, gold, 2}, {{100, 255}, {100, 350}, gold, 2}}));
    // Grey changes the colour of both pieces and nothing in their geometry.
    EXPECT_EQ(segments({100, 200}, {300, 400}, Link::downThenAcross, true),
              (Segments{{{100, 255}, {100, 350}, grey, 2}, {{99, 350}, {300, 350}, grey, 2}}));
}

// Children are drawn in order, so the frame has to come first for the icon to lie on top of it.
TEST_F(TreeHelperPins, TheRoundIconLiesOnItsFrame) {
    const auto icon = createSkillTechIcon({}, "assets/unpack/icon/roleBuff/role_buff3.png");
    ASSERT_EQ(icon->numChildren(), 2);
    EXPECT_THAT(icon->children()[0].as<display::ImageObject>()->frame().name,
                testing::EndsWith("frame/box_round_bg.png"));
    EXPECT_THAT(icon->children()[1].as<display::ImageObject>()->frame().name,
                testing::EndsWith("roleBuff/role_buff3.png"));
}

// Id 7 appears twice, and the earlier node wins with both its position and its grey flag. Id 9 is
// not among the nodes and gives nothing.
TEST_F(TreeHelperPins, AParentIsTheFirstDrawnNodeOfItsId) {
    const std::vector<DrawnNode> nodes{{4, {10, 20}, false}, {7, {30, 40}, true}, {7, {50, 60}, false}};
    const auto father = findFatherPos(7, nodes);
    ASSERT_TRUE(father);
    EXPECT_EQ(father->position, (Point{30, 40}));
    EXPECT_TRUE(father->isGray);
    EXPECT_FALSE(findFatherPos(9, nodes));
}

// An unlearned talent reads as 0. The first update creates its record and the second overwrites
// it, so the record count stays at one.
TEST_F(TreeHelperPins, ALevelIsKeptInOneRecordPerTalent) {
    EXPECT_EQ(getSkillLevel(5), 0);
    updateSkillLevel(5, 3);
    EXPECT_EQ(getSkillLevel(5), 3);
    updateSkillLevel(5, 4);
    EXPECT_EQ(getSkillLevel(5), 4);
    EXPECT_EQ(runtime::tbRoleSkill.size(), 1U);
}

// The comparison includes the limit itself: 10 of 10 is enough, 9 of 10 is not.
TEST_F(TreeHelperPins, PointsNeededAreMetAtTheirOwnNumber) {
    EXPECT_TRUE(chkTypeSkillPoint(10, 10));
    EXPECT_TRUE(chkTypeSkillPoint(11, 10));
    EXPECT_FALSE(chkTypeSkillPoint(9, 10));
}

// Level 2 owns 10 points in total, not 4 + 10, so 3 spent leave 7. The total ignores what was
// spent.
TEST_F(TreeHelperPins, FreePointsAreTheLevelsTotalLessThoseSpent) {
    table("TcRoleUpgrade", R"([{"Level": 1, "SkillPointLimit": 4}, {"Level": 2, "SkillPointLimit": 10}])");
    role = {.RoleLevel = 2, .UseSkillPoint = 3};
    EXPECT_EQ(getRoleSkillPoint(), 7);
    EXPECT_EQ(getRoleSkillPoint(SkillPoints::total), 10);
    role.UseSkillPoint = 10;
    EXPECT_EQ(getRoleSkillPoint(), 0);
    // A level with no row owns no points.
    role = {.RoleLevel = 3, .UseSkillPoint = 0};
    EXPECT_EQ(getRoleSkillPoint(), 0);
    EXPECT_EQ(getRoleSkillPoint(SkillPoints::total), 0);
}

// A missing minimum is 0, so the talent is always met; a level at its minimum meets it.
TEST_F(TreeHelperPins, ATalentsRequirementsReadMissingMinimumsAsNone) {
    // Talent 1 stands exactly at its minimum of 3; talents 2 and 6 have no entry in the shorter
    // list and pass with level 0.
    runtime::tbRoleSkill = {{1, 3}};
    const auto shortList = chkPreSkillLv({{{1, 2, 6}, {3}}});
    EXPECT_TRUE(shortList.isMet);
    EXPECT_EQ(shortList.metIds, (std::vector{1, 2, 6}));
    // Talent 1 has 3 of the 4 levels it needs, and talent 2 has 0 of the 1 in the second group, so
    // neither group holds. Talent 2 does meet its own minimum of 0 in the first group, yet no id
    // is listed.
    const auto unmetFirst = chkPreSkillLv({{{1, 2}, {4, 0}}, {{2}, {1}}});
    EXPECT_FALSE(unmetFirst.isMet);
    EXPECT_TRUE(unmetFirst.metIds.empty());
}

// Research 1 is at level 2, so a minimum of 2 is met and 3 is not. The last check has one met
// group and one unmet group and fails, so for research a single met group is not enough.
TEST_F(TreeHelperPins, ResearchRequirementsAndTheHallsLevel) {
    load(runtime::data::TbTechLevel, R"([{"TechId": 1, "TechLevel": 2}])");
    EXPECT_EQ(getTechLevel(1), 2);
    EXPECT_EQ(getTechLevel(2), 0);
    EXPECT_TRUE(chkPreTechLv({}));
    EXPECT_TRUE(chkPreTechLv({{{1}, {2}}}));
    EXPECT_FALSE(chkPreTechLv({{{1}, {3}}}));
    EXPECT_FALSE(chkPreTechLv({{{1}, {1}}, {{2}, {1}}}));

    // The two buildings differ in level to show which one counts: 5 passes and 6 fails, so the
    // level comes from position 107 and not from the 9 at position 106. No required level always
    // passes.
    load(runtime::data::TbHomeBuilding, R"([{"Position": 106, "Level": 9}, {"Position": 107, "Level": 5}])");
    EXPECT_TRUE(chkTechBuildingLv(std::nullopt));
    EXPECT_TRUE(chkTechBuildingLv(5));
    EXPECT_FALSE(chkTechBuildingLv(6));
}

// Levels count from 1 while the rows have no level of their own, so level 1 is the first row by
// position. Level 0 and level 3 fall outside the two rows and give nothing.
TEST_F(TreeHelperPins, AResearchLevelRowExistsFromOneToTheLast) {
    table("TcTechLevel", R"({"4": [{"UpgradeSecond": 1}, {"UpgradeSecond": 2}]})");
    EXPECT_FALSE(getTcTechLevel(4, 0));
    ASSERT_TRUE(getTcTechLevel(4, 1));
    EXPECT_EQ(getTcTechLevel(4, 1)->UpgradeSecond, 1);
    ASSERT_TRUE(getTcTechLevel(4, 2));
    EXPECT_EQ(getTcTechLevel(4, 2)->UpgradeSecond, 2);
    EXPECT_FALSE(getTcTechLevel(4, 3));
}

// Id 3 occurs in both trees. The lookup by id alone returns the first row in table order, and the
// list of a tree keeps table order too, giving 3 before 2 without sorting.
TEST_F(TreeHelperPins, ATalentIsFoundByItsIdInItsTree) {
    table("TcRoleSkill", R"([{"SkillId": 3, "MainType": 2, "Name": "甲"}, {"SkillId": 1, "MainType": 1},
        {"SkillId": 3, "MainType": 1, "Name": "乙"}, {"SkillId": 2, "MainType": 2}])");
    ASSERT_TRUE(getSingleSkillCfg(3));
    EXPECT_EQ(getSingleSkillCfg(3)->Name, "甲");
    EXPECT_FALSE(getSingleSkillCfg(9));
    std::vector<int> defence;
    for (const auto& row : getRoleTypeSkill(2)) defence.push_back(row->SkillId);
    EXPECT_EQ(defence, (std::vector{3, 2}));
}

}  // namespace
