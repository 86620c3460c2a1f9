#include <gtest/gtest.h>

#include "game/account/model/sdkFunc.h"
#include "game/account/screens/midScene.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "tests/game/account/accountTest.h"

namespace {

using Facade = AccountTest;

int shownCount(std::string_view ending) {
    int count = 0;
    for (const auto& item : inspect::visibleItems()) count += item.name.ends_with(ending) ? 1 : 0;
    return count;
}

// An official build shows one strip however often it is asked, and takes it away; any other build shows none.
TEST_F(Facade, TheAgreementStripShowsOnceAndOnlyInOfficialBuilds) {
    sdkConfig().OFFICIALRETAILIDS = {sdkConfClass::getRetailId()};
    sdkFunc::setProtocalVisible(true);
    sdkFunc::setProtocalVisible(true);
    EXPECT_EQ(shownCount("我已阅读并同意用户使用协议"), 1);
    sdkFunc::setProtocalVisible(false);
    EXPECT_EQ(shownCount("我已阅读并同意用户使用协议"), 0);
    sdkFunc::setProtocalVisible(true);
    EXPECT_EQ(shownCount("我已阅读并同意用户使用协议"), 1);
    sdkFunc::setProtocalVisible(false);

    sdkConfig().OFFICIALRETAILIDS = {sdkConfClass::getRetailId() + "0"};
    sdkFunc::setProtocalVisible(true);
    EXPECT_EQ(shownCount("我已阅读并同意用户使用协议"), 0);
}

// The account result waits on the login backdrop, stretched over the screen, for 10 ms after it is shown.
TEST_F(Facade, AnAccountResultPassesTheLoginBackdropTenMillisecondsAfterItShows) {
    int passed = 0;
    midScene::passThrough([&] { ++passed; });
    for (int frame = 0; frame < 50 && scenes::currentName() != "sdks.accountSys.midScene"; ++frame) engine::step(1ms);
    ASSERT_EQ(scenes::currentName(), "sdks.accountSys.midScene");
    for (const auto& item : inspect::visibleItems()) {
        if (item.name != "assets/unpack/bg/login_bg.jpg") continue;
        EXPECT_EQ(item.object->contentBounds().center(), SCREEN_CENTER);
        EXPECT_DOUBLE_EQ(item.object->contentWidth(), SCREEN_W);
        EXPECT_DOUBLE_EQ(item.object->contentHeight(), SCREEN_H);
    }
    EXPECT_EQ(shownCount("assets/unpack/bg/login_bg.jpg"), 1);
    engine::step(8ms);
    EXPECT_EQ(passed, 0);
    engine::step(4ms);
    EXPECT_EQ(passed, 1);
    engine::step(50ms);
    EXPECT_EQ(passed, 1);
}

}  // namespace
