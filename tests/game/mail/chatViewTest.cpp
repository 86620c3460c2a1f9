/*
 * Opens a channel's view by itself, answers its first request with a made-up page and checks the
 * list that results. The order matters: openChannel shows the tab and lets time pass, the answer
 * then delivers the page, and a further short wait lets the list settle before it is measured.
 */
#include <fmt/format.h>

#include "game/mail/screens/chatChannelView.h"
#include "platform/scrollView.h"
#include "tests/support/requestTest.h"

namespace {

using ChatView = RequestTest;

constexpr double listHeight = 850;

void wait(Millis span) {
    for (Millis passed{}; passed < span; passed += 10ms) engine::step(10ms);
}

// No dialog surrounds the view, so the call that showing its tab would bring is made by hand.
Shared<chatDialog::ChannelViewObject> openChannel(ChatChannel channel) {
    const auto view = display::make<chatDialog::ChannelViewObject>(display::newGroup(), channel);
    view->afterShowTab();
    wait(300ms);
    return view;
}

// Searches the direct children alone and returns an empty handle when no list is among them.
widget::ScrollView listOf(const Group& view) {
    for (int index = 0; index < view->numChildren(); ++index) {
        if (const auto list = view->child(index).as<widget::ScrollViewObject>()) return list;
    }
    return {};
}

// The id also serves as the minute of the time, so a count above 59 would give times that do not
// exist.
std::string page(int count) {
    std::string list;
    for (int id = 1; id <= count; ++id) {
        list +=
            fmt::format(R"({}{{"Id": {}, "Channel": 1, "MsgType": 1, "Rid": "r{}", "Name": "甲", "Content": "第{}句",
                               "Time": "2024-03-10 11:{:02}:00"}})",
                        id > 1 ? "," : "", id, id, id, id);
    }
    return R"({"Stat": 0, "MsgList": [)" + list + "]}";
}

bool promptShown() {
    return std::ranges::any_of(inspect::visibleItems(),
                               [](const auto& item) { return item.name.ends_with("该频道暂无聊天信息"); });
}

}  // namespace

// Scrolled to its end, the list shows 120 points of free room below its last item.
TEST_F(ChatView, TheEndOfTheListLeavesItsRoomOnce) {
    const auto view = openChannel(ChatChannel::world);
    answer(R"({"actionId": 20105, "Channel": 1})", page(12));
    wait(50ms);
    const auto list = listOf(view);
    ASSERT_TRUE(list);
    list->scrollTo(widget::Edge::bottom, 0ms);
    wait(50ms);
    // An item stands from its place down by its height.
    const auto last = list->content()->child(list->content()->numChildren() - 1);
    // The content moves up as it scrolls, so its negated y plus the list's height is the lowest
    // visible point. Scrolled by 400, that is 1250, and the last item must then end at 1130.
    EXPECT_DOUBLE_EQ(-list->contentPosition().y + listHeight - (last->y + last->height()), 120);
}

// An empty first page shows the prompt on every channel, the closed expedition's too.
TEST_F(ChatView, AnEmptyFirstPageShowsThePrompt) {
    const std::pair<ChatChannel, const char*> cases[]{
        {ChatChannel::world, R"({"Stat": 0, "MsgList": []})"},
        {ChatChannel::expedition, R"({"Stat": 0, "MsgList": [], "Closing": 1})"},
        {ChatChannel::expedition, R"({"Stat": 0, "MsgList": []})"},
    };
    for (const auto& [channel, reply] : cases) {
        const auto view = openChannel(channel);
        answer("{}", reply);
        wait(50ms);
        EXPECT_TRUE(promptShown()) << reply;
        // The view has to go before the next case, or its prompt would satisfy that check too.
        view->removeSelf();
        chatDialog::closeAll();
    }
}
