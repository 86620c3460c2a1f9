/*
 * Compares the power breakdown's text with a table of expected rows. The breakdown has six
 * sections: three checked against a player's card, then three of buffs. The buff tests first set
 * the design table, and in two of them the held amounts, then pass a function that says how each
 * row's value should read.
 */
#include <fmt/format.h>

#include "game/common/powerBreakdown.h"
#include "game/role/model/buffMod.h"
#include "tests/game/common/powerBreakdownRows.h"
#include "tests/support/modelTest.h"

namespace {

using powerBreakdownRows::buffSections;
using powerBreakdownRows::Row;

class PowerBreakdownRows : public ModelTest {
protected:
    /// Every buff type from 1 to 110 has a design row of this value type, and the lord holds type + 0.25 of it
    /// as a percentage and the type itself as a fixed amount.
    void holdEveryBuff(int valueType) {
        std::string design = "[";
        for (int type = 1; type <= 110; ++type) {
            // The comma goes before each row but the first, which keeps the JSON valid. The
            // property name, such as buff7, is also the key under which the amount is held below.
            design += fmt::format(R"({}{{"BuffType": {}, "EffectProp": "buff{}", "AddValueType": {}}})",
                                  type == 1 ? "" : ",", type, type, valueType);
            // Type 7 holds 7 fixed and 7.25 percent, so a row that picks the wrong kind or the
            // wrong type shows a different text. A quarter is exact in binary, so no rounding
            // creeps into the percentage.
            runtime::tBuffCache[fmt::format("buff{}", type)].AddValue = {.fixed = double(type), .percent = type + 0.25};
        }
        table("TcRoleBuff", design + "]");
    }

    // The design table must be loaded before this call, since the sections are built here. A
    // failed assertion leaves only this helper, not the test that called it.
    static void expectBuffSections(const std::function<std::string(const Row&)>& valueOf) {
        const auto sections = powerBreakdown::sections({});
        ASSERT_EQ(sections.size(), 6u);
        for (std::size_t index = 0; index < std::size(buffSections); ++index) {
            const auto& wanted = buffSections[index];
            // The first three sections are not buffs, so expected section 0 is compared with shown
            // section 3.
            const auto& shown = sections[index + 3];
            SCOPED_TRACE(wanted.title);
            EXPECT_EQ(shown.title, wanted.title);
            // The loop below indexes both lists by the same row, so their lengths must agree
            // first.
            ASSERT_EQ(shown.lines.size(), wanted.rows.size());
            for (std::size_t row = 0; row < wanted.rows.size(); ++row) {
                EXPECT_EQ(shown.lines[row].label, wanted.rows[row].label) << row + 1;
                EXPECT_EQ(shown.lines[row].value, valueOf(wanted.rows[row])) << wanted.rows[row].label;
            }
        }
    }
};

TEST_F(PowerBreakdownRows, APercentageBuffReadsPlusItsPercent) {
    // Value type 2 selects the percentage: type 7 must read +7.25%.
    holdEveryBuff(2);
    expectBuffSections([](const Row& row) { return fmt::format("+{}.25%", row.type); });
}

TEST_F(PowerBreakdownRows, AFixedBuffReadsItsAmountWithAPlusOnlyInFourRows) {
    // Value type 1 selects the fixed amount: type 7 reads 7, or +7 where the expected row asks for
    // a plus.
    holdEveryBuff(1);
    expectBuffSections([](const Row& row) { return fmt::format("{}{}", row.hasPlus ? "+" : "", row.type); });
}

// A buff without a design row counts as a percentage, and one not held is nothing.
TEST_F(PowerBreakdownRows, ABuffWithoutItsRowReadsNoPercent) {
    // No amounts are set here, so this relies on the buff cache holding none when the test starts.
    table("TcRoleBuff", "[]");
    expectBuffSections([](const Row&) { return std::string("+0%"); });
}

TEST_F(PowerBreakdownRows, TheBattleStatisticsFollowTheCardInTheirOrder) {
    PlayerCard card;
    // The ten counts run from 1 to 10 in the order of the rows, so two swapped fields would show
    // as wrong numbers.
    card.WinCount = 1;
    card.LoseCount = 2;
    card.AtkWinCount = 3;
    card.AtkLoseCount = 4;
    card.DefWinCount = 5;
    card.KillDiscipleCount = 6;
    card.ProduceDiscipleCount = 7;
    card.DeadDiscipleCount = 8;
    card.CureDiscipleCount = 9;
    card.SpyCount = 10;
    table("TcRoleBuff", "[]");
    const auto sections = powerBreakdown::sections(card);
    ASSERT_EQ(sections.size(), 6u);
    const char* titles[] = {"战力组成", "统率组成", "战斗状态"};
    for (int index = 0; index < 3; ++index) EXPECT_EQ(sections[index].title, titles[index]);
    const char* power[] = {"总战力",     "城主战斗力",     "侍卫战斗力", "建筑战斗力",
                           "秘籍战斗力", "侍卫绝学战斗力", "灵兽战斗力"};
    // For this section and the next only the labels and their order are checked, not the values.
    ASSERT_EQ(sections[0].lines.size(), std::size(power));
    for (std::size_t row = 0; row < std::size(power); ++row) EXPECT_EQ(sections[0].lines[row].label, power[row]);
    const char* leadership[] = {"总统率", "城主等级", "演武场", "天道", "武道", "霸道"};
    ASSERT_EQ(sections[1].lines.size(), std::size(leadership));
    for (std::size_t row = 0; row < std::size(leadership); ++row) {
        EXPECT_EQ(sections[1].lines[row].label, leadership[row]);
    }
    const char* statistics[] = {"战斗胜利",     "战斗失败",     "进攻胜利",     "进攻失败",     "防御胜利",
                                "击杀侍卫数量", "招募侍卫数量", "侍卫阵亡数量", "侍卫治疗数量", "侦察次数"};
    ASSERT_EQ(sections[2].lines.size(), std::size(statistics));
    for (std::size_t row = 0; row < std::size(statistics); ++row) {
        EXPECT_EQ(sections[2].lines[row].label, statistics[row]);
        // Row 0 must read 1, the wins, and row 4 must read 5, the defence wins.
        EXPECT_EQ(sections[2].lines[row].value, std::to_string(row + 1)) << statistics[row];
    }
}

}  // namespace
