#pragma once

#include <string>

#include "platform/geometry.h"

/// The desktop window and its drawing context.
namespace window {

bool open(const std::string& title);
/// Makes a drawing context without a display, unless there is one already. False when that is impossible.
bool ensureContext();
void close();

Size pixelSize();
/// From the design screen to the window's pixels.
Matrix letterbox();

/// Posts what the player did to `input`. False once they have closed the window.
bool pumpEvents();
void present();

}  // namespace window
