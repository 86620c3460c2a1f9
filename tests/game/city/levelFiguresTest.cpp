/*
 * Checks the figures behind the building screens: present values with their increases, level
 * tables, filled descriptions, guard unlocks and the plot page to open on. The fixture writes one
 * pair of levels for several building types, so the expected numbers differ by the column and the
 * buffs that a type takes. Within the lists of four resources, index 1 is iron, 2 wood, 3 food and
 * 4 mithril, with index 0 unused.
 */
#include "game/city/model/levelFigures.h"

#include <fmt/format.h>

#include "game/role/model/buffMod.h"
#include "tests/game/city/buffedFiguresTest.h"

namespace {

using namespace levelFigures;
using Texts = std::vector<std::string>;

class LevelFigures : public BuffedFiguresTest {
protected:
    /// Every type gets the same two levels.
    void SetUp() override {
        BuffedFiguresTest::SetUp();
        constexpr auto levels = R"([
            {"Output": [0, 100, 1500, 0, 0], "Capacity": [0, 1000, 2000, 3000, 4000], "FightPower": 7, "ProduceSpeedUp": 3,
             "SpecialCfg": {"ReduceSecondAdd": 2, "HelpLimitAdd": 1, "HurtDisciple": 100, "ReduceTime": 5}},
            {"Output": [0, 150, 1800, 0, 0], "Capacity": [0, 1100, 2200, 3300, 4400], "FightPower": 9, "ProduceSpeedUp": 6,
             "SpecialCfg": {"ReduceSecondAdd": 5, "HelpLimitAdd": 3, "HurtDisciple": 160}}])";
        table("TcBuildingLevel",
              fmt::format(R"({{"3": {0}, "4": {0}, "5": {0}, "9": {0}, "14": {0}, "15": {0}, "19": {0}}})", levels));
        clearBuffs();
    }

    static Texts effects(int type, int level) {
        Texts texts;
        for (const auto& row : nextLevelEffects(type, level).rows)
            texts.push_back(fmt::format("{}+{}", row.value, row.increase));
        return texts;
    }
};

TEST_F(LevelFigures, ThePresentFigureIsBuffedAndTheIncreaseIsNot) {
    buff(buffType::storeProtection, 5, 15);
    buff(buffType::hospitalCapacity, 7, 15);
    buff(buffType::ironOutput, 50, 10);
    buff(buffType::allOutput, 50, 5);
    buff(buffType::allStorage, 50, 20);

    // Protection applies its percentage first and its fixed part after: 2000 × 1.15 + 5 = 2305.
    // The rows run wood, food, iron, mithril, unlike the order in the level data.
    EXPECT_EQ(effects(14, 1), (Texts{"2305+200", "3455+300", "1155+100", "4605+400"}));
    // The hospital counts its fixed part too: 100 × 1.15 + 7 = 122.
    EXPECT_EQ(effects(15, 1), Texts{"122+60"});
    // Output and storage take percentages only: 100 × (1 + 0.10 + 0.05) = 115 and 1000 × 1.2 =
    // 1200, with the fixed 50s left out. Wood has no buff of its own here, so 1500 × 1.05 = 1575.
    EXPECT_EQ(effects(4, 1), (Texts{"115+50", "1200+100"}));
    EXPECT_EQ(effects(5, 1), (Texts{"1575+300", "2400+200"}));
    // The level's additions go on top of a base of 30 seconds and 5 helps, which also stands at
    // level 0.
    EXPECT_EQ(effects(9, 1), (Texts{"32+3", "6+2"}));
    EXPECT_EQ(effects(3, 1), Texts{});

    // Unbuilt, only the storehouse's increase is buffed; the top level gains nothing.
    EXPECT_EQ(effects(14, 0).front(), "0+2305");
    EXPECT_EQ(effects(15, 0), Texts{"0+100"});
    EXPECT_EQ(effects(9, 0), (Texts{"30+2", "5+1"}));
    EXPECT_EQ(effects(15, 2), Texts{"191+0"});
}

TEST_F(LevelFigures, TablesShowTheRawFiguresOfTheirType) {
    EXPECT_EQ(levelTable(14)->titles, (Texts{"等级", "木材", "粮食", "铁矿", "秘银", "战斗力"}));
    EXPECT_EQ(levelTable(14)->rows.back(), (Texts{"2", "2.2K", "3.3K", "1.1K", "4.4K", "9"}));
    EXPECT_EQ(levelTable(5)->rows.front(), (Texts{"1", "1.5K", "2K", "7"}));
    EXPECT_EQ(levelTable(9)->rows.front(), (Texts{"1", "32", "6", "7"}));
    // Read from the first row because the second level has no ReduceTime.
    EXPECT_EQ(levelTable(19)->rows.front().at(1), "5%");
    EXPECT_FALSE(levelTable(3));
}

TEST_F(LevelFigures, DescriptionsAreFilledFromTheLevel) {
    table("TcBuilding",
          R"([{"Description": "{output}"}, {}, {"Description": "{output} {capacity} {speed} {output}"}])");
    // Level 0 borrows the first level's figures, and each occurrence of a placeholder is filled.
    // The speed stays 3 at level 2, while output and capacity follow the level.
    EXPECT_EQ(description(3, 0), "100 1K 3 100");
    EXPECT_EQ(description(3, 2), "150 1.1K 3 150");
    // A type without figures to fill in keeps its placeholder as written.
    EXPECT_EQ(description(1, 1), "{output}");
}

TEST_F(LevelFigures, AHallUnlocksTheNextGuardOfItsClass) {
    table("TcDisciple", R"([{"Name": "a", "Job": 1, "UnlockLevel": 5}, {"Name": "b", "Job": 2, "UnlockLevel": 5},
                            {"Name": "c", "Job": 2, "UnlockLevel": 10}])");
    // The unlock level must lie strictly above the given one: at 4 the answer is b, at 5 it is c,
    // and at 10 nobody is left. Position 115 passes over a, whose Job is 1, while the unknown
    // position 999 falls back to that Job.
    EXPECT_EQ(nextUnlock(115, 4)->Name, "b");
    EXPECT_EQ(nextUnlock(115, 5)->Name, "c");
    EXPECT_EQ(nextUnlock(999, 0)->Name, "a");
    EXPECT_FALSE(nextUnlock(115, 10));
}

TEST_F(LevelFigures, TheConstructPanelOpensOnTheFirstTypeOfWhichThereAreTooFew) {
    const auto addTen = [](int type) {
        for (int i = 0; i < 10; ++i)
            runtime::data::TbResourceBuilding.push_back(std::make_shared<Building>(Building{.BuildingType = type}));
    };
    // With no plots the first page opens. Ten each of lumber yards and farms satisfy the first two
    // pages, and once all four types have ten it returns to page 1.
    EXPECT_EQ(initialPlotPage(), 1);
    addTen(buildingType::lumberYard);
    addTen(buildingType::farm);
    EXPECT_EQ(initialPlotPage(), 3);
    addTen(buildingType::ironMine);
    addTen(buildingType::mithrilMine);
    EXPECT_EQ(initialPlotPage(), 1);
}

}  // namespace
