#include "game/common/battleReplay.h"

#include "base/fault.h"

namespace gameUiMod {

void playBatlle(const FightInitData&, std::optional<enums::battleType>, std::optional<BattleResult>) {
    notBuilt("gameUiMod.playBatlle");
}

void showBattleDialog(const std::string&, std::optional<enums::battleType>) {
    notBuilt("gameUiMod.showBattleDialog");
}

}  // namespace gameUiMod
