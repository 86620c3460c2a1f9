#pragma once

#include <vector>

#include "game/mail/model/chatRecords.h"
#include "game/mail/screens/chatInputBar.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/tabSet.h"

namespace chatDialog {

/// One channel of the chat overlay: its messages with day headers, kept current by polling and extended backwards
/// by a pull at the top, and the input bar beneath. Only the rows near the visible window are kept drawn.
class ChannelViewObject : public tabPanel::TabContent {
public:
    void build(ChatChannel channel);
    void afterShowTab() override;
    void afterHideTab() override;
    void removeTab() override;

    /// The overlay's content, which the input bar raises while the player types.
    Group localGroup;

private:
    struct Item {
        double top = 0;
        double height = 0;
        /// A day header, or a message of the store.
        std::optional<int> day;
        std::optional<std::size_t> message;
        Group drawn;
    };

    void buildList();
    void buildInputBar();
    void askFirstPage();
    void poll();
    void restartPoll();
    void takeNewer(const ChatMessages& added, bool scroll);
    void insertTopList(const ChatMessages& added);
    void askOlderPage();
    void onScroll(const widget::ScrollEvent& event);
    void layOut(double top, const std::vector<ChatMessage>& messages, std::vector<Item>& items, int& lastDay,
                bool headerFirst);
    void refreshVisible();
    Group drawItem(const Item& item);
    void showExpeditionState(bool isClosing);

    bool send(const std::string& typed);
    void raiseBy(double offset, std::function<void()> done);
    void showField(bool shown);

    ChatChannel channel_{};
    ChatHistory store_;
    std::vector<Item> items_;
    int bottomDay_ = 0;
    int topDay_ = 0;
    double contentEnd_ = 0;
    bool isFetching_ = false;
    double dragStartY_ = 0;
    double lastDragDown_ = 0;
    int openedAt_ = 0;

    widget::ScrollView list_;
    Text prompt_;
    Group nullGroup_;
    InputBar inputGroup_;
    Group spinner_;
    timer::Handle poll_;
    tween::Handle raising_;
};

/// Ends every channel's work when the overlay closes: its replies are dropped from here on.
void closeAll();

}  // namespace chatDialog
