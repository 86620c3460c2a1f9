#pragma once

#include <span>

#include "platform/display.h"

/// The rules and warnings that the alliance's screens explain themselves with.
namespace rulePopup {

/// Lines one under another from `top`, at the popup's inner left edge and wrapped at 460 points, `gap` apart.
Group stackLines(std::span<const char* const> lines, double top, double size, double gap);

/// A bubble popup of lines of 22 points under its title, the first `top` points below the screen's middle.
void show(const char* title, std::span<const char* const> lines, double height, double top, double gap);

}  // namespace rulePopup
