#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/model/competeRules.h"
#include "game/activities/screens/competePopups.h"
#include "platform/engine.h"
#include "tests/support/requestTest.h"

namespace {

using namespace competeRules;
using namespace testing;
using CompetePopups = RequestTest;

/// The centres of every shown text or image of this name, top first.
std::vector<Point> centresOf(const std::string& name) {
    std::vector<Point> found;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) found.push_back(item.bounds.center());
    }
    std::ranges::sort(found, {}, &Point::y);
    return found;
}

void settle() {
    for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
}

// Each behaviour names its line by its own words and takes the points of its table row; the note under the list
// follows a line of either building behaviour.
TEST_F(CompetePopups, EveryBehaviourHasItsOwnLineAndTheBuildingNoteFollowsEither) {
    struct Case {
        std::map<std::string, std::string> behaviours;
        std::vector<std::pair<std::string, std::int64_t>> lines;
        bool note;
    };
    const Case cases[] = {
        {{{"101", "0"}}, {{"建筑建造获得1点战斗力", 1000}}, true},
        {{{"102", "0"}}, {{"建筑升级获得1点战斗力", 1000}}, true},
        {{{"408", "1,12"}}, {{"进攻击杀1个1阶侍卫", 2}, {"进攻击杀1个12阶侍卫", 185367}}, false},
        {{{"409", "1"}}, {{"防守击杀1个1阶侍卫", 1}}, false},
        {{{"201", "12"}}, {{"招募1个12阶侍卫", 46000}}, false},
        {{{"407", "1,49"}}, {{"击杀1个1级土匪", 5100}, {"击杀1个49级土匪", 79000}}, false},
        {{{"601", "0"}}, {{"获得1点秘籍战斗力", 170}}, false},
        // an attribute that no row of the behaviour has writes nothing
        {{{"201", "0"}, {"101", "1"}}, {}, false},
    };
    for (const auto& [behaviours, expected, note] : cases) {
        const auto lines = pointRuleLines(behaviours);
        std::vector<std::pair<std::string, std::int64_t>> got;
        for (const auto& line : lines) got.emplace_back(line.text, line.unitPoint);
        EXPECT_EQ(got, expected) << behaviours.begin()->first;
        EXPECT_EQ(needsBuildingNote(lines), note) << behaviours.begin()->first;
    }
    // Gathering lists the table's resource types in its order, the dearest last.
    const auto gathering = pointRuleLines({{"406", "6,5,4,3,2"}});
    ASSERT_EQ(gathering.size(), 5U);
    EXPECT_EQ(gathering.back().unitPoint, 18000);
    EXPECT_EQ(gathering.back().text, "采集1单位元宝");
}

// The point rules: a title, two column heads and lines 47 apart, the note only under the lines of buildings.
TEST_F(CompetePopups, PointRulesStandFortySevenApartUnderTheirHeads) {
    for (const bool buildings : {false, true}) {
        SCOPED_TRACE(buildings);
        const auto popup =
            competePopups::showPointRules(buildings ? std::map<std::string, std::string>{{"102", "0"}}
                                                    : std::map<std::string, std::string>{{"201", "1,2"}});
        settle();
        EXPECT_EQ(centresOf("积分获取").size(), 1U);
        EXPECT_EQ(centresOf("行为").size(), 1U);
        EXPECT_EQ(centresOf("积分").size(), 1U);
        EXPECT_EQ(centresOf("*农田,木材场,铁矿场,秘银场不计入积分").size(), buildings ? 1U : 0U);
        if (!buildings) {
            const auto first = centresOf("招募1个1阶侍卫");
            const auto second = centresOf("招募1个2阶侍卫");
            ASSERT_EQ(first.size(), 1U);
            ASSERT_EQ(second.size(), 1U);
            EXPECT_NEAR(second[0].y - first[0].y, 47, 0.5);
            // the points stand at the right of their lines
            ASSERT_EQ(centresOf("220").size(), 1U);
            EXPECT_NEAR(centresOf("220")[0].y, second[0].y, 0.5);
            EXPECT_GT(centresOf("220")[0].x, second[0].x);
        }
        display::remove(popup);
    }
}

// The ranking's heads, and the members' heads and title by the detail's kind.
TEST_F(CompetePopups, RankingsNameTheirColumnsAndTheMembersTitleFollowsTheKind) {
    const std::vector<CompeteRankRow> rows{{.Name = "燕归南", .Point = 7, .ShortName = "鹰"},
                                           {.Name = "柳如烟", .Point = 123456}};
    struct Case {
        std::function<Group()> open;
        std::vector<std::string> drawn;
        std::vector<std::string> notDrawn;
    };
    const Case cases[] = {
        {[&] { return competePopups::showRanking(rows, "武林争锋"); },
         {"武林争锋排名", "排名", "名称", "积分", "(鹰)燕归南"},
         {"名次", "积分贡献"}},
        {[&] { return competePopups::showMembers(rows, CompeteKind::competition); },
         {"成员积分排名", "名次", "名称", "积分贡献", "燕归南"},
         {"成员贡献排名", "(鹰)燕归南", "排名"}},
        {[&] { return competePopups::showMembers(rows, CompeteKind::target); },
         {"成员贡献排名", "名次", "积分贡献"},
         {"成员积分排名"}},
    };
    for (const auto& [open, drawn, notDrawn] : cases) {
        SCOPED_TRACE(drawn.front());
        const auto popup = open();
        const auto items = shown();
        for (const auto& text : drawn) EXPECT_THAT(items, Contains(text));
        for (const auto& text : notDrawn) EXPECT_THAT(items, Not(Contains(text)));
        // the points stand right-aligned on one edge
        std::map<std::string, double> rightEdges;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == "7" || item.name == "123456") rightEdges[item.name] = item.bounds.xMax;
        }
        ASSERT_EQ(rightEdges.size(), 2U);
        EXPECT_NEAR(rightEdges["7"], rightEdges["123456"], 1);
        display::remove(popup);
    }
}

// The awards of every rank range, one block under the other in the list's order, under the title.
TEST_F(CompetePopups, RankAwardBlocksStandInOrderUnderTheirTitle) {
    const auto entries = fromJson<std::vector<RankAwardEntry>>(
        R"([{"RankRange": [1], "Award": [[103, 0, 501], [103, 0, 502], [103, 0, 503], [103, 0, 504]]},
            {"RankRange": [2, 3], "Award": [[103, 0, 505]]}, {"RankRange": [4, 4], "Award": [[103, 0, 506]]}])");
    const auto popup = competePopups::showRankAwards(entries);
    settle();
    EXPECT_EQ(centresOf("排名奖励").size(), 1U);
    const auto first = centresOf("第1名");
    const auto second = centresOf("第2名-3名");
    const auto third = centresOf("第4名");
    ASSERT_EQ(first.size(), 1U);
    ASSERT_EQ(second.size(), 1U);
    ASSERT_EQ(third.size(), 1U);
    // the first block holds two rows of awards, the second one row
    ASSERT_EQ(centresOf("504").size(), 1U);
    EXPECT_GT(second[0].y, centresOf("504")[0].y);
    EXPECT_GT(third[0].y, second[0].y);
    EXPECT_NEAR(third[0].y - second[0].y, second[0].y - first[0].y - 180, 0.5);
    display::remove(popup);
}

// One award's details: the title, its name and its count.
TEST_F(CompetePopups, AnAwardsDetailShowsItsCount) {
    competePopups::showItemDetail({.Type = enums::goodsType::GAME_GOLD, .Id = 0, .Count = 5});
    const auto items = shown();
    EXPECT_THAT(items, Contains("道具详情"));
    EXPECT_THAT(items, Contains("数量 : 5"));
}

}  // namespace
