#include <gtest/gtest.h>

#include "game/account/channels/channelAdapter.h"
#include "platform/text.h"
#include "tests/game/account/accountTest.h"

namespace {

/// The 360 build, whose channel answers when the test does.
class AntiAddiction : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        buildSettings().simulatesChannel = true;
        sdkConfClass::setThirdPlatformUID("uid");
        sdkConfClass::setToken("tok");
        adapter = createAdapter("sdks.sdkfunc.sdk_360_android");
        ASSERT_TRUE(adapter);
        desktopChannel::takeCalls();
    }

    AdapterPointer adapter;
};

// The anti-addiction query names the token and the user, and tells an adult from a minor in a toast 300 wide.
TEST_F(AntiAddiction, TheAnswerIsToldInAToastOfItsOwnWidth) {
    EXPECT_TRUE(adapter->offersRealName());
    for (const auto& [status, told] : {std::pair{0, "已成年"}, {1, "未成年"}, {2, ""}}) {
        SCOPED_TRACE(status);
        const auto shown = display::stage()->numChildren();
        adapter->anti();
        const auto calls = desktopChannel::takeCalls();
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls.front().operation, "anti");
        ASSERT_EQ(calls.front().arguments.size(), 2U);
        EXPECT_EQ(calls.front().arguments[0].asText(), "tok");
        EXPECT_EQ(calls.front().arguments[1].asText(), "uid");
        ASSERT_TRUE(calls.front().callback);
        calls.front().callback({.statusCode = status});
        if (!*told) {
            EXPECT_EQ(display::stage()->numChildren(), shown);
            continue;
        }
        const auto* toast = display::stage()->children().back()->asGroup();
        ASSERT_TRUE(toast);
        const auto* text = dynamic_cast<const display::TextObject*>(toast->children().back().get());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), told);
        EXPECT_DOUBLE_EQ(toast->children().front()->width(), 300);
    }
}

}  // namespace
