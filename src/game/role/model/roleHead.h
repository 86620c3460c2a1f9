#pragma once

#include <functional>

/// The portrait that the role shows.
namespace roleHead {

/// The role's head, or the first one while it has none.
int current();

/// Asks the server to show `masterId`; once it agrees the role shows it and `done` runs.
void change(int masterId, std::function<void()> done);

}  // namespace roleHead
