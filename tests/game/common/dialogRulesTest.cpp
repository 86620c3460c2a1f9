#include "game/common/powerBreakdown.h"
#include "game/common/valueItems.h"
#include "game/role/model/buffMod.h"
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

}  // namespace
