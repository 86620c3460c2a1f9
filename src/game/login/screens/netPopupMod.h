#pragma once

#include <functional>

/// The one popup through which the server link speaks when the connection fails.
namespace netPopupMod {

enum class Type { reconnect = 1, relogin = 2 };

/// Shows the popup, or adds to the one that is shown. Its button runs every reconnect action in order, unless a
/// re-login has been offered: then only the latest re-login action. A logout drops the popup with its actions.
void create(Type type, std::function<void()> action);

}  // namespace netPopupMod
