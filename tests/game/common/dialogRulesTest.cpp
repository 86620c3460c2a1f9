/*
 * Feeds small JSON tables and records to the models behind the value item list and the power
 * breakdown, and checks the plain data they return, with no screen involved. For value items,
 * table rows give type and price, the loaded bag gives ownership, and listed, ownedCount and
 * stateOf turn the two into a state for each item. For the breakdown, a buff table ties each buff
 * type to a property name and the buff cache ties that name to an amount, which sections() then
 * writes out as text.
 */
#include "game/common/powerBreakdown.h"

#include <fmt/format.h>

#include "game/common/valueItems.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/buffRecords.h"
#include "game/rules/goodsRecords.h"
#include "tests/game/common/powerBreakdownRows.h"
#include "tests/support/modelTest.h"

namespace {

using DialogRules = ModelTest;

// Ownership overrides price: items 4 and 5 both cost 60, and only the one in the bag is listed.
TEST_F(DialogRules, CheapValueItemsAreListedOnlyWhileOwned) {
    using enum valueItems::State;
    // Item 6 has a price that would make it buyable, but its type 204 belongs to listed(4), so
    // listed(3) must leave it out.
    table("TcItemNumeric", R"([{"ItemId": 1, "Type": 203, "Price": 4}, {"ItemId": 2, "Type": 203, "Price": 15},
        {"ItemId": 3, "Type": 203, "Price": 20}, {"ItemId": 4, "Type": 203, "Price": 60},
        {"ItemId": 5, "Type": 203, "Price": 60}, {"ItemId": 6, "Type": 204, "Price": 15}])");
    load(runtime::data::TbItem, R"([{"ItemType": 7, "ItemId": 5, "Count": 1}])");

    std::map<int, valueItems::State> states;
    for (const auto& item : valueItems::listed(3))
        states[item.ItemId] = valueItems::stateOf(item, valueItems::ownedCount(item));
    // Items 1 and 4 are missing because listed never returned them; an item that is listed but
    // cannot be bought, such as 3 at a price of 20, is present as unavailable.
    EXPECT_EQ(states, (std::map<int, valueItems::State>{{2, buyable}, {3, unavailable}, {5, usable}}));
}

// Unowned, an item is listed from a price of 15 on, but for 60; only the four shop prices can be bought.
TEST_F(DialogRules, AnUnownedValueItemIsListedAndSoldByItsPrice) {
    using enum valueItems::State;
    // The price also serves as the ItemId, so prices must differ from one another or two cases
    // would share a key in the maps below.
    struct Case {
        int price;
        std::optional<valueItems::State> unowned;  // absent: not listed
    };
    // The prices come in neighbours around each limit: 14 and 15 for being listed, 59, 60 and 61
    // for the one gap, 1980 and 1981 for the dearest shop price.
    const Case cases[]{{4, {}},           {14, {}},        {15, buyable},      {16, unavailable},
                       {59, unavailable}, {60, {}},        {61, unavailable},  {120, buyable},
                       {400, buyable},    {1980, buyable}, {1981, unavailable}};
    std::string rows = "[";
    for (const Case& c : cases) {
        // The text starts as "[", so a length of 1 means no row has been written and no comma is
        // due. The doubled braces are how fmt writes a single one.
        rows += fmt::format(R"({}{{"ItemId": {}, "Type": 204, "Price": {}}})", rows.size() > 1 ? "," : "", c.price,
                            c.price);
    }
    table("TcItemNumeric", rows + "]");
    std::map<int, valueItems::State> states;
    for (const auto& item : valueItems::listed(4))
        states[item.ItemId] = valueItems::stateOf(item, valueItems::ownedCount(item));
    std::map<int, valueItems::State> expected;
    for (const Case& c : cases) {
        // A case without a state is left out of the expected map, so the comparison also fails if
        // such an item is listed after all.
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
    // The size is checked as well, because all_of alone would hold for an empty map.
    EXPECT_EQ(states.size(), std::size(cases));
    EXPECT_TRUE(std::ranges::all_of(states, [](const auto& entry) { return entry.second == usable; }));
}

TEST_F(DialogRules, TheBreakdownWritesEachBuffByItsKind) {
    table("TcRoleBuff", R"([{"BuffType": 21, "EffectProp": "a", "AddValueType": 1},
        {"BuffType": 105, "EffectProp": "b", "AddValueType": 1}, {"BuffType": 48, "EffectProp": "c", "AddValueType": 2}])");
    // In each amount the first number is the fixed value and the second the percentage;
    // AddValueType 1 goes with the former here and 2 with the latter.
    buffMod::updateBuffCache({{"a", {{3, 0}}}, {"b", {{3, 0}}}, {"c", {{0, 12.5}}}}, true);

    const auto sections = powerBreakdown::sections({});
    std::vector<std::size_t> sizes;
    for (const auto& section : sections) sizes.push_back(section.lines.size());
    // The first three sections have rows of their own; the last three hold one line for each buff
    // row.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{7, 6, 10, 69, 11, 7}));

    const auto& battle = sections.at(3).lines;
    // Buffs 21 and 105 hold the same fixed 3, yet only the second is written with a plus. The
    // fourth row draws on none of the three buffs and still gets a line, as "+0%".
    EXPECT_EQ(battle.at(0).value, "3");
    EXPECT_EQ(battle.at(1).value, "+3");
    EXPECT_EQ(battle.at(2).value, "+12.5%");
    EXPECT_EQ(battle.at(3).value, "+0%");
}

// Every buff row of the three gain sections, in order: its label, its buff type and whether a fixed value carries "+".
// Each type is given a fixed value equal to its id, so the value text tells which buff a row reads.
TEST_F(DialogRules, TheBreakdownReadsEachBuffRowsOwnType) {
    std::string buffs = "[";
    BuffMap cache;
    for (const auto& section : powerBreakdownRows::buffSections) {
        for (const auto& row : section.rows) {
            buffs += fmt::format(R"({}{{"BuffType": {}, "EffectProp": "p{}", "AddValueType": 1}})",
                                 buffs.size() > 1 ? "," : "", row.type, row.type);
            // Type 21, for example, gets property "p21" and the fixed value 21, so its row must
            // read "21" or "+21"; a row that reads another type's buff shows that type's number
            // instead.
            cache[fmt::format("p{}", row.type)] = {.AddValue = {.fixed = static_cast<double>(row.type)}};
        }
    }
    table("TcRoleBuff", buffs + "]");
    buffMod::updateBuffCache(cache, true);

    const auto sections = powerBreakdown::sections({});
    // Stops the test here if a section is missing, since the loops below index without a bounds
    // check.
    ASSERT_EQ(sections.size(), 6U);
    std::vector<std::vector<std::string>> labels;
    std::vector<std::string> titles;
    // Only the first three sections have their labels spelled out here; those of the other three
    // are compared with powerBreakdownRows further down.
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
    const auto& gains = powerBreakdownRows::buffSections;
    for (std::size_t index = 0; index < gains.size(); ++index) {
        const auto& lines = sections.at(index + 3).lines;
        // Buff section 0 is breakdown section 3, hence the offset of 3. Equal lengths are required
        // first, so that rows[row] stays in range.
        ASSERT_EQ(lines.size(), gains[index].rows.size());
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const auto& expected = gains[index].rows[row];
            EXPECT_EQ(lines[row].label, expected.label) << index << "/" << row;
            EXPECT_EQ(lines[row].value, fmt::format("{}{}", expected.hasPlus ? "+" : "", expected.type))
                << expected.label;
        }
    }
}

}  // namespace
