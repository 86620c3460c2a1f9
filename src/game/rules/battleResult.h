#pragma once

#include <optional>

#include "core/enums/battle.h"
#include "game/rules/formation.h"
#include "game/rules/goodsRecords.h"

struct BattleVerdict {
    std::string winner;  ///< "A" or "B".
};
RECORD(BattleVerdict, winner)

/// The outcome of a fight as the server told it; each kind of battle fills its own fields.
struct BattleResult : BattleVerdict {
    std::optional<int> isWinner;
    BattleVerdict result;
    std::map<std::string, TroopMap> dead_stat;  ///< The losses, by side.
    std::optional<Awards> AwardsList;
    std::int64_t remainPower = 0;

    /// Whether side B, the player, has won a battle of that kind.
    bool isWon(std::optional<enums::battleType> kind) const;
};
RECORD_EXTENDS(BattleResult, BattleVerdict, isWinner, result, dead_stat, AwardsList, remainPower)
