/*
 * Drives `orderCheck` on a stepped clock and answers its requests by hand. `engine::stepFor` lets
 * the delay run out, `answer` matches the request then sent and delivers the reply, and the
 * outcome is read from the callback, the prompts, the recharge total and the activity counter. A
 * step must come before each answer, because a repeat waits its own three seconds after the reply.
 */
#include "game/shop/model/rechargeMod.h"

#include "core/runtime/runtime.h"
#include "game/activities/model/activityMod.h"
#include "platform/engine.h"
#include "tests/support/requestTest.h"

namespace {

using Recharge = RequestTest;

// The text of a refusal reaches the prompts only when no further request will follow.
constexpr auto refused = R"({"Stat": 1, "Info": "订单处理中"})";

TEST_F(Recharge, AnOrderIsAskedThreeSecondsOnAndUpToFourTimesWithTheCountSharedUntilItEnds) {
    int verified = 0;
    rechargeMod::orderCheck("order-1", [&](const VerifiedOrder&) { ++verified; });
    // 2950 ms and then 50 ms pin the delay from both sides.
    engine::stepFor(2950ms);
    EXPECT_FALSE(hasSent());
    engine::stepFor(50ms);
    answer(R"({"OrderId": "order-1"})", refused);
    engine::stepFor(2950ms);
    EXPECT_FALSE(hasSent());
    engine::stepFor(50ms);
    answer(R"({"OrderId": "order-1"})", refused);
    engine::stepFor(3s);
    answer(R"({"OrderId": "order-1"})", R"({"Stat": 0, "Amount": 30})");
    EXPECT_EQ(verified, 1);

    // Verified on its third request, the count starts again: the next order is asked four times.
    rechargeMod::orderCheck("order-2", [&](const VerifiedOrder&) { ++verified; });
    for (int request = 1; request <= 3; ++request) {
        engine::stepFor(3s);
        answer(R"({"OrderId": "order-2"})", refused);
    }
    EXPECT_TRUE(prompts.empty());
    engine::stepFor(3s);
    answer(R"({"OrderId": "order-2"})", R"({"Stat": 1, "Info": "订单未到账"})");
    EXPECT_THAT(prompts, testing::ElementsAre("订单未到账"));
    // Ten seconds would cover three more delays, so silence here proves that the fourth refusal
    // ended the order.
    engine::stepFor(10s);
    EXPECT_FALSE(hasSent());
    EXPECT_EQ(verified, 1);
}

TEST_F(Recharge, TheFirstVerifiedOrderWakesTheWelfareCounterOnlyFromNothing) {
    for (const auto& [attention, after] : {std::pair{0, 1}, std::pair{-1, 1}, std::pair{2, 2}}) {
        SCOPED_TRACE(attention);
        // The counter is woken only while the total is zero, so each pass has to clear what the
        // last one added.
        runtime::data::Role.TotalRecharge = 0;
        activityMod::setActivityAttentionNum(attention);
        // An empty callback is accepted, and the amount is still added to the total.
        rechargeMod::orderCheck("order-1", {});
        engine::stepFor(3s);
        answer(R"({"OrderId": "order-1"})", R"({"Stat": 0, "Amount": 30})");
        EXPECT_EQ(activityMod::getActivityAttentionNum(), after);
        EXPECT_EQ(runtime::data::Role.TotalRecharge, 30);
    }
    // Once the lord has recharged, a later order leaves the counter alone.
    activityMod::setActivityAttentionNum(0);
    rechargeMod::orderCheck("order-2", {});
    engine::stepFor(3s);
    answer(R"({"OrderId": "order-2"})", R"({"Stat": 0, "Amount": 6})");
    EXPECT_EQ(activityMod::getActivityAttentionNum(), 0);
    EXPECT_EQ(runtime::data::Role.TotalRecharge, 36);
}

}  // namespace
