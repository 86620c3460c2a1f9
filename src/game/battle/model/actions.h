#pragma once

#include <string>

#include "core/net/action.h"
#include "game/rules/fightSetup.h"

/// The battles' actions on the game server.
namespace battleActions {

struct StoredBattleRequest {
    std::string HistoryId;
};
RECORD(StoredBattleRequest, HistoryId)

/// A fight as the server has kept it, to be replayed.
struct StoredBattle : Reply, FightInitData {};
RECORD_EXTENDS(StoredBattle, FightInitData)

inline constexpr net::Action<StoredBattleRequest, StoredBattle> storedBattle{19901};

}  // namespace battleActions
