#include <fmt/format.h>

#include "game/common/powerBreakdown.h"
#include "game/role/model/buffMod.h"
#include "tests/support/modelTest.h"

namespace {

/// A buff row as the breakdown lists it: its label, its buff type, and whether a fixed value is written with "+".
struct Row {
    const char* label;
    int type;
    bool hasPlus = false;
};

struct Listed {
    const char* title;
    std::vector<Row> rows;
};

// The three buff sections, row by row.
const Listed buffSections[] = {
    {"战斗增益", {{"出战队列", 21},         {"驻防部队上限", 105, true},
                  {"所有侍卫血量", 48},     {"所有侍卫攻击", 47},
                  {"力士攻击", 1},          {"力士攻城攻击", 57},
                  {"力士守城攻击", 90},     {"力士血量", 5},
                  {"力士攻城血量", 86},     {"力士守城血量", 53},
                  {"剑客攻击", 3},          {"剑客攻城攻击", 59},
                  {"剑客守城攻击", 92},     {"剑客血量", 7},
                  {"剑客攻城血量", 88},     {"剑客守城血量", 55},
                  {"毒师攻击", 4},          {"毒师攻城攻击", 60},
                  {"毒师守城攻击", 93},     {"毒师血量", 8},
                  {"毒师攻城血量", 89},     {"毒师守城血量", 56},
                  {"刺客攻击", 2},          {"刺客攻城攻击", 58},
                  {"刺客守城攻击", 91},     {"刺客血量", 6},
                  {"刺客攻城血量", 87},     {"刺客守城血量", 54},
                  {"侍卫命中", 9},          {"侍卫攻城命中", 94},
                  {"侍卫守城命中", 98},     {"力士命中", 63},
                  {"剑客命中", 65},         {"毒师命中", 66},
                  {"刺客命中", 64},         {"侍卫闪避", 10},
                  {"侍卫攻城闪避", 97},     {"侍卫守城闪避", 101},
                  {"力士闪避", 75},         {"剑客闪避", 77},
                  {"毒师闪避", 78},         {"刺客闪避", 76},
                  {"侍卫暴击", 11},         {"侍卫攻城暴击", 95},
                  {"侍卫守城暴击", 99},     {"力士暴击", 67},
                  {"剑客暴击", 69},         {"毒师暴击", 70},
                  {"刺客暴击", 68},         {"侍卫坚韧", 12},
                  {"侍卫攻城坚韧", 96},     {"侍卫守城坚韧", 100},
                  {"力士坚韧", 71},         {"剑客坚韧", 73},
                  {"毒师坚韧", 74},         {"刺客坚韧", 72},
                  {"攻城先手", 62},         {"除魔先手", 61},
                  {"侍卫招募速度", 34},     {"行军速度", 17},
                  {"攻城行军速度", 80},     {"减少敌军攻城速度", 52},
                  {"打魔教徒行军速度", 18}, {"驻防行军速度", 106},
                  {"侍卫秘境伤害", 103},    {"打魔教徒经验", 16},
                  {"霸道经验", 49},         {"武道经验", 40},
                  {"诅咒概率及效果", 108}}},
    {"资源增益",
     {{"仓库保护量", 33},
      {"木材产量", 23},
      {"粮食产量", 24},
      {"铁矿产量", 25},
      {"秘银产量", 26},
      {"所有资源产量", 43},
      {"所有资源库存", 44},
      {"侍卫负重", 15},
      {"资源采集速度", 46},
      {"减少被掠夺资源", 50},
      {"增加征收资源(概率触发)", 85}}},
    {"发展增益",
     {{"免费建筑时间(分钟)", 42},
      {"联盟帮助减少时间（秒）", 104, true},
      {"建筑建造速度", 32},
      {"秘籍研究速度", 38, true},
      {"医馆容量", 35, true},
      {"体力恢复速度", 39},
      {"减少治疗时间(概率触发)", 84}}},
};

class PowerBreakdownRows : public ModelTest {
protected:
    /// Every buff type from 1 to 110 has a design row of this value type, and the lord holds type + 0.25 of it
    /// as a percentage and the type itself as a fixed amount.
    void holdEveryBuff(int valueType) {
        std::string design = "[";
        for (int type = 1; type <= 110; ++type) {
            design += fmt::format(R"({}{{"BuffType": {}, "EffectProp": "buff{}", "AddValueType": {}}})",
                                  type == 1 ? "" : ",", type, type, valueType);
            runtime::tBuffCache[fmt::format("buff{}", type)].AddValue = {.fixed = double(type), .percent = type + 0.25};
        }
        table("TcRoleBuff", design + "]");
    }

    static void expectBuffSections(const std::function<std::string(const Row&)>& valueOf) {
        const auto sections = powerBreakdown::sections({});
        ASSERT_EQ(sections.size(), 6u);
        for (std::size_t index = 0; index < std::size(buffSections); ++index) {
            const auto& wanted = buffSections[index];
            const auto& shown = sections[index + 3];
            SCOPED_TRACE(wanted.title);
            EXPECT_EQ(shown.title, wanted.title);
            ASSERT_EQ(shown.lines.size(), wanted.rows.size());
            for (std::size_t row = 0; row < wanted.rows.size(); ++row) {
                EXPECT_EQ(shown.lines[row].label, wanted.rows[row].label) << row + 1;
                EXPECT_EQ(shown.lines[row].value, valueOf(wanted.rows[row])) << wanted.rows[row].label;
            }
        }
    }
};

TEST_F(PowerBreakdownRows, APercentageBuffReadsPlusItsPercent) {
    holdEveryBuff(2);
    expectBuffSections([](const Row& row) { return fmt::format("+{}.25%", row.type); });
}

TEST_F(PowerBreakdownRows, AFixedBuffReadsItsAmountWithAPlusOnlyInFourRows) {
    holdEveryBuff(1);
    expectBuffSections([](const Row& row) { return fmt::format("{}{}", row.hasPlus ? "+" : "", row.type); });
}

// A buff without a design row counts as a percentage, and one not held is nothing.
TEST_F(PowerBreakdownRows, ABuffWithoutItsRowReadsNoPercent) {
    table("TcRoleBuff", "[]");
    expectBuffSections([](const Row&) { return std::string("+0%"); });
}

TEST_F(PowerBreakdownRows, TheBattleStatisticsFollowTheCardInTheirOrder) {
    PlayerCard card;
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
        EXPECT_EQ(sections[2].lines[row].value, std::to_string(row + 1)) << statistics[row];
    }
}

}  // namespace
