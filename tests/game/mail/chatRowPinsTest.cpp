/*
 * Builds chat rows from hand-made messages and checks what is drawn by the names and bounds of the
 * visible items. The fixture makes the player "me", so the sender "other" is somebody else. A test
 * fills a ChatMessage, has row() put it on screen in a group of its own, reads the screen and then
 * removes that group. The removal matters because the lookups scan the whole screen and would find
 * an earlier row as well.
 */
#include <gmock/gmock.h>

#include "core/runtime/runtime.h"
#include "game/mail/screens/chatRows.h"
#include "tests/game/common/screenTest.h"

namespace {

class ChatRowPins : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        runtime::data::Role.RoleGuid = "me";
    }

    // Joins the bounds of all visible items whose name ends this way, and returns nothing when
    // there are none. Matching the end lets a picture be found without its folder.
    static std::optional<Bounds> boundsOf(std::string_view ending) {
        std::optional<Bounds> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with(ending)) found = found ? found->united(item.bounds) : item.bounds;
        }
        return found;
    }

    // The group comes back still on screen, and the caller has to remove it.
    static Group row(const ChatMessage& message, ChatChannel channel = ChatChannel::world) {
        const auto list = display::newGroup(globalGroup());
        chatRows::messageRow({.parent = list, .top = 100, .message = message, .channel = channel});
        wait(10ms);
        return list;
    }
};

// The bubble is 50 points wider and 30 higher than what it holds, and 78 wide at least.
TEST_F(ChatRowPins, TheBubbleFitsItsContent) {
    for (const char* text : {"好", "今晚戌时集结，共守听雨楼"}) {
        ChatMessage message{
            .Rid = "other", .Name = "柳如烟", .MsgType = MessageKind::text, .Time = "2024-05-15 09:01:00"};
        message.Content.text = text;
        const auto list = row(message);
        const auto bubble = boundsOf("chat_row_bg.png");
        const auto said = boundsOf(text);
        // Both bounds are optional and are dereferenced below, so a missing one must stop the test
        // here.
        ASSERT_TRUE(bubble && said) << text;
        // A text 20 points wide would give 70, so the bubble is held at 78; one 100 wide gives
        // 150.
        EXPECT_NEAR(bubble->width(), std::max(said->width() + 50, 78.0), 1) << text;
        EXPECT_NEAR(bubble->height(), said->height() + 30, 1) << text;
        display::remove(list);
    }
}

// The VIP mark stands only under a player whose level is active; a system message shows none.
TEST_F(ChatRowPins, TheVipMarkNeedsAnActiveLevel) {
    const struct {
        MessageKind kind;
        int level;
        int isActive;
        bool shows;
    } cases[] = {{MessageKind::text, 3, 1, true},
                 {MessageKind::text, 3, 0, false},
                 {MessageKind::text, 0, 1, false},
                 {MessageKind::system, 3, 1, false}};
    for (const auto& [kind, level, isActive, shows] : cases) {
        ChatMessage message{.Rid = "other",
                            .Name = "柳如烟",
                            .VipLv = level,
                            .VipIsActive = isActive,
                            .MsgType = kind,
                            .Time = "2024-05-15 09:01:00"};
        message.Content.text = "好";
        const auto list = row(message);
        EXPECT_EQ(isShown("num_vip_3"), shows) << level << " " << isActive;
        display::remove(list);
    }
}

// The sender's ServerId "99" becomes one separate tag with its own colour.
TEST_F(ChatRowPins, AnExpeditionLineTellsItsServer) {
    ChatMessage message{
        .Rid = "other", .Name = "远客", .ServerId = "99", .MsgType = MessageKind::text, .Time = "2024-05-15 09:01:00"};
    message.Content.text = "好";
    const auto list = row(message, ChatChannel::expedition);
    const auto tag = shown("(99服)");
    ASSERT_EQ(tag.size(), 1U);
    EXPECT_EQ(tag[0]->fill, uiMod::getNewColorParams(8));
    display::remove(list);
}

}  // namespace
