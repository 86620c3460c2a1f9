#pragma once

#include <functional>
#include <optional>

#include "game/mail/model/chatText.h"
#include "platform/display.h"

namespace chatMod {

struct ContentOptions {
    Group parent;
    /// The top left corner.
    double x = 0;
    double y = 0;
    std::vector<Segment> tSplitMsg;
    /// `addTxtSize` is added.
    double fontSize = 24;
    int colorId = 10;
    /// A line's room in the units of `common::countLen`.
    double nMaxLen = 32;
    /// What does not fit these lines becomes "...".
    std::optional<int> nMaxLine;
    /// Draws links as plain text.
    bool isNotSkip = false;
    /// When a link is tapped, before the jump.
    std::function<void()> skipListener;
};

/// A message with its emoticons and links, in lines 37 points apart.
Group createContentGroup(const ContentOptions& options);

struct ExpressionViewOptions {
    Group parent;
    double boxHeight = 300;
    std::function<void(const Emoticon&)> selectListener;
};

/// The emoticon picker, as wide as the screen, with its top left corner at its origin.
Group createExpressionView(const ExpressionViewOptions& options);

/// The sender's "vip" mark with the level in VIP digits, at 60 %, its left edge at its origin.
Group createVipMark(const Group& parent, int level, Point position = {});

}  // namespace chatMod
