/*
 * Pins what the player sees and what the role gains around payment requests: the loading view,
 * refusals, gains and prompts. The fixture swaps the display hooks for recorders, the cases send a
 * request through `rechargeMod`, `answer` checks its fields and delivers a reply, and the recorded
 * lists show the effects in order.
 */
#include <gmock/gmock.h>

#include "game/account/model/sdkConfClass.h"
#include "game/common/model/show.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/rechargeMod.h"
#include "platform/engine.h"
#include "tests/support/requestTest.h"

namespace {

using testing::ElementsAre;

// Records calls to the display hooks instead of showing anything. The `show` functions are global,
// so the fixture keeps the wired ones and puts them back; its recorders capture `this` and must
// not outlive the case.
class RechargeRules : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        runtime::data::Role.RoleGuid = "lord";
        sdkConfClass::setUID("account-9");
        hooks.setLoadingView = [this](bool shown) { views.push_back(shown ? "shown" : "closed"); };
        hooks.offerReconnect = [this](const std::function<void()>&) { ++reconnects; };
        // Saved before the recorders replace them, or `TearDown` would restore the recorders
        // themselves.
        wiredRefusal_ = show::refusal;
        wiredGains_ = show::gains;
        show::refusal = [this](std::string text) { refusals.push_back(std::move(text)); };
        show::gains = [this](Awards awards) { gains.push_back(std::move(awards)); };
    }

    void TearDown() override {
        show::refusal = wiredRefusal_;
        show::gains = wiredGains_;
        sdkConfClass::setUID("");
        RequestTest::TearDown();
    }

    // Every switch of the loading view in order, so `back()` tells its present state.
    std::vector<std::string> views;
    std::vector<std::string> refusals;
    std::vector<Awards> gains;
    int reconnects = 0;

private:
    decltype(show::refusal) wiredRefusal_;
    decltype(show::gains) wiredGains_;
};

TEST_F(RechargeRules, AVerificationNamesTheLordTheAccountTheOrderAndTheDevice) {
    rechargeMod::orderCheck("order-7", {});
    // The view is up at once, three seconds before the request goes out.
    EXPECT_THAT(views, ElementsAre("shown"));
    engine::stepFor(3s);
    // Encoded as a JSON string, the device id arrives quoted and escaped and can be joined into
    // the expected request.
    const auto device = json::encode(Value(sdkConfClass::getDeiceID()));
    answer(
        R"({"actionId": 90102, "Rid": "lord", "Uid": "account-9", "OrderId": "order-7", "DeviceId": )" + device + "}",
        R"({"Stat": 0, "Amount": 6})");
    EXPECT_EQ(views.back(), "closed");
    EXPECT_EQ(runtime::data::Role.TotalRecharge, 6);
}

TEST_F(RechargeRules, AFailedVerificationWaitsBehindTheLoadingViewAgain) {
    rechargeMod::orderCheck("order-7", {});
    engine::stepFor(3s);
    answer(R"({"OrderId": "order-7"})", R"({"Stat": 1, "Info": "订单处理中"})");
    // The view that the request road closes with the reply comes back for the repeat.
    EXPECT_EQ(views.back(), "shown");
    // With the refusal above these make four; only the text of the last is prompted.
    for (int request = 2; request <= 4; ++request) {
        engine::stepFor(3s);
        answer(R"({"OrderId": "order-7"})", R"({"Stat": 1, "Info": "未到账"})");
    }
    EXPECT_THAT(prompts, ElementsAre("未到账"));
    EXPECT_EQ(views.back(), "closed");
    EXPECT_EQ(runtime::data::Role.TotalRecharge, 0);
}

TEST_F(RechargeRules, AKeptPurchaseIsCreditedWithWhatTheReplyBrings) {
    // A balance other than zero shows whether gold is left alone, added to or replaced.
    runtime::data::Role.GameGold = 40;
    rechargeMod::credit(fromJson<VerifiedOrder>(R"({"Amount": 6, "AwardList": [{"Type": 104, "Id": 0, "Count": 5}]})"),
                        "验证成功");
    // The message goes through `show::refusal` even though it reports a success.
    EXPECT_THAT(refusals, ElementsAre("验证成功"));
    EXPECT_EQ(runtime::data::Role.GameGold, 40);
    EXPECT_EQ(runtime::data::Role.CurrentPower, 5);
    ASSERT_EQ(gains.size(), 1U);
    // `GameGold` in the reply is the new balance, not a gain: 40 becomes 106, not 146. Without an
    // `AwardList` no gains are shown, so their number stays 1.
    rechargeMod::credit(fromJson<VerifiedOrder>(R"({"Amount": 6, "GameGold": 106})"), "验证成功");
    EXPECT_EQ(runtime::data::Role.GameGold, 106);
    EXPECT_EQ(gains.size(), 1U);
}

TEST_F(RechargeRules, TheListsPromptTheirRefusalsAndTheOfferStaysSilent) {
    int calls = 0;
    rechargeMod::getOrders([&](const Rows<Order>& orders) { calls += static_cast<int>(orders.size()); });
    answer(R"({"actionId": 90101, "Rid": "lord", "Uid": "account-9"})",
           R"({"Stat": 0, "OrderList": [{"OrderId": "a"}, {"OrderId": "b"}]})");
    EXPECT_EQ(calls, 2);
    // The callback must not run on a refusal; the 10 would make such a call stand out in the sum.
    rechargeMod::getOrders([&](const Rows<Order>&) { calls += 10; });
    answer(R"({"actionId": 90101})", R"({"Stat": 1, "Info": "无法查询"})");
    rechargeMod::getGiftList([&](const std::vector<GiftOffer>& gifts) { calls += static_cast<int>(gifts.size()); });
    answer(R"({"actionId": 90202, "Rid": "lord"})", R"({"Stat": 0, "GiftList": [{"Id": 3}]})");
    EXPECT_EQ(calls, 3);
    rechargeMod::getGiftList([&](const std::vector<GiftOffer>&) { calls += 10; });
    answer(R"({"actionId": 90202})", R"({"Stat": 1, "Info": "礼包已下架"})");
    EXPECT_THAT(prompts, ElementsAre("无法查询", "礼包已下架"));
    EXPECT_EQ(calls, 3);

    std::vector<std::optional<int>> offers;
    // Three outcomes are tried: a success without an `Id` still calls back, with an empty id,
    // while a refusal and a lost connection do not. Hence a single `nullopt` in the list.
    rechargeMod::getGift([&](const GiftOffer& offer) { offers.push_back(offer.Id); });
    answer(R"({"actionId": 90201, "Rid": "lord"})", R"({"Stat": 0})");
    rechargeMod::getGift([&](const GiftOffer& offer) { offers.push_back(offer.Id); });
    answer(R"({"actionId": 90201})", R"({"Stat": 1, "Info": "没有礼包"})");
    rechargeMod::getGift([&](const GiftOffer& offer) { offers.push_back(offer.Id); });
    lose();
    EXPECT_THAT(offers, ElementsAre(std::nullopt));
    // Both prompts date from the two lists above.
    EXPECT_EQ(prompts.size(), 2U);
    EXPECT_EQ(reconnects, 0);
}

}  // namespace
