#pragma once

#include "platform/geometry.h"

/// The colours of the native views, which use no art so that they work before any is loaded.
namespace native::style {

inline constexpr Color paper = Color::rgb(240, 226, 190);
inline constexpr Color ink = Color::rgb(66, 40, 20);
inline constexpr Color faintInk = Color::rgb(150, 140, 125);
inline constexpr Color lacquer = Color::rgb(46, 28, 18);
inline constexpr Color gold = Color::rgb(214, 170, 84);
inline constexpr Color paleGold = Color::rgb(255, 238, 190);
inline constexpr Color vermilion = Color::rgb(164, 44, 30);
inline constexpr Color selection = Color::rgb(214, 150, 50, 0.45);

}  // namespace native::style
