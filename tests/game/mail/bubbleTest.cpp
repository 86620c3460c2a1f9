/*
 * Lays out single chat rows and checks by the bounds of the visible items that the bubble's
 * background encloses what it should. Every message is built twice, once as the player's own and
 * once as another's. The row is removed before the next one is built, since the inspection covers
 * the whole screen and would mix two rows together.
 */
#include "core/runtime/runtime.h"
#include "game/mail/screens/chatRows.h"
#include "tests/game/common/screenTest.h"

namespace {

using Bubbles = CommonScreenTest;

// Each bubble holds its whole text and its emoticons, on either side, however the rows break.
TEST_F(Bubbles, HoldWhatWasSaid) {
    // A message whose Rid equals this id is the player's own; "other" gives the opposite side.
    runtime::data::Role.RoleGuid = "me";
    // Picked for their breaks: emoticons alone, after short and long text, at a row's end, beside
    // coordinates, and next to emoji of several code units.
    const char* texts[] = {
        "一言为定<em_1013>",
        "好<em_1013>",
        "<em_1013>",
        "abc",
        "今晚戌时集结，共守听雨楼，不见不散，切记切记，莫要迟到<em_1013><em_1012>",
        "今晚戌时集结，共守听雨楼，不见不散，切记切<em_1013>",
        "<em_1013><em_1012><em_1013><em_1012><em_1013><em_1012><em_1013><em_1012><em_1013>",
        "同去288,325一探连云寨<em_1013>",
        "你好😀",
        "😀😀😀<em_1013>",
        "ok👍🏻好的",
    };
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    std::string grown;
    // The text grows by one character a turn, with an "a" at every third place: "a", "a江", "a江江",
    // "a江江a". The uneven widths move the break through many positions, with the emoticon last, in
    // the middle and first. With the eleven texts above this makes 131 messages, or 262 rows.
    for (int i = 0; i < 40; ++i) {
        grown += i % 3 ? "江" : "a";
        all.push_back(grown + "<em_1013>");
        all.push_back(grown + "<em_1013>" + grown);
        all.push_back("<em_1012>" + grown);
    }
    for (const auto& text : all) {
        for (const std::string rid : {"me", "other"}) {
            const auto list = display::newGroup({});
            ChatMessage message{.Rid = rid, .Name = "柳如烟", .Time = "2024-05-15 09:01:00"};
            message.Content.text = text;
            chatRows::messageRow({.parent = list, .top = 100, .message = message, .isConversation = true});
            std::optional<Bounds> bubble;
            std::vector<inspect::Item> said;
            for (const auto& item : inspect::visibleItems()) {
                if (item.name.ends_with("chat_row_bg.png")) {
                    // The background may consist of several pieces, so their union is taken as the
                    // bubble.
                    bubble = bubble ? bubble->united(item.bounds) : item.bounds;
                } else if (item.bounds.yMin > 100 + 30) {
                    // The row's top is at 100, so only items that begin below 130 count as what
                    // was said; those higher up are not expected inside the bubble.
                    said.push_back(item);
                }
            }
            // Without these two checks a row that drew no background or no text would not be told
            // apart from a good one.
            ASSERT_TRUE(bubble) << text;
            ASSERT_FALSE(said.empty()) << text;
            for (const auto& item : said) {
                // Two opposite corners are enough, as both shapes are upright rectangles.
                EXPECT_TRUE(bubble->contains({item.bounds.xMin, item.bounds.yMin}) &&
                            bubble->contains({item.bounds.xMax, item.bounds.yMax}))
                    << text << " " << rid << ": " << item.name << " " << item.bounds.xMin << "," << item.bounds.yMin
                    << " " << item.bounds.xMax << "," << item.bounds.yMax << " in " << bubble->xMin << ","
                    << bubble->yMin << " " << bubble->xMax << "," << bubble->yMax;
            }
            display::remove(list);
        }
    }
}

// A tag line hangs its labels by their top-right corner 15 points under the line, right-aligned with it, three to a
// row 155 points apart, and the bubble holds them on either side.
TEST_F(Bubbles, HangTheTagsUnderTheirLine) {
    runtime::data::Role.RoleGuid = "me";
    for (const std::string rid : {"me", "other"}) {
        const auto list = display::newGroup({});
        ChatMessage message{.Rid = rid, .Name = "柳如烟", .MsgType = MessageKind::tags, .Time = "2024-05-15 09:01:00"};
        // Two and two make four labels, one more than a row takes, so the last must wrap.
        message.Content.tags = {.Txt = "看看我的个性标签", .System = {"铁血", "侠义"}, .Custom = {"好酒", "夜行"}};
        chatRows::messageRow({.parent = list, .top = 100, .message = message});
        std::optional<Bounds> bubble;
        std::optional<Bounds> line;
        std::vector<Bounds> labels;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with("chat_row_bg.png")) bubble = bubble ? bubble->united(item.bounds) : item.bounds;
            if (item.name == "看看我的个性标签") line = item.bounds;
            if (item.name.ends_with("box_label_bg")) labels.push_back(item.bounds);
        }
        ASSERT_TRUE(bubble && line) << rid;
        ASSERT_EQ(labels.size(), 4U) << rid;
        // Sorted by row and then from the left, labels 0 to 2 are the first row and label 3 is the
        // second.
        std::ranges::sort(labels, {}, [](const Bounds& b) { return std::pair{b.yMin, b.xMin}; });
        // The third label closes the full row, so its right edge is the one that meets the line's.
        EXPECT_NEAR(labels[2].xMax, line->xMax, 0.5) << rid;
        EXPECT_NEAR(labels[0].yMin, line->yMax + 15, 0.5) << rid;
        EXPECT_NEAR(labels[1].xMin - labels[0].xMin, 155, 0.5) << rid;
        // The wrapped label stands under the first one, not under the right edge.
        EXPECT_NEAR(labels[3].xMin, labels[0].xMin, 0.5) << rid;
        for (const auto& label : labels) {
            EXPECT_TRUE(bubble->contains({label.xMin, label.yMin}) && bubble->contains({label.xMax, label.yMax}))
                << rid;
        }
        display::remove(list);
    }
}

}  // namespace
