#pragma once

#include <string>
#include <vector>

#include "platform/display.h"

/// What is on screen, for `drive` and the tests.
namespace inspect {

struct Item {
    enum class Kind { text, image };
    Kind kind;
    /// The text, or the frame's name or file's path.
    std::string name;
    /// The part that is on screen and not clipped.
    Bounds bounds;
    Object object;
};

/// The texts and images that are shown, bottom first. One may lie under another.
std::vector<Item> visibleItems();

struct Named {
    Item::Kind kind;
    std::string name;
};

/// The texts and images of this object and all under it, shown or not, up to `most` of them.
std::vector<Named> namesUnder(const Object& object, std::size_t most);

/// The objects that a touch at `point` would be offered to, in order.
std::vector<Object> objectsAt(Point point);

/// The on-screen parts of the shown objects that listen for touches or taps, bottom first.
std::vector<Bounds> touchTargets();

/// How many display objects have been made since the start.
std::size_t objectsMade();

}  // namespace inspect
