#pragma once

#include <functional>

namespace runtime {

/// Registers work to do when another role logs in than the one whose data is held. Always true.
bool onRoleChange(std::function<void()> reset);

/// Puts everything that belongs to one role back to its defaults.
void resetRoleData();

}  // namespace runtime

/// Defines a table that a header has declared `extern`, and has it reset on a change of role:
///
///     namespace runtime::data { ROLE_DATA(TbItem); }
///
/// Further arguments initialise it.
#define ROLE_DATA(name, ...)                          \
    decltype(name) name{__VA_ARGS__};                 \
    [[maybe_unused]] static const bool name##Resets = \
        ::runtime::onRoleChange([] { name = decltype(name){__VA_ARGS__}; })
