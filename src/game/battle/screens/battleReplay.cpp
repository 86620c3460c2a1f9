/*
 * Opens the battle screen for a fight at hand, or for a stored one once it has been fetched by its
 * id.
 */
#include "game/common/battleDoors.h"

#include "core/hooks.h"
#include "game/battle/model/storedBattle.h"
#include "game/battle/screens/battleDialog.h"
#include "game/common/model/battleView.h"

namespace gameUiMod {
void playBatlle(const FightInitData& setup, std::optional<enums::battleType> battleType,
                std::optional<BattleResult> result) {
    battleDialog::create({setup, battleType, std::move(result)})->start();
}

void showBattleDialog(const std::string& historyId, std::optional<enums::battleType> battleType) {
    storedBattle::fetch(historyId, [battleType](const FightInitData& battle) { playBatlle(battle, battleType); });
}

}  // namespace gameUiMod

// Points battleView::replay at playBatlle, so code that knows only that hook can open the screen.
const hookWiring::Answer answer{[] { battleView::replay = gameUiMod::playBatlle; }};
