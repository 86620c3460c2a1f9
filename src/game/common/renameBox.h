#pragma once

#include <functional>

namespace gameUiMod2 {

/// Gives the lord a new name, for an item or for ingots.
void roleRenameBox(std::function<void()> finishListener = {});

}  // namespace gameUiMod2
