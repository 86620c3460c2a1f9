#pragma once

#include <cstdint>

#include "standin/game.h"

// The rules about the lord and the city that the actions of many features need.
namespace standin {

/// The record at a position, in whichever list it is.
Value* findBuilding(Game& game, int position);
/// The highest level among the buildings of a type; 0 when there is none.
int buildingLevel(Game& game, int type);
int homeLevel(Game& game);
/// The row of `TcBuildingLevel`; absent beyond the levels that the type has.
const Value& buildingLevelRow(int type, int level);

struct Buff {
    double fixed = 0;
    double percent = 0;

    double raise(double base) const { return base + fixed + base * percent / 100; }
    /// What a speed bonus leaves of a span, rounded up.
    Seconds shorten(double span) const;
};

bool isVipActive(Game& game);
/// A `BuffType` of `TcRoleBuff`, with its running timed parts and the VIP privilege.
Buff buff(Game& game, int type);
/// Changes the permanent part of a buff by an amount of its own kind (fixed or percent).
void addBuff(Game& game, int type, double amount);

/// Adds the stamina that has come back since it was last counted.
void regenerateStamina(Game& game);

/// The lord's fight power, as the top bar shows it: buildings, guards (also those away), the lord's levels and
/// talents, research, lost skills and seated pets.
std::int64_t fightPower(Game& game);

}  // namespace standin
