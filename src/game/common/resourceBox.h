#pragma once

#include <cstdint>
#include <functional>

namespace gameUiMod2 {

/// Offers the items that give a resource of which the lord lacks some. `update` runs when the box closes.
void getResourceBox(int resource, std::int64_t need, std::function<void()> update);

}  // namespace gameUiMod2
