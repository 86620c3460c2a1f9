#pragma once

#include <functional>

enum class LoginChoice { qq = 1, wechat = 2 };

namespace loginChoice {

/// A full screen with the two logins, in place of any earlier one. It goes shortly after a choice.
void show(std::function<void(LoginChoice)> onChoice);

}  // namespace loginChoice
