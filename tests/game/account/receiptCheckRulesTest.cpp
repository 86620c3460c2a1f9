#include <gmock/gmock.h>

#include "core/nativeBridge.h"
#include "game/account/channels/inAppPurchase.h"
#include "platform/inspect.h"
#include "tests/game/account/accountTest.h"

namespace {

/// A pending order of the role "rid" in zone 7, about to be checked.
class ReceiptCheck : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        sdkConfClass::setRoleBasicInfo({.roleId = "rid", .roleName = "nick"});
        localAccountFile::addOrder(order);
    }

    void check() {
        InAppPurchase::checkOrder(order, [this](const PaymentResult& result) { results.push_back(result); });
    }

    static bool isShown(const std::string& text) {
        return std::ranges::any_of(inspect::visibleItems(), [&](const auto& item) { return item.name == text; });
    }

    static std::map<std::string, std::string> pairsOf(const std::string& body) {
        std::map<std::string, std::string> pairs;
        std::size_t start = 0;
        while (start <= body.size()) {
            const auto end = std::min(body.find('&', start), body.size());
            const auto pair = body.substr(start, end - start);
            const auto equals = pair.find('=');
            pairs[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
            start = end + 1;
        }
        return pairs;
    }

    const PendingOrder order{.receipt = "abc", .signature = "sig", .payProductIndex = "2-9"};
    std::vector<PaymentResult> results;
};

// The receipt goes to the sync address with the product, the zone, the role, the device and its UUID; the
// signature stays home.
TEST_F(ReceiptCheck, TheCheckNamesTheProductTheZoneTheRoleAndTheDevice) {
    check();
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts.front().request.url, "http://sync");
    const std::map<std::string, std::string> expected{{"productId", "2-9"},
                                                      {"serverId", "7"},
                                                      {"sid", "rid"},
                                                      {"sign", "abc"},
                                                      {"deviceId", sdkConfClass::getDeiceID()},
                                                      {"uuid", nativeBridge::getUUID()}};
    EXPECT_EQ(pairsOf(posts.front().request.body), expected);
    answer(R"({"errCode": 0, "orderId": "o1"})");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results.front().statusCode, 0);
    EXPECT_EQ(results.front().orderId, "o1");
    EXPECT_FALSE(localAccountFile::getNocheckOrder());
}

TEST_F(ReceiptCheck, ARejectedReceiptIsForgottenAndItsReasonShown) {
    check();
    answer(R"({"errCode": 2, "msg": "收据无效"})");
    EXPECT_TRUE(isShown("收据无效"));
    EXPECT_FALSE(localAccountFile::getNocheckOrder());
    EXPECT_TRUE(results.empty());
}

// An unreachable store asks whether to check again: each OK sends the same check, and cancel keeps the order.
TEST_F(ReceiptCheck, AnUnreachableStoreOffersTheSameCheckAgain) {
    const std::string question = "连接到itunes失败，点击‘确定’重新验证, 点击‘取消’下次验证";
    check();
    const auto first = answer(R"({"errCode": 1})");
    ASSERT_TRUE(isShown(question));
    tapOk();
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts.front().request.body, first.body);
    answer(R"({"errCode": 3})");
    EXPECT_TRUE(localAccountFile::getNocheckOrder());
    EXPECT_TRUE(results.empty());
}

TEST_F(ReceiptCheck, ALostAnswerKeepsTheOrderAndSaysSo) {
    check();
    answer({.isError = true});
    EXPECT_TRUE(isShown("网络连接失败, 请稍候再试"));
    EXPECT_TRUE(localAccountFile::getNocheckOrder());
}

}  // namespace
