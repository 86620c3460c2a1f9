#pragma once

#include <functional>
#include <string>

#include "platform/text.h"

/// The account system draws with its own pictures and colours, apart from the game's toolkit.
namespace accountStyle {

inline constexpr Color ink = Color::rgb(82, 51, 19);
inline constexpr Color grey = Color::rgb(92, 86, 78);
inline constexpr Color orange = Color::rgb(208, 88, 12);
inline constexpr Color green = Color::rgb(22, 122, 48);

/// The file of "box", "loading" and so on.
std::string imagePath(std::string_view name);
Image newPicture(const Group& parent, std::string_view name, Point position);

Object newButtonOf(const Group& parent, std::string_view name, std::string_view pressedName, Point position,
                   std::function<void()> onRelease);
/// Shows the picture's twin "NAME_over" while it is pressed.
Object newButton(const Group& parent, std::string_view name, Point position, std::function<void()> onRelease);
/// One picture for both states.
Object newPlainButton(const Group& parent, std::string_view name, Point position, std::function<void()> onRelease);

/// Covers the screen, and keeps every touch and tap from what lies beneath.
Object newShade(const Group& parent, double opacity);

/// Scales a text down until it is no wider than that.
void shrinkToFit(const Text& text, double width);

}  // namespace accountStyle

namespace display_9Slice {

/// A box drawn from a picture whose corners, that share of its shorter side, are not stretched.
Group newImage(const Group& parent, std::string_view file, Size size, double cornerShare = 0.3);

}  // namespace display_9Slice
