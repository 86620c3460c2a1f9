#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

namespace gameUiMod {

struct BoardOptions {
    Group parent;
    double x = HALF_W;
    double y = HALF_H;
    double width = SCREEN_W;
    double height = SCREEN_H;
    std::string bgImgPath = "assets/unpack/bg/scene_bg_1.jpg";
    std::string titleBgPath;
    /// Absent: `slideOverlayAway`.
    std::function<void()> closeListener;
};

/// The background of a full-screen overlay, with a close button that works once.
class BoardObject : public display::GroupObject {
public:
    /// The title's background and the close button. Its coordinates are the screen's.
    Group topBgGroup;

    void build(const BoardOptions& options);

    /// The panel that the board stands in hears no more touches, over all it holds: it is closing, whichever of its
    /// ways out was taken. Its close button may leave it standing (behind a question), so the way out that really
    /// closes it says so. False when it was already closing, so that a second way out does nothing.
    bool beginClosing();

private:
    bool wasClosed_ = false;
    bool isClosing_ = false;
};

}  // namespace gameUiMod

using Board = Shared<gameUiMod::BoardObject>;

namespace gameUiMod {

Board createBoardBg(const BoardOptions& options);

/// How most overlays close: sliding down in 300 ms.
void slideOverlayAway();

}  // namespace gameUiMod
