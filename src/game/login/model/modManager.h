#pragma once

#include "core/hooks.h"

/// The features' work at the two ends of a login, in a fixed order.
namespace modManager {

/// After the login reply has filled the runtime data.
void init();

/// In the logout, after the push channel and the event hub.
void clean();

/// What a logout clears on screen first: the server's notice, the HUD, the skeletons, the clouds of a scene change and
/// every tween. The HUD answers it.
inline Hook<void()> cleanScreens;

}  // namespace modManager
