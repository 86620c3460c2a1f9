#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"

namespace gameUiMod {

/// A popup that lists what does not fit a dialog: a dark layer, a box in the middle of the screen, a title and a list
/// that scrolls once the content is taller than the box. A tap on the layer or the list closes it.
struct ListPopupOptions {
    std::string title;
    /// The height of what `fill` draws.
    double contentHeight = 0;
    double width = 580;
    /// The box is the content's height and `frameHeight` more, within these bounds.
    double frameHeight = 110;
    double minHeight = 0;
    double maxHeight = 900;
    /// From the box's top edge: the title, the divider under it (none when empty), the list's top; the list ends
    /// `footRoom` above the box's bottom edge.
    double titleY = 40;
    std::optional<double> dividerY;
    double listTop = 80;
    double footRoom = 20;
    /// Of the title's fill.
    int titleColor = 6;
    /// Where the origin of `fill`'s content lies, from the list's left edge.
    double contentX = 0;
    /// Fixes how far the list scrolls: the content's height and this much more. Without it, the list measures what
    /// `fill` drew.
    std::optional<double> scrollRoom;
    std::function<void(const Group&)> fill;
};

/// On the global layer; the group is the whole popup.
Group listPopup(const ListPopupOptions& options);

}  // namespace gameUiMod
