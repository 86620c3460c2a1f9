#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace roleSkillMod {

struct DrawnNode {
    int id = 0;
    Point position;
    bool isGray = false;
};

/// Nothing for a parent that is not drawn, which then gets no connector.
std::optional<DrawnNode> findFatherPos(int parentId, const std::vector<DrawnNode>& nodes);

/// Values of a talent's `LinkType`.
enum class Link { straight = 1, acrossThenDown = 2, downThenAcross = 3 };

/// The lines from under one node's centre to above another's. Any other link type is drawn straight.
Group createInterconnectByLinkType(const Group& parent, Point father, Point child, Link link = Link::straight,
                                   bool isGray = false);

/// The picture in the round frame of talents, research and attributes, centred on the group's origin.
Group createSkillTechIcon(const Group& parent, const std::string& imgPath);

}  // namespace roleSkillMod
