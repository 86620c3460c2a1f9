/*
 * Opens the VIP dialog on a real screen and checks what it shows as the activation lapses, how the
 * time left is written and what the introduction says. Role and tables are set before the dialog
 * is created, waits let it draw and react, and each case removes its screen at the end.
 */
#include <gmock/gmock.h>

#include "game/shop/screens/vipDialog.h"
#include "tests/game/common/screenTest.h"

namespace {

class VipScreenRules : public CommonScreenTest {
protected:
    // Looks through the object and all its parents, since an effect set on a group is not recorded
    // on its children. An empty object counts as not greyed.
    static bool isGreyed(const Object& object) {
        for (const display::DisplayObject* at = object.get(); at; at = at->parent().get()) {
            if (at->effect == display::Effect::grayscale) return true;
        }
        return false;
    }

    /// The VIP picture of the top part, beside the points bar.
    static Object topMark() {
        // The name alone may fit several pictures, so the height on the screen decides. The result
        // is empty if none is found, which is why the first use is asserted.
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == "vip_big" && item.object->contentBounds().yMin < 200) return item.object;
        }
        return {};
    }

    void SetUp() override {
        CommonScreenTest::SetUp();
        table("TcVip", R"([{"VipLv": 0, "NeedPoint": 0}, {"VipLv": 1, "NeedPoint": 100}, {"VipLv": 2, "NeedPoint": 300},
                           {"VipLv": 3, "NeedPoint": 600}, {"VipLv": 10, "NeedPoint": 9000}])");
    }
};

TEST_F(VipScreenRules, ALapsedActivationGreysTheLevelAndStopsTheClock) {
    role.VipLv = 2;
    role.VipEndTime = in(3);
    const Group screen = vipDialog::create(globalGroup());
    wait(100ms);
    ASSERT_TRUE(topMark());
    EXPECT_FALSE(isGreyed(topMark()));
    EXPECT_TRUE(isShown("延长时间"));
    EXPECT_FALSE(isShown("(未激活)"));

    // Three seconds reach the end time exactly, and that moment already counts as lapsed.
    passSeconds(3);
    wait(1s);
    EXPECT_TRUE(isShown("(未激活)"));
    EXPECT_TRUE(isGreyed(topMark()));
    // The button changes only when the screen refreshes its buttons.
    EXPECT_TRUE(isShown("延长时间"));
    display::remove(screen);

    // "None" means no activation. The dialog is created anew here, so the button has its new text
    // from the start.
    role.VipEndTime = "None";
    const Group again = vipDialog::create(globalGroup());
    wait(100ms);
    EXPECT_TRUE(isShown("激活VIP"));
    EXPECT_TRUE(isShown("(未激活)"));
    EXPECT_TRUE(isGreyed(topMark()));
    display::remove(again);
}

TEST_F(VipScreenRules, TheClockShowsTheTwoLargestUnitsLeft) {
    role.VipEndTime = in(2 * 86400 + 5 * 3600 + 7 * 60);
    const Group screen = vipDialog::create(globalGroup());
    wait(100ms);
    // The 7 minutes are dropped, not rounded.
    EXPECT_TRUE(isShown("2d5h"));
    display::remove(screen);
}

// The introduction is written afresh at each opening: tomorrow's points are those of the level held then.
TEST_F(VipScreenRules, TheIntroductionCountsTomorrowAtTheLevelHeldNow) {
    // One second short of 26 hours, so the 25 below shows that hours are rounded down.
    table("ConfigEnvSet", R"({"VipUpgradeAwardTime": 93599})");
    // After two days in a row tomorrow is day 3: 31 at level 1. At level 2 the first row lacks
    // that day and the next gives 32; its 99 for day 2 must not appear.
    table("TcVipPoint", R"([{"VipLv": 1, "Day3": 31}, {"VipLv": 2, "Day2": 99}, {"VipLv": 2, "Day3": 32}])");
    role.VipLv = 1;
    role.SequentLoginDay = 2;
    const Group screen = vipDialog::create(globalGroup());
    wait(100ms);
    tap({596, 102});
    wait(500ms);
    EXPECT_TRUE(isShown("V i p介绍"));
    for (const char* text :
         {"1.", "2.", "3.", "4.", "5.", "每天登录都可获得VIP点数，连续登录可获更多的点数",
          "VIP特权必须通过激活才能使用，激活VIP特权需消耗道具，激活的特权时间可累加", "当前已连续登录", "天",
          "明天登录可得VIP点数", "31点", "VIP升级可获", "25", "小时激活特权时间"}) {
        EXPECT_TRUE(isShown(text)) << text;
    }
    tap({320, 1120});
    wait(500ms);
    EXPECT_FALSE(isShown("V i p介绍"));

    // Only the role changes while the dialog stays open.
    role.VipLv = 2;
    tap({596, 102});
    wait(500ms);
    EXPECT_TRUE(isShown("32点"));
    EXPECT_FALSE(isShown("31点"));
    tap({320, 1120});
    wait(500ms);
    display::remove(screen);
}

}  // namespace
