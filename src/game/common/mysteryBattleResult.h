#pragma once

#include "game/common/battleResults.h"

namespace gameUiMod2 {

/// The staged end of an attack in the mystery realm, over the blurred battle screen. It is a defeat only when the
/// result record says so, and cannot be dismissed before the awards have appeared.
void showAllnMysteryBattleResult(const BattleResultOptions& options);

}  // namespace gameUiMod2
