#pragma once

#include <vector>

#include "game/mail/model/chatRecords.h"
#include "platform/native/textField.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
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

    // The input bar.
    void pressSend();
    void showCooldown();
    void openPicker();
    void closePicker();
    void raiseBy(double offset);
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
    std::string typed_;

    widget::ScrollView list_;
    Text prompt_;
    Group nullGroup_;
    Group inputGroup_;
    Group spinner_;
    native::TextField field_;
    ImageButton sendBtn_;
    ImageButton coolBtn_;
    Text coolTxt_;
    ImageButton faceBtn_;
    ImageButton keyboardBtn_;
    Group picker_;
    Shape mask_;
    timer::Handle poll_;
    timer::Handle cooldown_;
};

/// Ends every channel's work when the overlay closes: its replies are dropped from here on.
void closeAll();

}  // namespace chatDialog
