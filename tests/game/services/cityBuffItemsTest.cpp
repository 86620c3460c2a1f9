/*
 * Pins the seven fight buff items of the shipped table, row by row, together with three of their
 * descriptions.
 */
#include <gmock/gmock.h>

#include "game/rules/itemTables.h"
#include "tests/support/modelTest.h"

namespace {

using CityBuffItems = ModelTest;

TEST_F(CityBuffItems, TheFightBuffItemsShipInTheirPlaces) {
    const struct {
        const char* name;
        int value, seconds, price;
    } rows[] = {{"强效巨力丸", 20, 43200, 125}, {"特效巨力丸", 20, 86400, 200}, {"强效软筋散", 20, 43200, 125},
                {"特效软筋散", 20, 86400, 200}, {"小型免战牌", 0, 28800, 250},  {"中型免战牌", 0, 86400, 700},
                {"大型免战牌", 0, 259200, 2000}};
    for (int place = 1; place <= 7; ++place) {
        SCOPED_TRACE(place);
        const auto row = getSetting::TcItemFightBuff.at(place);
        // Stops the test when a row is missing, since the checks below read through it.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->ItemId, place);
        EXPECT_EQ(row->ItemName, rows[place - 1].name);
        EXPECT_EQ(row->BuffValue, rows[place - 1].value);
        EXPECT_EQ(row->BuffSecond, rows[place - 1].seconds);
        EXPECT_EQ(row->Price, rows[place - 1].price);
    }
    // The descriptions keep their placeholders here, and the table itself stores durations in
    // seconds: the 43200 of the first item are 12 hours.
    EXPECT_EQ(getSetting::TcItemFightBuff.at(2)->Comment, "使用后增加己方的伤害{value}%,持续{hour}个小时");
    EXPECT_EQ(getSetting::TcItemFightBuff.at(4)->Comment, "使用后降低敌方的伤害{value}%,持续{hour}个小时");
    EXPECT_EQ(getSetting::TcItemFightBuff.at(7)->Comment,
              "使用后{hour}小时内不会遭到攻击或侦察(主动攻击其他城主效果将消失)");
}

}  // namespace
