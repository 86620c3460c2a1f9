#pragma once

#include <functional>
#include <string>

#include "game/role/model/curse.h"

namespace curseEnemyListDialog {

/// Plays the casting of the curse, then tells its failure or shows what the target has lost.
void showCurse(const std::string& targetName, const CurseReply& result, std::function<void()> onCast);

}  // namespace curseEnemyListDialog
