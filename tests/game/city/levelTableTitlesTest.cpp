/*
 * Pins down which columns and labels each building type gets. One level with distinct figures is
 * written under every tested type that should have data, so a table's first row reveals which
 * field each column reads. The two tests cover the two outputs built from that data: the full
 * level table and the section on the next level.
 */
#include <fmt/format.h>

#include "game/city/model/levelFigures.h"
#include "tests/game/city/buffedFiguresTest.h"

namespace {

using namespace levelFigures;
using Texts = std::vector<std::string>;

/// Every type gets one level whose figures all differ, so that a column that reads the wrong one shows.
class CityLevelTableColumns : public BuffedFiguresTest {
protected:
    void SetUp() override {
        BuffedFiguresTest::SetUp();
        constexpr auto level = R"([
            {"Output": [11, 12, 13, 14, 15], "Capacity": [21, 22, 23, 24, 25], "FightPower": 7, "LvDesc": "desc",
             "SpecialCfg": {"ReduceSecondAdd": 2, "HelpLimitAdd": 1, "HurtDisciple": 100, "ReduceTime": 5,
                            "Leadership": 40, "ProduceLimit": 60, "Durable": 800, "WatchRange": 9}}])";
        std::string types;
        for (const int type : {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 14, 15, 16, 17, 18, 19})
            types += fmt::format(R"({}"{}": {})", types.empty() ? "" : ", ", type, level);
        table("TcBuildingLevel", "{" + types + "}");
        clearBuffs();
    }
};

// The four plots read the same lists at different indexes: type 4 takes index 1 (12 and 22), type
// 5 index 2, type 6 index 3 and type 7 index 4. The storehouse shows wood, food, iron and mithril,
// so its row reads 23, 24, 22, 25 and not the list's own order.
TEST_F(CityLevelTableColumns, EachTypeHasItsColumnsAndTheirFigures) {
    const struct {
        int type;
        Texts titles;
        Texts firstRow;
    } cases[] = {
        {1, {"等级", "解锁效果", "战斗力"}, {"1", "desc", "7"}},
        {2, {"等级", "战斗力"}, {"1", "7"}},
        {4, {"等级", "产量/小时", "容量", "战斗力"}, {"1", "12", "22", "7"}},
        {5, {"等级", "产量/小时", "容量", "战斗力"}, {"1", "13", "23", "7"}},
        {6, {"等级", "产量/小时", "容量", "战斗力"}, {"1", "14", "24", "7"}},
        {7, {"等级", "产量/小时", "容量", "战斗力"}, {"1", "15", "25", "7"}},
        {11, {"等级", "统率", "战斗力"}, {"1", "40", "7"}},
        {12, {"等级", "招募上限", "效果", "战斗力"}, {"1", "60", "desc", "7"}},
        {16, {"等级", "招募上限", "效果", "战斗力"}, {"1", "60", "desc", "7"}},
        {17, {"等级", "招募上限", "效果", "战斗力"}, {"1", "60", "desc", "7"}},
        {18, {"等级", "招募上限", "效果", "战斗力"}, {"1", "60", "desc", "7"}},
        {14, {"等级", "木材", "粮食", "铁矿", "秘银", "战斗力"}, {"1", "23", "24", "22", "25", "7"}},
        {15, {"等级", "容量", "战斗力"}, {"1", "100", "7"}},
        // The test settings give the alliance hall a base of 30 seconds and 5 helps.
        {9, {"等级", "帮助时间(秒)", "帮助次数", "战斗力"}, {"1", "32", "6", "7"}},
        {19, {"等级", "哨塔建造加速", "耐久", "可视半径(里)", "战斗力"}, {"1", "5%", "800", "9", "7"}},
    };
    for (const auto& [type, titles, firstRow] : cases) {
        const auto table = levelTable(type);
        // Must stop the test on failure, because the result is dereferenced next; the row count is
        // asserted for the same reason before front() is used.
        ASSERT_TRUE(table) << type;
        EXPECT_EQ(table->titles, titles) << type;
        ASSERT_EQ(table->rows.size(), 1U) << type;
        EXPECT_EQ(table->rows.front(), firstRow) << type;
    }
    // Type 3 has level data and still gets no table, while 8, 10 and 13 have no level data here.
    for (const int described : {3, 8, 10, 13}) EXPECT_FALSE(levelTable(described)) << described;
}

TEST_F(CityLevelTableColumns, TheNextLevelSectionHasTheLabelsOfItsType) {
    const auto labels = [](int type) {
        // Level 1 is the only and therefore the top level, yet the rows and their labels are still
        // produced.
        const auto effects = nextLevelEffects(type, 1);
        Texts texts{effects.heading};
        for (const auto& row : effects.rows) texts.push_back(row.label);
        return texts;
    };
    EXPECT_EQ(labels(9), (Texts{"详情", "帮助时间(秒): ", "帮助次数: "}));
    EXPECT_EQ(labels(5), (Texts{"详情", "每小时产量: ", "容量: "}));
    EXPECT_EQ(labels(12), (Texts{"详情", "招募上限 : "}));
    // Where the heading already names the figure, the row's label is empty. The storehouse has
    // four such rows, one for each resource.
    EXPECT_EQ(labels(11), (Texts{"统率", ""}));
    EXPECT_EQ(labels(15), (Texts{"容量", ""}));
    EXPECT_EQ(labels(14), (Texts{"保护量", "", "", "", ""}));
    // Types 1, 2 and 19 do have a level table, so a table does not imply a section on the next
    // level.
    for (const int none : {1, 2, 3, 19}) EXPECT_TRUE(nextLevelEffects(none, 1).rows.empty()) << none;
}

}  // namespace
