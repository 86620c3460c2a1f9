#pragma once

#include "core/enums/march.h"
#include "standin/game.h"

// The scripted lords in `game.hidden["Neighbours"]`, and the rules of war that hold for them and the player alike.
namespace standin {

/// How long a stormed city burns.
inline constexpr Seconds burningTime = 1800;
/// How long after a storm a neighbour's city has filled its stores and mustered its guards again.
inline constexpr Seconds cityRecoveryTime = 4 * 3600;

Value& requireNeighbour(Game& game, const Value& rid);

/// The record of a neighbour's march from the city to a tile {X, Y}, starting now. It lasts `span`, if that is a
/// number.
Value marchOf(Game& game, const Value& lord, enums::fightStatus status, enums::atkTargetType target, const Value& tile,
              const Value& span = {});
/// The same march on its way home, starting now.
Value homeward(Game& game, Value march, enums::fightStatus status = enums::fightStatus::RETURN);
/// Shows a march that does not concern the player on the map.
void showRoad(Game& game, const Value& march);
/// The march holds the mine that it has reached for a while, and then goes home.
void occupyMine(Game& game, const Value& march);

/// The same share of each of five amounts, as much as the load carries.
Value plunder(const Value& amounts, double load);
/// What of the player's resources a raid may carry off: what is neither safe nor sheltered by the storehouse.
Value exposedResources(Game& game);
/// What a neighbour's city holds with its stores full.
Value fullStock(const Value& lord);
/// A neighbour's record as his city now stands: `Stock`, the five amounts in its stores, and its guards. Once the last
/// storm (`RecoveryTime`) is over, the stores are full and the guards whole again.
Value& cityOf(Game& game, const Value& rid);
/// What a spy finds in a neighbour's city now, as a spy report's detail tells it: `ResNumInfo`, its stores by
/// resource type, and `ArmyInfo`, its guards by slot.
Value spiedCity(Game& game, const Value& rid);
/// A tower has no guards; every attack takes half of its full durability.
std::int64_t durabilityAfterStorm(const Value& tower);

}  // namespace standin
