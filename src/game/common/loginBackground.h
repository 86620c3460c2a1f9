#pragma once

#include "platform/display.h"

/// The picture behind every scene of the road into the game.
inline Image createLoginBackground(const Group& parent) {
    return display::newImageRect(parent, "assets/unpack/bg/login_bg.jpg", SCREEN_SIZE, SCREEN_CENTER);
}
