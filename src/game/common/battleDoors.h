#pragma once

#include "game/rules/battleResult.h"
#include "game/rules/fightSetup.h"
#include "game/rules/preparation.h"
#include "platform/display.h"

/// The full-screen dialog in which the player chooses the troops for any march, attack or saved line-up.
namespace battlePrepareDialog {

/// When the battle cannot start, says why and returns nothing.
Group create(const BattlePreparation& options);

}  // namespace battlePrepareDialog

/// The one door to the battle screen.
namespace gameUiMod {

/// Replays a fight that the server has decided. Without a result it ends by fading out.
void playBatlle(const FightInitData& setup, std::optional<enums::battleType> battleType = {},
                std::optional<BattleResult> result = {});

/// Fetches a stored battle and replays it.
void showBattleDialog(const std::string& historyId, std::optional<enums::battleType> battleType = {});

}  // namespace gameUiMod
