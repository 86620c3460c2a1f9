#pragma once

#include <span>

#include "platform/display.h"

/// The rules and warnings that the alliance's screens explain themselves with.
namespace rulePopup {

/// The popup's inner left edge, and the width at which its lines wrap.
inline constexpr double innerLeft = HALF_W - 230;
inline constexpr double lineWidth = 460;

/// Lines one under another from `top`, at `left` and wrapped at `width` points, `gap` apart.
Group stackLines(std::span<const char* const> lines, double top, double size, double gap, double left = innerLeft,
                 double width = lineWidth);

/// A bubble popup of lines of 22 points under its title, the first `top` points below the screen's middle.
void show(const char* title, std::span<const char* const> lines, double height, double top, double gap);

}  // namespace rulePopup
