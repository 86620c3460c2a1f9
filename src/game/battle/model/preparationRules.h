#pragma once

#include "game/contest/model/lineUp.h"
#include "game/rules/preparation.h"

/// What the preparation dialog needs to know about a battle.
namespace preparation {

/// An attack inside a dungeon, with the dungeon's own troops and leadership.
bool isInDungeon(const BattlePreparation& battle);

/// Why the battle cannot start, in words for the player.
std::optional<std::string> refusal(const BattlePreparation& battle);
/// An attack on a city or a monster cannot be prepared without stamina.
bool lacksStamina(const BattlePreparation& battle);
/// Nor can a monster be attacked, if the stamina has gone meanwhile.
bool lacksStaminaToSetOff(const BattlePreparation& battle);

/// Whether the target is a city or a monster.
bool costsStamina(const MapPoint& target);
/// The resource type that the army would carry home.
std::optional<int> gatheredResource(const BattlePreparation& battle);
/// At a mine that nobody else holds.
bool isGathering(const BattlePreparation& battle);
/// The guards can be moved between the slots, but not changed.
bool hasFixedTroops(const BattlePreparation& battle);
/// Nothing for a battle without a march.
std::optional<std::int64_t> marchSeconds(const BattlePreparation& battle);

FormationRows startingRows(const BattlePreparation& battle);
/// The strongest line-up; for gathering, no larger than the mine needs.
FormationRows recommendedRows(const BattlePreparation& battle);
/// Whether the saved line-up is weaker than the player could make it now.
bool canBeImproved(const BattlePreparation& battle);

/// The slots that hold guards.
Formation embattleOf(const FormationRows& rows);
/// The load, or for a resource the units of it.
std::int64_t carriedBy(const Formation& formation, std::optional<int> resource);

}  // namespace preparation
