#pragma once

#include <functional>

#include "game/mail/model/chatRecords.h"
#include "platform/display.h"

/// The items of a channel's list: day headers and message rows, each with its top edge at its origin.
namespace chatRows {

inline constexpr double dayHeaderHeight = 40;

/// "2024-05-15" on a banner; `day` is 20240515.
Group dayHeader(const Group& parent, int day, double top);

struct RowOptions {
    Group parent;
    double top = 0;
    ChatMessage message;
    ChatChannel channel{};
    /// A conversation names the writer's alliance after the name, and opens nothing from a shared report.
    bool isConversation = false;
    /// A dialog that opens from the row lies under the channel's field unless it is hidden meanwhile.
    std::function<void()> hideField;
    std::function<void()> showField;
    /// Asks for newer messages at once.
    std::function<void()> poll;
    /// Before a coordinate link's jump; without it the field is hidden.
    std::function<void()> beforeJump;
};

/// The mark that turns at a list's top while an older page is on its way.
Group loadingMark(const Group& parent, Point position);

/// A message: the sender's head, the name line and time, and the bubble with what the message holds. The player's own
/// stand on the right.
Group messageRow(const RowOptions& options);

}  // namespace chatRows
