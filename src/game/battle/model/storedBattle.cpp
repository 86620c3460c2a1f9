/*
 * Sends the history id as a request and passes the reply to a copied callback, which can outlive
 * this call.
 */
#include "game/battle/model/storedBattle.h"

#include "game/battle/model/actions.h"

namespace storedBattle {

void fetch(const std::string& historyId, std::function<void(const FightInitData&)> onFetched) {
    battleActions::storedBattle.send({.HistoryId = historyId},
                                     [onFetched](const battleActions::StoredBattle& battle) { onFetched(battle); });
}

}  // namespace storedBattle
