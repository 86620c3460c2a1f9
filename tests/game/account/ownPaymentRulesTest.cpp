#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/account/channels/ownPay.h"
#include "game/account/model/sdkConfClass.h"
#include "tests/game/account/accountTest.h"

namespace {

/// A role and a purchase of 6 yuan in zone 7; the channel's calls are read as "pay(1,6,pack,cb)".
class OwnPayment : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        buildSettings().simulatesChannel = true;
        sdkConfClass::setRoleBasicInfo({.roleId = "rid", .roleName = "nick", .roleLv = 12});
        sdkConfClass::setRechargeInfo({.rmb = 6, .productName = "六十元宝", .payProductIndex = "2-9"});
        desktopChannel::takeCalls();
    }

    static std::string calls() {
        std::vector<std::string> texts;
        for (const auto& call : desktopChannel::takeCalls()) {
            std::vector<std::string> arguments;
            for (const auto& argument : call.arguments) arguments.push_back(argument.asText("-"));
            if (call.callback) arguments.emplace_back("cb");
            texts.push_back(fmt::format("{}({})", call.operation, fmt::join(arguments, ",")));
        }
        return fmt::format("{}", fmt::join(texts, " "));
    }

    static std::string path(std::string_view operation, int method) {
        return fmt::format("/{}/1001/{}/{}", operation, sdkConfClass::getRetailId(), method);
    }

    static int shownOnStage() { return display::stage()->numChildren(); }
};

// The custom information is the zone, the role, the product's index and the server's address, joined by bars and
// sent as it stands; the amount is in fen.
TEST_F(OwnPayment, OrdersAreFormsOfTheirOwnFieldsInTheirOwnOrder) {
    ownPay::wechatPay([](const ChannelResult&) {});
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_TRUE(posts.front().request.url.ends_with(path("order", 2))) << posts.front().request.url;
    EXPECT_EQ(posts.front().request.body, "productName=六十元宝&cusInfo=7|rid|2-9|http://game&amount=600");
    posts.clear();

    sdkConfClass::setRechargeInfo({.rmb = 0.01, .productName = "六十元宝", .payProductIndex = "2-9"});
    ownPay::yinlianPay([](const ChannelResult&) {});
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_TRUE(posts.front().request.url.ends_with(path("order", 3))) << posts.front().request.url;
    EXPECT_EQ(posts.front().request.body, "cusInfo=7|rid|2-9|http://game&amount=1");
    posts.clear();
}

TEST_F(OwnPayment, AlipayGoesStraightToThePaymentAppWithItsNotificationAddress) {
    ownPay::aliPay([](const ChannelResult&) {});
    EXPECT_TRUE(posts.empty());
    const std::string made = calls();
    EXPECT_TRUE(made.starts_with("pay(1,6,六十元宝,7|rid|2-9|http://game,")) << made;
    EXPECT_TRUE(made.ends_with(path("sync", 1) + ",cb)")) << made;
}

// The reply's payId picks the payment app's arguments, and how long the page stays blocked after the call.
TEST_F(OwnPayment, TheOrderReplyPicksTheAppsArgumentsAndTheBlocksLength) {
    struct Case {
        const char* reply;
        bool isUnionPay;
        const char* made;
        Millis blocked;
    };
    const Case cases[] = {
        {R"({"errCode": 0, "payId": 2, "orderId": "o", "nonce": "n", "timestamp": "t", "prepayId": "p", "sign": "s"})",
         false, "pay(2,n,t,p,o,s,cb)", 200ms},
        {R"({"errCode": 0, "payId": 3, "orderId": "o", "tn": "tn"})", true, "pay(3,o,tn,cb)", 500ms},
        {R"({"errCode": 0, "payId": 3, "orderId": "o", "tn": "tn"})", false, "pay(3,o,tn,cb)", 500ms},
        {R"({"errCode": 1, "payId": 2, "orderId": "o"})", false, "", 0ms},
        {R"({"errCode": 0, "payId": 1, "orderId": "o"})", true, "", 0ms},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.reply);
        engine::step(2ms);
        const int before = shownOnStage();
        one.isUnionPay ? ownPay::yinlianPay([](const ChannelResult&) {})
                       : ownPay::wechatPay([](const ChannelResult&) {});
        answer(one.reply);
        EXPECT_EQ(calls(), one.made);
        if (one.blocked == 0ms) continue;
        EXPECT_GT(shownOnStage(), before);
        engine::step(one.blocked - 10ms);
        EXPECT_GT(shownOnStage(), before);
        engine::step(20ms);
        EXPECT_EQ(shownOnStage(), before);
    }
}

}  // namespace
