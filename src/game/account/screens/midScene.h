#pragma once

#include <functional>

/// The login backdrop alone. Every account result passes through it, so that no scene of the game is showing when the
/// game is logged out.
namespace midScene {

void passThrough(std::function<void()> loginCallback);

}  // namespace midScene
