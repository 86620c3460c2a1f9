#pragma once

#include "game/role/model/martialTracks.h"
#include "platform/display.h"

namespace roleDetailDialog {

/// A martial track on paper: icon, level, leadership and experience. Its origin is the middle of its left end.
class TrackPanel : public display::GroupObject {
public:
    /// In a popup it is drawn large, and tells what the next level gives.
    enum class Form { row, popup };

    void build(martialTracks::Track track, Point position, Form form = Form::row);
    /// Draws it anew from the role.
    void update();

private:
    martialTracks::Track track_{};
    Form form_{};
};

/// What each tier of guard brings to the Wudao or Badao track.
void showExpTable(martialTracks::Track track);

}  // namespace roleDetailDialog
