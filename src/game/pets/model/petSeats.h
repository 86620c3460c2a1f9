#pragma once

#include <functional>

#include "game/pets/model/petRecords.h"

/// The six seats, each of which strengthens the guards at the same place of the army.
namespace petMod {

inline constexpr int seatCount = 6;
inline const WireId emptySeat{"0"};

/// By seat: the `BeastId` that it is to hold, or `emptySeat`.
using SeatChanges = std::map<int, WireId>;

struct SeatLock {
    bool isUnlocked = false;
    int level = 0;  ///< Of the main hall, to unlock it.
};

SeatLock getSeatLockStuts(int seat);

/// All six seats, the locked ones too.
PetFormation getFormation();
/// The strongest pets on the unlocked seats.
PetFormation recommendFormation();
/// The pets that the formation does not hold, strongest first.
Rows<Pet> getPetListFromSeatId(const PetFormation& formation);

/// A seat that the new formation lacks is no change.
SeatChanges getChangeFormation(const PetFormation& oldFormation, const PetFormation& newFormation);
void updateFormation(const SeatChanges& changes);
void saveFormation(const PetFormation& oldFormation, const PetFormation& newFormation,
                   std::function<void()> onSaved = {});

}  // namespace petMod
