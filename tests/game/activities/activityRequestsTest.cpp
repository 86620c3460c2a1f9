#include "game/activities/model/activityMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace activityMod;
using ActivityRequests = RequestTest;

// Every request of the activities goes out under its own action, for the player, with the key it names; a purchase
// leaves the lord with the ingots that the server counts.
TEST_F(ActivityRequests, EachRequestGoesOutUnderItsActionWithItsKeys) {
    role.RoleGuid = "role-7";
    getAllianceActivityData<Reply>(7, {});
    answer(R"({"actionId": 11212, "Rid": "role-7", "ActivityId": 7})");
    checkAllRankAward<Reply>(8, {});
    answer(R"({"actionId": 11221, "ActivityId": 8})");
    checkPersonalRank<Reply>(9, {});
    answer(R"({"actionId": 11222, "ActivityId": 9})");
    checkAllianceCtrbRank<Reply>(10, {});
    answer(R"({"actionId": 11224, "ActivityId": 10})");
    checkAllianceRank<Reply>(11, {});
    answer(R"({"actionId": 11225, "ActivityId": 11})");
    getHistoryRank<Reply>({});
    answer(R"({"actionId": 11231, "Rid": "role-7"})");
    getActivityData<Reply>({});
    answer(R"({"actionId": 11201, "Rid": "role-7"})");
    getRecord<Reply>(WelfareType::exchange, {});
    answer(R"({"actionId": 11255, "Type": 9})");
    initProduct({});
    answer(R"({"actionId": 11253, "Rid": "role-7"})", R"({"Stat": 0, "ProductList": []})");

    role.GameGold = 500;
    bool called = false;
    buyProduct(42, [&](const auto&) { called = true; });
    answer(R"({"actionId": 11254, "Rid": "role-7", "ItemId": 42})", R"({"Stat": 0, "NowGameGold": 380})");
    EXPECT_TRUE(called);
    EXPECT_EQ(role.GameGold, 380);
}

// A refused purchase says why and changes nothing.
TEST_F(ActivityRequests, ARefusedPurchaseSaysWhyAndChangesNothing) {
    role.GameGold = 500;
    bool called = false;
    buyProduct(42, [&](const auto&) { called = true; });
    answer(R"({"actionId": 11254})", R"({"Stat": 3, "Info": "元宝不足", "NowGameGold": 0})");
    EXPECT_FALSE(called);
    EXPECT_EQ(role.GameGold, 500);
    EXPECT_THAT(prompts, testing::ElementsAre("元宝不足"));
}

}  // namespace
