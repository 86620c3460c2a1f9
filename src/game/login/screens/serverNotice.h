#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

/// The server's notice page in a candlelit frame, above every scene. A tap anywhere closes it; a logout removes it
/// without calling `onClose`. Only an http or https address is loaded.
Group showServerNotice(const std::string& url, std::function<void()> onClose = {});
