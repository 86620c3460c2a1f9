#pragma once

#include "platform/scrollView.h"

namespace myWidget {

/// The shadow strips over a list's rows, under its top edge and (flipped) above its bottom edge, put in the list's
/// parent above it. They take no touches, so the rows beneath them scroll and tap as before.
struct ListShadows {
    Image top;
    Image bottom;
};
ListShadows addListShadows(const widget::ScrollView& list, double alpha = 0.7);

}  // namespace myWidget
