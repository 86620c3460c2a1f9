#include <gmock/gmock.h>

#include "core/buildSettings.h"
#include "game/account/channels/desktopChannel.h"
#include "game/account/model/sdkConfClass.h"
#include "game/shop/model/rechargeMod.h"
#include "platform/engine.h"
#include "tests/support/requestTest.h"

namespace {

/// A build whose channel takes the statistics of its payments (retail 2). The channel adapter is chosen once in a
/// process, by the first call of the channel facade: each case runs in a process of its own.
class RechargeChannelReport : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        buildSettings().retailId = "2";
        buildSettings().simulatesChannel = true;
        runtime::data::Role.RoleGuid = "lord";
        desktopChannel::takeCalls();
    }

    void TearDown() override {
        buildSettings().simulatesChannel = false;
        buildSettings().retailId.clear();
        RequestTest::TearDown();
    }

    static std::vector<std::string> reports() {
        std::vector<std::string> made;
        for (const auto& call : desktopChannel::takeCalls()) {
            if (call.operation != "spPay") continue;
            std::string text = call.operation;
            for (const auto& argument : call.arguments) text += " " + argument.asText("-");
            made.push_back(text);
        }
        return made;
    }
};

TEST_F(RechargeChannelReport, AVerifiedOrderReportsTenIngotsForEachYuan) {
    rechargeMod::orderCheck("order-30", {});
    engine::stepFor(3s);
    answer(R"({"actionId": 90102, "OrderId": "order-30"})", R"({"Stat": 0, "Amount": 30})");
    EXPECT_THAT(reports(), testing::ElementsAre("spPay 30 300"));

    // A refused verification reports nothing.
    rechargeMod::orderCheck("order-6", {});
    engine::stepFor(3s);
    answer(R"({"OrderId": "order-6"})", R"({"Stat": 1, "Info": "未到账"})");
    EXPECT_THAT(reports(), testing::IsEmpty());
    engine::stepFor(3s);
    answer(R"({"OrderId": "order-6"})", R"({"Stat": 0, "Amount": 6})");
    EXPECT_THAT(reports(), testing::ElementsAre("spPay 6 60"));
}

}  // namespace
