#pragma once

#include "core/hooks.h"

/// The features' work at the two ends of a login, in a fixed order.
namespace modManager {

/// After the login reply has filled the runtime data.
void init();

/// In the logout, after the push channel and the event hub.
void clean();

/// What `clean` takes down on screen, each at its place among the features. The HUD answers them.
inline Hook<void()> cleanNotice;     ///< stops the server's notice and empties its queue
inline Hook<void()> cleanSkeletons;  ///< stops every skeleton's step
inline Hook<void()> cleanClouds;     ///< removes the clouds of a scene change
inline Hook<void()> cleanHud;        ///< takes the HUD down

}  // namespace modManager
