#include "core/runtime/runtime.h"
#include "game/mail/screens/chatRows.h"
#include "tests/game/common/screenTest.h"

namespace {

using Bubbles = CommonScreenTest;

// Each bubble holds its whole text and its emoticons, on either side, however the rows break.
TEST_F(Bubbles, HoldWhatWasSaid) {
    runtime::data::Role.RoleGuid = "me";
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
                    bubble = bubble ? bubble->united(item.bounds) : item.bounds;
                } else if (item.bounds.yMin > 100 + 30) {
                    said.push_back(item);
                }
            }
            ASSERT_TRUE(bubble) << text;
            ASSERT_FALSE(said.empty()) << text;
            for (const auto& item : said) {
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

}  // namespace
