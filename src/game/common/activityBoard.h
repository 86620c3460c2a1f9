#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

namespace gameUiMod2 {

struct ActivityBoardOptions {
    Group parent;
    std::string titleText = "魔王来袭";
    /// The picture under the title.
    std::string imgPath = "assets/unpack/box/box_jianghu_3.jpg";
    /// Called once.
    std::function<void()> closeListener;
};

/// The full-screen frame of an activity's board. It has no mask of its own.
Group createActivityBoardBg(const ActivityBoardOptions& options);

}  // namespace gameUiMod2
