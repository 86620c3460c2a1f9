/*
 * Reads the verdict from the field that the kind of battle fills. A nonzero isWinner wins for
 * every kind; a missing or unlisted kind has no other way to win.
 */
#include "game/rules/battleResult.h"

bool BattleResult::isWon(std::optional<enums::battleType> kind) const {
    using enum enums::battleType;
    if (isWinner.value_or(0) != 0) return true;
    if (kind == EQUIP_RESEARCH || kind == MISSION_BATTLE || kind == EXPRESS_ATK) return winner == "B";
    if (kind == TRIALS_ATK || kind == HEGEMONY_BATTLE) return result.winner == "B";
    return false;
}
