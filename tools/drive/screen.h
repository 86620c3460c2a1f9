#pragma once

#include <optional>
#include <string>

#include "platform/display.h"

// Finding things on the screen.
namespace drive {

struct Sought {
    bool isImage = false;
    /// A text or a piece of one, its blanks ignored; or a frame's name, or a file's path or name.
    std::string name;
    /// Leaves out what lies under a screen-wide layer that takes input.
    bool mustBeUncovered = false;
    /// An image's size on screen, to the pixel, such as a zoom makes it.
    std::optional<Size> size;
};

/// The centre of the topmost match. A whole text is preferred to a piece of another.
std::optional<Point> locate(const Sought& sought);

/// The topmost object at a point that listens for touches or taps; empty when there is none.
Object listenerAt(Point point);
bool coversScreen(const Object& object);

/// Whether the scene or the overlay has this dotted name, or one that ends in it.
bool isShowing(const std::string& sceneName);

/// The scene, the overlay and the visible texts, with images on request, a line each.
std::string describeScreen(bool withImages);

}  // namespace drive
