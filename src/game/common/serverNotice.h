#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

/// The login screen lets petals fall over the notice and grows its glow in; the home city's glow only fades in.
enum class NoticeLook { login, homeCity };

/// The server's notice page in a candlelit frame, above every scene. A tap anywhere closes it; a logout removes it
/// without calling `onClose`. Only an http or https address is loaded.
Group showServerNotice(const std::string& url, std::function<void()> onClose = {}, NoticeLook look = NoticeLook::login);
