/*
 * Starts a battle screen from fight data, either data the caller already holds or data requested
 * from the server by history id.
 */
#include "game/common/battleReplay.h"

#include "core/net/netProtocol.h"
#include "game/battle/screens/battleDialog.h"

namespace gameUiMod {
namespace {

struct StoredBattle : Reply, FightInitData {};
RECORD_EXTENDS(StoredBattle, FightInitData)

}  // namespace

void playBatlle(const FightInitData& setup, std::optional<enums::battleType> battleType,
                std::optional<BattleResult> result) {
    battleDialog::create({setup, battleType, std::move(result)})->start();
}

void showBattleDialog(const std::string& historyId, std::optional<enums::battleType> battleType) {
    // The callback may run after this function has returned, so battleType is captured by value.
    netProtocol::request<StoredBattle>(19901, {{"HistoryId", historyId}},
                                       [battleType](const StoredBattle& battle) { playBatlle(battle, battleType); });
}

}  // namespace gameUiMod
