#include "game/common/powerBreakdown.h"

#include <fmt/format.h>

#include "game/common/valueItems.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/buffRecords.h"
#include "game/rules/goodsRecords.h"
#include "tests/support/modelTest.h"

namespace {

using DialogRules = ModelTest;

TEST_F(DialogRules, CheapValueItemsAreListedOnlyWhileOwned) {
    using enum valueItems::State;
    table("TcItemNumeric", R"([{"ItemId": 1, "Type": 203, "Price": 4}, {"ItemId": 2, "Type": 203, "Price": 15},
        {"ItemId": 3, "Type": 203, "Price": 20}, {"ItemId": 4, "Type": 203, "Price": 60},
        {"ItemId": 5, "Type": 203, "Price": 60}, {"ItemId": 6, "Type": 204, "Price": 15}])");
    load(runtime::data::TbItem, R"([{"ItemType": 7, "ItemId": 5, "Count": 1}])");

    std::map<int, valueItems::State> states;
    for (const auto& item : valueItems::listed(3))
        states[item.ItemId] = valueItems::stateOf(item, valueItems::ownedCount(item));
    EXPECT_EQ(states, (std::map<int, valueItems::State>{{2, buyable}, {3, unavailable}, {5, usable}}));
}

// Unowned, an item is listed from a price of 15 on, but for 60; only the four shop prices can be bought.
TEST_F(DialogRules, AnUnownedValueItemIsListedAndSoldByItsPrice) {
    using enum valueItems::State;
    struct Case {
        int price;
        std::optional<valueItems::State> unowned;  // absent: not listed
    };
    const Case cases[]{{4, {}},           {14, {}},        {15, buyable},      {16, unavailable},
                       {59, unavailable}, {60, {}},        {61, unavailable},  {120, buyable},
                       {400, buyable},    {1980, buyable}, {1981, unavailable}};
    std::string rows = "[";
    for (const Case& c : cases) {
        rows += fmt::format(R"({}{{"ItemId": {}, "Type": 204, "Price": {}}})", rows.size() > 1 ? "," : "", c.price,
                            c.price);
    }
    table("TcItemNumeric", rows + "]");
    std::map<int, valueItems::State> states;
    for (const auto& item : valueItems::listed(4))
        states[item.ItemId] = valueItems::stateOf(item, valueItems::ownedCount(item));
    std::map<int, valueItems::State> expected;
    for (const Case& c : cases) {
        if (c.unowned) expected[c.price] = *c.unowned;
    }
    EXPECT_EQ(states, expected);
    // Owned, every one of them is listed and usable.
    std::string bag = "[";
    for (const Case& c : cases) {
        bag += fmt::format(R"({}{{"ItemType": 7, "ItemId": {}, "Count": 1}})", bag.size() > 1 ? "," : "", c.price);
    }
    load(runtime::data::TbItem, bag + "]");
    states.clear();
    for (const auto& item : valueItems::listed(4))
        states[item.ItemId] = valueItems::stateOf(item, valueItems::ownedCount(item));
    EXPECT_EQ(states.size(), std::size(cases));
    EXPECT_TRUE(std::ranges::all_of(states, [](const auto& entry) { return entry.second == usable; }));
}

TEST_F(DialogRules, TheBreakdownWritesEachBuffByItsKind) {
    table("TcRoleBuff", R"([{"BuffType": 21, "EffectProp": "a", "AddValueType": 1},
        {"BuffType": 105, "EffectProp": "b", "AddValueType": 1}, {"BuffType": 48, "EffectProp": "c", "AddValueType": 2}])");
    buffMod::updateBuffCache({{"a", {{3, 0}}}, {"b", {{3, 0}}}, {"c", {{0, 12.5}}}}, true);

    const auto sections = powerBreakdown::sections({});
    std::vector<std::size_t> sizes;
    for (const auto& section : sections) sizes.push_back(section.lines.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{7, 6, 10, 69, 11, 7}));

    const auto& battle = sections.at(3).lines;
    EXPECT_EQ(battle.at(0).value, "3");
    EXPECT_EQ(battle.at(1).value, "+3");
    EXPECT_EQ(battle.at(2).value, "+12.5%");
    EXPECT_EQ(battle.at(3).value, "+0%");
}

// Every buff row of the three gain sections, in order: its label, its buff type and whether a fixed value carries "+".
// Each type is given a fixed value equal to its id, so the value text tells which buff a row reads.
TEST_F(DialogRules, TheBreakdownReadsEachBuffRowsOwnType) {
    struct Row {
        const char* label;
        int type;
        bool hasPlus = false;
    };
    const std::vector<std::vector<Row>> gains{
        {
            {"出战队列", 21},         {"驻防部队上限", 105, true},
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
            {"诅咒概率及效果", 108},
        },
        {
            {"仓库保护量", 33},
            {"木材产量", 23},
            {"粮食产量", 24},
            {"铁矿产量", 25},
            {"秘银产量", 26},
            {"所有资源产量", 43},
            {"所有资源库存", 44},
            {"侍卫负重", 15},
            {"资源采集速度", 46},
            {"减少被掠夺资源", 50},
            {"增加征收资源(概率触发)", 85},
        },
        {
            {"免费建筑时间(分钟)", 42},
            {"联盟帮助减少时间（秒）", 104, true},
            {"建筑建造速度", 32},
            {"秘籍研究速度", 38, true},
            {"医馆容量", 35, true},
            {"体力恢复速度", 39},
            {"减少治疗时间(概率触发)", 84},
        },
    };
    std::string buffs = "[";
    BuffMap cache;
    for (const auto& section : gains) {
        for (const Row& row : section) {
            buffs += fmt::format(R"({}{{"BuffType": {}, "EffectProp": "p{}", "AddValueType": 1}})",
                                 buffs.size() > 1 ? "," : "", row.type, row.type);
            cache[fmt::format("p{}", row.type)] = {.AddValue = {.fixed = static_cast<double>(row.type)}};
        }
    }
    table("TcRoleBuff", buffs + "]");
    buffMod::updateBuffCache(cache, true);

    const auto sections = powerBreakdown::sections({});
    ASSERT_EQ(sections.size(), 6U);
    std::vector<std::vector<std::string>> labels;
    std::vector<std::string> titles;
    for (std::size_t index = 0; index < 3; ++index) {
        titles.push_back(sections[index].title);
        labels.emplace_back();
        for (const auto& line : sections[index].lines) labels.back().push_back(line.label);
    }
    for (std::size_t index = 3; index < 6; ++index) titles.push_back(sections[index].title);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"战力组成", "统率组成", "战斗状态", "战斗增益", "资源增益", "发展增益"}));
    EXPECT_EQ(labels,
              (std::vector<std::vector<std::string>>{
                  {"总战力", "城主战斗力", "侍卫战斗力", "建筑战斗力", "秘籍战斗力", "侍卫绝学战斗力", "灵兽战斗力"},
                  {"总统率", "城主等级", "演武场", "天道", "武道", "霸道"},
                  {"战斗胜利", "战斗失败", "进攻胜利", "进攻失败", "防御胜利", "击杀侍卫数量", "招募侍卫数量",
                   "侍卫阵亡数量", "侍卫治疗数量", "侦察次数"}}));
    for (std::size_t index = 0; index < gains.size(); ++index) {
        const auto& lines = sections.at(index + 3).lines;
        ASSERT_EQ(lines.size(), gains[index].size());
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const Row& expected = gains[index][row];
            EXPECT_EQ(lines[row].label, expected.label) << index << "/" << row;
            EXPECT_EQ(lines[row].value, fmt::format("{}{}", expected.hasPlus ? "+" : "", expected.type))
                << expected.label;
        }
    }
}

}  // namespace
