#include <gmock/gmock.h>

#include "core/runtime/runtime.h"
#include "game/city/screens/homeMapWidgets.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "tests/support/displayTree.h"
#include "tests/support/modelTest.h"

namespace {

using BannerTyping = ModelTest;

// A running event's title types itself out in two seconds, three seconds after it was last whole: the widgets are
// updated every second, and the first typing waits three seconds from the banner's making.
TEST_F(BannerTyping, TheTitleTypesItselfInTwoSecondsEveryThreeSecondsOfRest) {
    deviceClock::useVirtual(1'800'000'000);
    runtime::ui.WorldBossStartTime = in(-60);
    const auto layer = display::make<homeMapScene::WidgetLayer>(display::newGroup(), [] {});
    const auto title = [&] {
        for (const auto& text : objectsUnder<display::TextObject>(layer->child(0))) {
            if (text->text().starts_with("魔")) return text->text();
        }
        return std::string();
    };
    const auto second = [&] {
        pass(1000ms);
        layer->updateUi();
    };
    EXPECT_EQ(title(), "魔王来袭进行中");
    second();
    second();
    EXPECT_EQ(title(), "魔王来袭进行中");
    second();  // three seconds after the making
    pass(300ms);
    EXPECT_EQ(title(), "魔");
    pass(700ms);
    layer->updateUi();
    EXPECT_EQ(title(), "魔王来");
    pass(1000ms);
    layer->updateUi();
    EXPECT_EQ(title(), "魔王来袭进行中");
    // Whole again at five seconds; the next typing begins at eight.
    second();
    second();
    pass(300ms);
    EXPECT_EQ(title(), "魔王来袭进行中");
    pass(700ms);
    layer->updateUi();
    pass(300ms);
    EXPECT_EQ(title(), "魔");
    runtime::ui = {};
}

}  // namespace
