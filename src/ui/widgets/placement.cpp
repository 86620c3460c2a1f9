/*
 * Small helpers that position, anchor and remove display objects, with groups treated apart from
 * other objects.
 */
#include "ui/widgets/placement.h"

namespace uiMod {

void setXY(const Object& object, double x, double y) {
    object->setPosition(x, y);
}

void setAnchor(const Object& object, Anchor anchor) {
    if (!object) return;
    object->setAnchor(anchor.x, anchor.y);
    if (const auto group = object.as<display::GroupObject>()) group->anchorChildren = true;
}

void cleanGroups(const Object& object, int level) {
    const auto group = object.as<display::GroupObject>();
    // An object that is not a group is removed whatever the level.
    if (group && level <= 0) {
        group->removeChildren();
    } else {
        display::remove(object);
    }
}

}  // namespace uiMod
