/*
 * Draws the parts of a tree view: the connectors between nodes and the framed node pictures. A
 * caller looks up the parent among the nodes already drawn and passes both positions to the
 * connector.
 */
#include "game/common/treeDrawing.h"

#include <algorithm>

#include "platform/shapes.h"

namespace roleSkillMod {
namespace {

constexpr double lineWidth = 2;
constexpr double belowFather = 55;
constexpr double aboveChild = 50;
constexpr Color gold = Color::rgb(209, 164, 77);
constexpr Color gray = Color::rgb(150, 150, 150);

}  // namespace

// Returns a copy, so the result stays valid when the vector grows later.
std::optional<DrawnNode> findFatherPos(int parentId, const std::vector<DrawnNode>& nodes) {
    const auto found = std::ranges::find(nodes, parentId, &DrawnNode::id);
    if (found == nodes.end()) return {};
    return *found;
}

Group createInterconnectByLinkType(const Group& parent, Point father, Point child, Link link, bool isGray) {
    const auto group = display::newGroup(parent);
    const auto line = [&](Point from, Point to) { display::newLine(group, from, to, isGray ? gray : gold, lineWidth); };
    const Point start{father.x, father.y + belowFather};
    const Point end{child.x, child.y - aboveChild};
    // The level piece reaches past the corner, so that the corner is closed.
    const double overlap = (child.x >= father.x ? lineWidth : -lineWidth) / 2;
    // For a father at (100, 100) and a child at (200, 300) the ends are (100, 155) and (200, 250).
    // The level piece runs to x 201, half a line width past the corner, and the drop follows at x
    // 200.
    if (link == Link::acrossThenDown) {
        line(start, {end.x + overlap, start.y});
        line({end.x, start.y}, end);
    } else if (link == Link::downThenAcross) {
        line(start, {start.x, end.y});
        line({start.x - overlap, end.y}, end);
    } else {
        line(start, end);
    }
    return group;
}

// The frame goes in first so that the picture lies on top of it.
Group createSkillTechIcon(const Group& parent, const std::string& imgPath) {
    const auto group = display::newGroup(parent);
    display::newImage(group, "assets/unpack/icon/frame/box_round_bg.png");
    display::newImage(group, imgPath);
    return group;
}

}  // namespace roleSkillMod
