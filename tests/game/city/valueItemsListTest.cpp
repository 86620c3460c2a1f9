#include <gmock/gmock.h>

#include "game/common/valueItems.h"
#include "game/rules/goodsRecords.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using testing::ElementsAre;
using ValueItemsList = ModelTest;

// A resource's panel lists its items priced from 15 up, but for 60, and any item held; only the four shop prices
// can be bought, and an item held is always used.
TEST_F(ValueItemsList, APanelListsWhatCanBeBoughtOrIsHeld) {
    table("TcItemNumeric", R"([{"ItemId": 1, "Type": 203, "Price": 2}, {"ItemId": 2, "Type": 203, "Price": 15},
        {"ItemId": 3, "Type": 203, "Price": 20}, {"ItemId": 4, "Type": 203, "Price": 60},
        {"ItemId": 5, "Type": 203, "Price": 1980}, {"ItemId": 6, "Type": 204, "Price": 120},
        {"ItemId": 7, "Type": 203, "Price": 4}, {"ItemId": 8, "Type": 201, "Price": 400}])");
    load(TbItem, R"([{"ItemType": 7, "ItemId": 7, "Count": 3}])");
    std::vector<int> ids;
    for (const auto& item : valueItems::listed(3)) ids.push_back(item.ItemId);
    EXPECT_THAT(ids, ElementsAre(2, 3, 5, 7));

    using valueItems::State;
    const auto stateOf = [](int price, std::int64_t count) {
        return valueItems::stateOf(ItemRow{.Price = price}, count);
    };
    EXPECT_EQ(stateOf(15, 0), State::buyable);
    EXPECT_EQ(stateOf(120, 0), State::buyable);
    EXPECT_EQ(stateOf(400, 0), State::buyable);
    EXPECT_EQ(stateOf(1980, 0), State::buyable);
    EXPECT_EQ(stateOf(20, 0), State::unavailable);
    EXPECT_EQ(stateOf(60, 0), State::unavailable);
    EXPECT_EQ(stateOf(20, 1), State::usable);
    EXPECT_EQ(stateOf(2, 5), State::usable);
}

}  // namespace
