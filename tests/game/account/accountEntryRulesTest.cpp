#include <gtest/gtest.h>

#include "game/account/model/accountData.h"
#include "game/account/model/entryMode.h"
#include "game/account/screens/accountUi.h"
#include "platform/text.h"
#include "tests/game/account/accountTest.h"

namespace {

using AccountEntry = AccountTest;

/// The text of the toast on top of the stage, or nothing.
std::string lastToastText() {
    const auto* toast = display::stage()->children().back()->asGroup();
    if (!toast || toast->numChildren() < 2) return {};
    const auto* text = dynamic_cast<const display::TextObject*>(toast->children().back().get());
    return text ? text->text() : std::string();
}

// Each test switch left on, or the tracking left off, adds its own line; with all as they should be there is none.
TEST_F(AccountEntry, TheTestSwitchesAreListedInTheirOrder) {
    sdkConfig().OPENNEWTEST = sdkConfig().PAYTEST = sdkConfig().QUICKREGI = true;
    sdkConfig().OPENSCENETRACK = false;
    accountUi::addTestAlert();
    EXPECT_EQ(lastToastText(), "新区测试未关闭\r\n支付测试未关闭\r\n快速注册测试未关闭\r\n场景追踪未开启\r\n");

    sdkConfig().OPENNEWTEST = sdkConfig().PAYTEST = false;
    accountUi::addTestAlert();
    EXPECT_EQ(lastToastText(), "快速注册测试未关闭\r\n场景追踪未开启\r\n");

    sdkConfig().QUICKREGI = false;
    sdkConfig().OPENSCENETRACK = true;
    const auto shown = display::stage()->numChildren();
    accountUi::addTestAlert();
    EXPECT_EQ(display::stage()->numChildren(), shown);
}

// The automatic login waits 300 ms, then logs in with the first saved account.
TEST_F(AccountEntry, TheAutomaticLoginWaitsThreeTenthsOfASecond) {
    localAccountFile::setAccounts({{"yangguo", "secret1", AccountKind::registered}});
    ASSERT_TRUE(accountData::hasLocalAccount());
    accountUi::login(EntryMode::automatic);
    engine::step(290ms);
    EXPECT_TRUE(posts.empty());
    engine::step(20ms);
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(fieldsOf(posts.front().request)["Account"], "yangguo");
    posts.clear();
}

}  // namespace

namespace {

// The banner of an automatic login holds 500 ms, that of a login from the screen 300 ms, between slides of 270 ms.
TEST_F(AccountEntry, TheAutomaticLoginsBannerHoldsLonger) {
    localAccountFile::setAccounts({{"yangguo", "secret1", AccountKind::registered}});
    ASSERT_TRUE(accountData::hasLocalAccount());
    int entered = 0;
    accountUi::addLoginListener([&](const AccountRecord&) { ++entered; });
    accountUi::login(EntryMode::automatic);
    engine::step(310ms);
    answer(R"({"Stat": 0, "Uid": "7"})");
    for (Millis passed{}; passed < 2 * 270ms + 500ms - 20ms; passed += 10ms) engine::step(10ms);
    EXPECT_EQ(entered, 0);
    for (int tick = 0; tick < 5; ++tick) engine::step(10ms);
    EXPECT_EQ(entered, 1);
}

}  // namespace
