#pragma once

#include "standin/fight.h"

// What fights cost and earn, and whom the player meets in them. A tally maps troop types to numbers.
namespace standin {

std::int64_t headCount(const Value& slots);
Value troopsOf(const Value& march);
/// Writes the slots into the record's `ArmyTypeList` and `ArmyNumList`.
void setTroops(Value& march, const Value& slots);
/// What the troops carry before any bonus.
double loadOf(const Value& slots);

/// The strongest guards at home, as many as the lord can lead.
Value homeGuard(Game& game);

struct Toll {
    Value wounded = Value::map();
    Value dead = Value::map();
};

/// Strikes a tally from the totals, and gives a percentage of it the hospital's free beds. The idle counts stay.
Toll takeLosses(Game& game, const Value& losses, int woundedPercent = 100);

/// Credits guards recruited ("Wudao") or killed ("Badao") to that path, and reports its level and experience.
struct PathGain {
    double exp = 0;
    /// The path was at its last level already.
    bool wasAtCap = false;
};
PathGain advancePath(Game& game, const std::string& path, const Value& tally, Value& reply);
/// What `advancePath` would credit for the tally, crediting nothing.
PathGain pathGainOf(Game& game, const std::string& path, const Value& tally);

/// What is left of a "monster" or "dynMonster" point.
Fighter outlawsOf(Game& game, const Value& monster);
/// A percentage of all that a neighbour can field.
Fighter armyOf(const Value& lord, int percent = 100);
/// The lord with the troops of a request, which must be at home.
Fighter attackerOf(Game& game, const Value& embattle);

}  // namespace standin
