#pragma once

#include <string>
#include <vector>

#include "platform/display.h"

// The scrolling lists on the screen, measured as they would stand unscrolled.
namespace drive {

struct ListSight {
    /// The view's window on screen.
    Bounds window;
    /// The shown objects directly inside its content.
    int rows = 0;
    /// From the window's top: the top of the first row and the foot of the last, when the content is not scrolled,
    /// and the end of what the view lets scroll into sight (paddings included).
    double first = 0;
    double last = 0;
    double end = 0;
};

/// Every shown scroll view, outermost first.
std::vector<ListSight> shownLists();

/// A line for each shown scroll view.
std::string describeLists();

}  // namespace drive
