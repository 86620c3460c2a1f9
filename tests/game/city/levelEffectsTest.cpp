/*
 * Checks the texts of the next level's effects for food and mithril plots, the drill hall and a
 * recruit hall. The fixture gives these four types the same two levels and clears the buffs; each
 * test adds the buffs it needs and compares label, present value and increase joined into one
 * string.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "game/city/model/levelFigures.h"
#include "game/role/model/buffMod.h"
#include "tests/game/city/buffedFiguresTest.h"

namespace {

using namespace levelFigures;
using Texts = std::vector<std::string>;

class LevelEffects : public BuffedFiguresTest {
protected:
    void SetUp() override {
        BuffedFiguresTest::SetUp();
        constexpr auto levels = R"([
            {"Output": [0, 0, 0, 1000, 2000], "Capacity": [0, 0, 0, 3000, 4000],
             "SpecialCfg": {"Leadership": 40, "ProduceLimit": 100}},
            {"Output": [0, 0, 0, 1500, 2600], "Capacity": [0, 0, 0, 3300, 4400],
             "SpecialCfg": {"Leadership": 55, "ProduceLimit": 130}}])";
        // Doubled braces come out as single ones, and {0} puts the same levels under each type.
        // The braces inside the levels need no doubling, as they arrive as an argument.
        table("TcBuildingLevel", fmt::format(R"({{"6": {0}, "7": {0}, "11": {0}, "12": {0}}})", levels));
        clearBuffs();
    }

    static Texts effects(int type, int level) {
        Texts texts;
        for (const auto& row : nextLevelEffects(type, level).rows) {
            texts.push_back(fmt::format("{}{}+{}", row.label, row.value, row.increase));
        }
        return texts;
    }
};

// Food takes buff 24 and mithril buff 26, each with buff 43, without their fixed parts; the store takes buff 44.
TEST_F(LevelEffects, EachPlotTakesItsOwnOutputBuff) {
    buff(24, 500, 10);
    buff(26, 500, 30);
    buff(25, 0, 90);
    buff(23, 0, 90);
    buff(43, 500, 5);
    buff(44, 500, 50);
    // The percentages are added, not multiplied: 1000 × (1 + 0.10 + 0.05) = 1150, where
    // multiplying would give 1155. The store gives 3000 × 1.5 = 4500. The increases, 1500 - 1000
    // and 3300 - 3000, stay unbuffed.
    EXPECT_EQ(effects(6, 1), (Texts{"每小时产量: 1150+500", "容量: 4500+300"}));
    EXPECT_EQ(effects(7, 1), (Texts{"每小时产量: 2700+600", "容量: 6000+400"}));
    EXPECT_EQ(nextLevelEffects(6, 1).heading, "详情");
    EXPECT_EQ(effects(6, 0), (Texts{"每小时产量: 0+1000", "容量: 0+3000"}));
}

TEST_F(LevelEffects, TheDrillHallLeadsAndARecruitHallTakesMore) {
    EXPECT_EQ(nextLevelEffects(11, 1).heading, "统率");
    // The row has no label, so the text starts with the figure; 55 - 40 = 15 is the increase.
    EXPECT_EQ(effects(11, 1), Texts{"40+15"});
    EXPECT_EQ(effects(11, 0), Texts{"0+40"});
    EXPECT_EQ(nextLevelEffects(12, 1).heading, "详情");
    EXPECT_EQ(effects(12, 1), Texts{"招募上限 : 100+30"});
}

}  // namespace
