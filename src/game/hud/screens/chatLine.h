#pragma once

#include <optional>

#include "game/mail/model/chatRecords.h"
#include "platform/display.h"
#include "platform/timer.h"

namespace hud {

/// The strip above the bottom bar that shows the newest chat message, and opens the chat.
class ChatLine : public display::GroupObject {
public:
    void build();
    /// Refreshes at once, and then at that period or the usual one.
    void addTimer(std::optional<Millis> period = {});
    void removeTimer();
    /// Asks for the newest message, and shows it unless it is there already.
    void createSingleMsg();

private:
    void replaceMessage(const ChatMessage& message);
    void slideIn(const ChatMessage& message);
    void openChat();

    Millis usualPeriod_{};
    timer::Handle refresh_;
    Image btnChat_;
    Group msgGroup_;
    std::optional<std::int64_t> lastMsgId_;
    ChatChannel nChannel_ = ChatChannel::world;
};

}  // namespace hud
