/*
 * Drives the chat ticker through its request and reads the result off the screen. Each test makes
 * a line, lets it ask for messages, answers with a single message and steps the engine on before
 * searching the visible items. Place, font size, colour, icon and width are judged from what is
 * shown, not from the line's own state.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/hud/screens/chatLine.h"
#include "platform/text.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using ChatTicker = RequestTest;

// The ticker's line stands 22 points above the bar's place, written at the layout's own size.
TEST_F(ChatTicker, TheLineStandsAboveTheBarAtTheLayoutsSize) {
    // With the bar at 1021 the top of the text is expected at 1021 - 22 = 999, half a point either
    // way.
    constexpr double barY = 1021;
    const auto line = display::make<hud::ChatLine>(display::newGroup());
    line->createSingleMsg();
    answer(R"({"actionId": 20104})",
           R"({"Stat": 0, "MsgList": [{"Id": 3, "Channel": 1, "MsgType": 1, "Name": "甲", "Content": "你好"}]})");
    // Sixty steps of 20 ms let 1.2 s pass between the answer and the look at the screen.
    for (int frame = 0; frame < 60; ++frame) engine::step(20ms);
    const auto items = inspect::visibleItems();
    // Matching by the ending leaves open what the ticker writes ahead of the content.
    const auto text = std::ranges::find_if(items, [](const auto& item) { return item.name.ends_with("你好"); });
    ASSERT_NE(text, items.end());
    EXPECT_EQ(text->object.as<display::TextObject>()->fontSize(), 24 + addTxtSize);
    EXPECT_NEAR(text->object->contentBounds().yMin, barY - 22, 0.5);
}

// The ticker colours a line by its channel and kind: the system's in one colour everywhere, a world line apart from
// an alliance line, and an expedition line by its sender's server; each channel has its own icon.
TEST_F(ChatTicker, ColoursALineByItsChannelAndKind) {
    const struct {
        int channel;
        int kind;
        const char* server;
        int colour;
        const char* icon;
        // Rows that leave this out expect the content as it was sent. Kinds 3 and 4 name their own
        // text, because there the ticker shows something other than the content.
        const char* shownText = "你好";
    } cases[] = {
        {1, 0, nullptr, 13, "chat_icon_system_1"},
        {1, 1, nullptr, 3, "chat_icon_default_1"},
        {1, 3, nullptr, 3, "chat_icon_default_1", "【个性标签】"},
        {2, 0, nullptr, 13, "chat_icon_system_1"},
        {2, 1, nullptr, 16, "chat_icon_alliance_1"},
        {2, 4, nullptr, 16, "chat_icon_alliance_1", "今朝有酒今朝醉，诸君，请共饮此杯！"},
        {3, 1, "999", 8, "chat_icon_battle_1"},
    };
    // Counts up over the cases, so no message repeats an earlier Id.
    int id = 1;
    for (const auto& [channel, kind, server, colour, icon, shownText] : cases) {
        SCOPED_TRACE(fmt::format("channel {} kind {}", channel, kind));
        const auto line = display::make<hud::ChatLine>(display::newGroup());
        line->createSingleMsg();
        // Doubled braces are fmt's escape for single ones. ServerId is written only for a case
        // that has a server; the other messages lack the field altogether.
        answer(
            R"({"actionId": 20104})",
            fmt::format(
                R"({{"Stat": 0, "MsgList": [{{"Id": {}, "Channel": {}, "MsgType": {}, "Name": "甲", {}"Content": "你好"}}]}})",
                id++, channel, kind, server ? fmt::format(R"("ServerId": {}, )", server) : std::string()));
        for (int frame = 0; frame < 60; ++frame) engine::step(20ms);
        const auto items = inspect::visibleItems();
        const auto text = std::ranges::find_if(items, [&](const auto& item) { return item.name.ends_with(shownText); });
        ASSERT_NE(text, items.end());
        EXPECT_EQ(text->object->fill, uiMod::getNewColorParams(colour));
        EXPECT_TRUE(std::ranges::any_of(items, [&](const auto& item) { return item.name == icon; })) << icon;
        // Several cases show the same text, so a line left standing could be found in place of the
        // next one's.
        display::remove(line);
    }
}

// A line from an active VIP leaves room for the mark: it is cut shorter than another's.
TEST_F(ChatTicker, AnActiveVipsLineIsCutShorter) {
    std::vector<double> widths;
    int id = 1;
    // The order fixes the indices below: widths[0] is the inactive VIP's line, widths[1] the
    // active one's.
    for (const int active : {0, 1}) {
        const auto line = display::make<hud::ChatLine>(display::newGroup());
        line->createSingleMsg();
        answer(R"({"actionId": 20104})",
               fmt::format(R"({{"Stat": 0, "MsgList": [{{"Id": {}, "Channel": 1, "MsgType": 1, "Name": "甲", "VipLv": 3,
                               "VipIsActive": {}, "Content": "江湖路远山高水长我辈中人当仗剑天涯快意恩仇不负少年之志"}}]}})",
                           id++, active));
        for (int frame = 0; frame < 60; ++frame) engine::step(20ms);
        double width = 0;
        for (const auto& item : inspect::visibleItems()) {
            // Matched by its first characters, since the end may be cut off.
            if (item.name.starts_with("江湖路远")) width = item.object.as<display::TextObject>()->width();
        }
        widths.push_back(width);
        display::remove(line);
    }
    // The width stays 0 when the text is not found, so this proves the first line was there to
    // compare with.
    EXPECT_GT(widths[0], 0);
    EXPECT_LT(widths[1], widths[0]);
}

}  // namespace
