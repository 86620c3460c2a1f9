#include "core/globals.h"
#include "game/hud/screens/chatLine.h"
#include "platform/text.h"
#include "tests/support/requestTest.h"

namespace {

using ChatTicker = RequestTest;

// The ticker's line stands 22 points above the bar's place, written at the layout's own size.
TEST_F(ChatTicker, TheLineStandsAboveTheBarAtTheLayoutsSize) {
    constexpr double barY = 1021;
    const auto line = display::make<hud::ChatLine>(display::newGroup());
    line->createSingleMsg();
    answer(R"({"actionId": 20104})",
           R"({"Stat": 0, "MsgList": [{"Id": 3, "Channel": 1, "MsgType": 1, "Name": "甲", "Content": "你好"}]})");
    for (int frame = 0; frame < 60; ++frame) engine::step(20ms);
    const auto items = inspect::visibleItems();
    const auto text = std::ranges::find_if(items, [](const auto& item) { return item.name.ends_with("你好"); });
    ASSERT_NE(text, items.end());
    EXPECT_EQ(text->object.as<display::TextObject>()->fontSize(), 24 + addTxtSize);
    EXPECT_NEAR(text->object->contentBounds().yMin, barY - 22, 0.5);
}

}  // namespace
