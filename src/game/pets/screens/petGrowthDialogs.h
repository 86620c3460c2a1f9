#pragma once

#include "game/pets/model/petRecords.h"

/// The dialogs over a pet's card that level it up, raise its stars and raise its class.
namespace petGrowth {

void openLevelUp(Row<Pet> pet);
void openRankUp(Row<Pet> pet);
void openClassUp(Row<Pet> pet);

/// The letter of a pet's quality, from "C" to "SSS".
std::string gradeLetter(int quality);

}  // namespace petGrowth
