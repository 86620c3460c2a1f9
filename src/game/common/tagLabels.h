#pragma once

#include "game/role/model/playerTags.h"
#include "platform/display.h"

namespace roleLabelSetDialog {

struct ShowGroupOptions {
    Group parent;
    TagList tagList;
    double setX = 170;
    double setY = 50;
};

/// The tags as labels, three to a row and the system tags first. The first stands at (120, 0).
Group createShowGroup(const ShowGroupOptions& options);

}  // namespace roleLabelSetDialog
