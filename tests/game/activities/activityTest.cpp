/*
 * Drives activityMod through requests and canned replies, and checks the state that it keeps
 * between them: the attention total, the welfare rows, the business items and the shop. Rows come
 * either from a reply, through getAllActivityData, or straight from JSON into getSortWelfare,
 * which orders them and gathers their tiers. The last test also covers jianghuzhiMod, since one
 * logout must clear both models.
 */
#include <fmt/format.h>

#include <numeric>

#include "game/activities/model/activityMod.h"
#include "game/activities/model/events.h"
#include "game/contest/model/jianghuzhiMod.h"
#include "game/login/model/loginMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace activityMod;
using namespace testing;
using Activities = RequestTest;

TEST_F(Activities, AttentionFallsWithOpeningAndClaimingAndStopsAtZero) {
    // A number other than zero is set first, so that the 0 expected below shows that loading the
    // list clears it.
    setActivityNum(4);
    getAllActivityData({});
    answer(R"({"actionId": 11251, "Type": 0})", R"({"Stat": 0, "WelfareData": [{"Type": 1, "Attention": -1},
               {"Type": 2, "Attention": 0}, {"Type": 3, "Attention": 2}, {"Type": 4}]})");
    EXPECT_EQ(getActivityAttentionNum(), 3);
    EXPECT_EQ(getActivityNum(), 0);

    std::vector<int> announced;
    // Registered after the list has loaded, so only the opening and the claims are recorded.
    eventManager::addEventListener(events::activityUpdateRedBall, noOwner,
                                   [&](const events::ActivityChange& change) { announced.push_back(change.typeId); });
    unReadToRead(WelfareType::firstRecharge);
    answer(R"({"actionId": 11251, "Type": 1})");
    getAward(WelfareType::firstRecharge, 0, {});
    answer(R"({"actionId": 11252, "Type": 1, "Index": 0})", R"({"Stat": 0, "Awards": [{"Type": 103, "Count": 60}]})");
    // Opened, then claimed: the counter falls twice, and the row wants nothing more.
    EXPECT_EQ(getActivityDataFromType(WelfareType::firstRecharge)->Attention, 0);
    EXPECT_EQ(getActivityAttentionNum(), 1);
    EXPECT_EQ(role.GameGold, 60);

    getAward(WelfareType::dailyRecharge, 1, {});
    answer("{}");
    // A claim takes one from the row as well as from the total: the row goes from 2 to 1, the
    // total from 1 to 0.
    EXPECT_EQ(getActivityDataFromType(WelfareType::dailyRecharge)->Attention, 1);
    EXPECT_EQ(getActivityAttentionNum(), 0);
    getAward(WelfareType::dailyRecharge, 2, {});
    answer("{}");
    EXPECT_EQ(getActivityAttentionNum(), 0);
    // One opening and three claims make four announcements. The last claim is announced too,
    // although the total was already 0 and stayed there.
    EXPECT_THAT(announced, ElementsAre(1, 1, 3, 3));
}

TEST_F(Activities, RowsAreSortedAndTheirTiersGathered) {
    // Five rows go in and three come out: the second row of Type 1 is dropped as a duplicate, and
    // Type 10 has no place in the list. Record may be a single number or a list with one entry per
    // tier.
    const auto sorted = getSortWelfare(fromJson<Rows<WelfareRow>>(R"([
        {"Type": 4, "ConfigData": [[6, 0], [30, 6]], "AwardList": [[[7, 1, 2]], [[7, 2, 1]]], "Record": [2]},
        {"Type": 1, "Name": "first", "AwardList": [[7, 1, 1], [7, 2, 1]], "Record": 1}, {"Type": 1}, {"Type": 10},
        {"Type": 9, "ConfigData": [[[12, 1, 3]]], "AwardList": [[[7, 1, 1]]], "Record": [2], "ExchangeLimit": [3]}])"));
    ASSERT_EQ(sorted.size(), 3U);
    EXPECT_EQ(sorted[0]->Name, "first");
    // A flat AwardList with a single Record is one tier holding both awards, and a Record of 1
    // makes it claimable.
    EXPECT_THAT(sorted[0]->tiers, ElementsAre(FieldsAre(0, 0, SizeIs(2), ClaimState::claimable, _, _, _)));
    // For an exchange, ConfigData holds the costs, and Record is the number of trades made: 2 of a
    // limit of 3.
    EXPECT_THAT(sorted[1]->tiers, ElementsAre(FieldsAre(_, _, SizeIs(1), _, ElementsAre(FieldsAre(_, 1, 3)), 2, 3)));
    // Here a Record of 2 means claimed. The list has no entry for the second tier, which therefore
    // counts as not reached.
    EXPECT_THAT(sorted[2]->tiers, ElementsAre(FieldsAre(6, 0, SizeIs(1), ClaimState::claimed, _, _, _),
                                              FieldsAre(30, 6, SizeIs(1), ClaimState::notReached, _, _, _)));
}

// Every Type of dialog has its place in the list: first charge, exchange, the two recharges, the shop, then the
// level, trial, power and hall targets.
TEST_F(Activities, EveryTypeTakesItsPlaceInTheList) {
    // The rows arrive in neither the expected order nor that of their numbers, so only the list's
    // own ranking gives the result, with 9 second and 2 fifth.
    const auto sorted = getSortWelfare(fromJson<Rows<WelfareRow>>(
        R"([{"Type": 8}, {"Type": 7}, {"Type": 6}, {"Type": 5}, {"Type": 4}, {"Type": 3}, {"Type": 2}, {"Type": 9},
            {"Type": 1}])"));
    std::vector<int> types;
    for (const auto& row : sorted) types.push_back(static_cast<int>(row->Type));
    EXPECT_THAT(types, ElementsAre(1, 9, 3, 4, 2, 5, 6, 7, 8));
}

// Every row of the reply is kept, and a dialog describes the business items of its own tiers: those that no row
// names are not read.
TEST_F(Activities, EveryRowIsKeptAndOnlyTheBusinessItemsThatTheyName) {
    std::string rows;
    for (int row = 1; row <= 150; ++row) {
        // Each row costs an item of its own, 1 to 150, and all of them award item 500, so 151
        // different items are named, through costs and awards alike.
        rows +=
            fmt::format(R"({}{{"Type": 9, "Name": "r{}", "ConfigData": [[[12, {}, 1]]], "AwardList": [[[12, 500, 1]]],
                             "Record": [0], "ExchangeLimit": [1]}})",
                        row > 1 ? "," : "", row, row);
    }
    std::string business;
    for (int id = 1000; id >= 1; --id) {
        business += fmt::format(R"({}{{"ItemId": {}, "ItemName": "b{}"}})", id < 1000 ? "," : "", id, id);
    }
    getAllActivityData({});
    answer(R"({"actionId": 11251})", fmt::format(R"({{"Stat": 0, "WelfareData": [{}], "Business": [{},
               {{"ItemId": 500, "ItemName": "again"}}]}})",
                                                 rows, business));
    // The rows are all of Type 9 and still all kept: dropping repeated types is the work of
    // getSortWelfare, not of loading.
    ASSERT_EQ(getWelfareData().size(), 150U);
    EXPECT_EQ(getWelfareData().back()->Name, "r150");
    std::vector<int> described;
    for (const auto& item : getBussiness()) described.push_back(item.ItemId);
    std::ranges::sort(described);
    std::vector<int> named(150);
    std::iota(named.begin(), named.end(), 1);
    named.push_back(500);
    EXPECT_EQ(described, named);
    // Item 500 is described twice in the reply, and the first description wins over the later
    // "again".
    const auto again = std::ranges::find(getBussiness(), 500, &BusinessRow::ItemId);
    EXPECT_EQ(again->ItemName, "b500");
}

TEST_F(Activities, ExchangesNeedTheirCostsAndAUseLeft) {
    role.GameGold = 10;
    load(runtime::data::TbItem, R"([{"ItemType": 12, "ItemId": 1, "Count": 3}, {"ItemType": 103, "Count": 99}])");
    using Costs = std::vector<AwardTriple>;
    // Both costs are held exactly, 3 of the item and 10 ingots, which is enough. With a limit of
    // 3, two trades made leave one, and three leave none.
    const auto costs = fromJson<Costs>("[[12, 1, 3], [103, 0, 10]]");
    EXPECT_TRUE(canExchange(costs, 3, 2));
    EXPECT_FALSE(canExchange(costs, 3, 3));
    // The item table holds 99 of type 103, yet 11 is refused: ingots are counted from
    // role.GameGold, which is 10.
    EXPECT_FALSE(canExchange(fromJson<Costs>("[[103, 0, 11]]"), 3, 0));

    getPersonalActivityData<Reply>(7, {});
    answer(R"({"actionId": 11211, "ActivityId": 7})");
}

// What a model keeps of one role's session goes with its logout, so that the next role starts from nothing.
TEST_F(Activities, TheShopsAndTheCalendarOfALoginEndWithIt) {
    initProduct({});
    answer(R"({"actionId": 11253})", R"({"Stat": 0, "ProductList": [{"ItemId": 4}]})");
    // Makes sure that the shop was there before the logout; otherwise its absence afterwards would
    // prove nothing.
    ASSERT_TRUE(getProduct());
    jianghuzhiMod::requestData({});
    answer(R"({"actionId": 11261})", R"({"Stat": 0, "ActivityRemindNum": 2})");
    jianghuzhiMod::setRedNum(3);

    loginMod::handleLogout();
    EXPECT_FALSE(getProduct());
    EXPECT_EQ(jianghuzhiMod::getRedNum(), 0);
    EXPECT_EQ(jianghuzhiMod::getCalendar().ActivityRemindNum, 0);
}

}  // namespace
