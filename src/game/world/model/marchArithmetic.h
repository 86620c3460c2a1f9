#pragma once

#include <optional>

#include "game/rules/distance.h"
#include "game/rules/formation.h"
#include "game/rules/marchRecords.h"

/// The figures that the player sees before and during a march. The server decides the real ones.
namespace logicMod {

/// Seconds from the own city to the tile.
std::int64_t getTravelTime(int x, int y, std::optional<enums::atkTargetType> target = {}, bool toFriend = false);
/// Seconds that the march takes from its start to its end: its own times, or without a start the way from the own
/// city to its target.
std::int64_t getMarchTravelTime(const FightRecord& march);
/// Whether an army of that status is on its way back.
bool isHomewardStatus(enums::fightStatus status);

/// What the formation can carry.
std::int64_t getLoadNum(const Formation& formation);
/// The load that one unit of the resource takes; nothing for a type that cannot be gathered.
std::optional<double> getUnitLoad(int resourceType);
std::optional<std::int64_t> getUnitLoadNum(std::int64_t amount, int resourceType);
/// The units of the resource that a load carries.
std::int64_t getRealCollectNum(std::int64_t load, int resourceType);

/// Units gathered in an hour at a point of that level.
int getCollectOutput(int level);
/// How far the gathering has come, in percent; nothing for a march that is not gathering.
std::optional<int> getCollectStaus(const FightRecord& march);

}  // namespace logicMod
