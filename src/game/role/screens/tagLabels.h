#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "platform/display.h"

namespace roleLabelSetDialog {

/// A lord's tags. An empty text is an empty slot.
struct TagList {
    std::vector<std::string> System;
    std::vector<std::string> Custom;
};
RECORD(TagList, System, Custom)

struct ShowGroupOptions {
    Group parent;
    TagList tagList;
    double setX = 170;
    double setY = 50;
};

/// The tags as labels, three to a row and the system tags first. The first stands at (120, 0).
Group createShowGroup(const ShowGroupOptions& options);

}  // namespace roleLabelSetDialog
