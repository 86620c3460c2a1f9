#pragma once

#include "platform/display.h"

namespace vipItemDialog {

enum class Kind { points = 1, activation = 2 };

struct Options {
    /// A frame of the "text" sheet.
    std::string titleName = "text_title_vip";
    Kind nVipType = Kind::points;
    /// Runs as the panel starts to slide away.
    std::function<void()> onClosing;
};

/// Slides the items of a kind in over everything, to be used, or bought and used.
Group new_view(const Options& options);

}  // namespace vipItemDialog
