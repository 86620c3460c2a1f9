/*
 * Checks how skill rows are sorted into a tree and their points summed, how skill, research and
 * building requirements are judged, and where connector lines start. Table rows and runtime
 * records are set up before the calls that depend on them.
 */
#include "game/common/treeDrawing.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/techRecords.h"
#include "tests/support/modelTest.h"

namespace {

using namespace roleSkillMod;
using Trees = ModelTest;

TEST_F(Trees, PointsAreCountedOverTheRowsThatAreDrawn) {
    table("TcRoleSkill",
          R"([{"SkillId": 1, "MainType": 1, "TreeLevel": 2}, {"SkillId": 2, "MainType": 1, "TreeLevel": 1},
        {"SkillId": 3, "MainType": 1, "TreeLevel": 1}, {"SkillId": 4, "MainType": 1, "TreeLevel": 4},
        {"SkillId": 5, "MainType": 2, "TreeLevel": 3}])");
    // The rows stop at the first missing tree level: skill 4 on level 4 is left out because level
    // 3 is empty. The sum is therefore 4 for skill 1 plus 3 for skill 2.
    const auto tree = sortMainTypeSkill(getRoleTypeSkill(1));
    ASSERT_EQ(tree.size(), 2U);
    EXPECT_EQ(tree[0].size(), 2U);
    for (const int id : {1, 2, 4, 5}) updateSkillLevel(id, 3);
    updateSkillLevel(1, 4);
    EXPECT_EQ(getTypeSkillPoint(tree), 7);
    resetAllRoleSkill();
    EXPECT_EQ(getTypeSkillPoint(tree), 0);

    table("TcRoleUpgrade", R"([{"Level": 1, "SkillPointLimit": 10}])");
    role = {.RoleLevel = 1, .UseSkillPoint = 12};
    // With 12 points used against a limit of 10 the remainder is held at 0, not -2.
    EXPECT_EQ(getRoleSkillPoint(), 0);
    EXPECT_EQ(getRoleSkillPoint(SkillPoints::total), 10);
}

TEST_F(Trees, TalentsNeedOneGroupAndResearchAll) {
    // Each group pairs ids with levels. The first fails on skill 2, yet its met skill 1 is still
    // listed.
    const std::vector<RequirementGroup> groups{{{1, 2, 4}, {2, 1, 0}}, {{3}, {3}}};
    runtime::tbRoleSkill = {{1, 2}, {3, 3}};
    EXPECT_TRUE(chkPreSkillLv(groups).isMet);
    EXPECT_EQ(chkPreSkillLv(groups).metIds, (std::vector{1, 3}));
    EXPECT_FALSE(chkPreSkillLv({}).isMet);

    load(runtime::data::TbTechLevel, R"([{"TechId": 1, "TechLevel": 2}, {"TechId": 3, "TechLevel": 3}])");
    EXPECT_FALSE(chkPreTechLv(groups));
    EXPECT_TRUE(chkPreTechLv({groups[1]}));
    EXPECT_TRUE(chkTechBuildingLv({}));
    EXPECT_FALSE(chkTechBuildingLv(1));
}

TEST_F(Trees, ConnectorsRunFromUnderTheParentToAboveTheChild) {
    const auto starts = [](Link link) {
        std::vector<std::pair<double, double>> points;
        const auto group = createInterconnectByLinkType({}, {100, 200}, {300, 400}, link);
        for (const auto& line : group->children()) points.emplace_back(line->x, line->y);
        return points;
    };
    using Points = std::vector<std::pair<double, double>>;
    EXPECT_EQ(starts(Link::straight), (Points{{100, 255}}));
    EXPECT_EQ(starts(Link::acrossThenDown), (Points{{100, 255}, {300, 255}}));
    // The second line starts at 350, which is 50 above the child's 400.
    EXPECT_EQ(starts(Link::downThenAcross), (Points{{100, 255}, {99, 350}}));
}

}  // namespace
