#pragma once

#include "game/pets/model/petRecords.h"
#include "platform/geometry.h"

/// The dialogs over a pet's card that level it up, raise its stars and raise its class.
namespace petGrowth {

void openLevelUp(Row<Pet> pet);
void openRankUp(Row<Pet> pet);
void openClassUp(Row<Pet> pet);

/// The letter of a pet's quality, from "C" to "SSS".
std::string gradeLetter(int quality);

/// Where a bonus stands in the dialogs' two columns of bonuses, and where its rise follows it: the columns keep a
/// clear gap between the left rise and the right label.
Point buffCell(std::size_t index, double firstRowY, double rowGap);
constexpr double buffArrowOffset = 158;
constexpr double buffRiseOffset = 172;

}  // namespace petGrowth
