#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

// Finding things on the screen.
namespace drive {

struct Sought {
    bool isImage = false;
    /// A text or a piece of one, its blanks ignored; or a frame's name, or a file's path or name.
    std::string name;
};

/// The centre of the topmost match. A whole text is preferred to a piece of another.
std::optional<Point> locate(const Sought& sought);

/// Whether the scene or the overlay has this dotted name, or one that ends in it.
bool isShowing(const std::string& sceneName);

/// The scene, the overlay and the visible texts, with images on request, a line each.
std::string describeScreen(bool withImages);

}  // namespace drive
