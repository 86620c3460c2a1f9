/*
 * Declares the pets' events with the data each hands to its listeners; those with an empty
 * parameter list only signal a change.
 */
#pragma once

#include "core/event/eventManager.h"
#include "game/pets/model/petRecords.h"

/// What the pets tell open screens.
namespace events {

using eventManager::Event;

// Also sent when savePetList replaces the whole list, so a listener cannot take it to mean that a
// pet was gained.
inline constexpr Event<> petGetNew{"petGetNew"};
inline constexpr Event<> petDelete{"petDelete"};
inline constexpr Event<PetChange> petRankUp{"petRankUp"};
inline constexpr Event<PetChange> petClassUp{"petClassUp"};
inline constexpr Event<PetChange> petLevelUp{"petLevelUp"};
inline constexpr Event<> petItemUpdate{"petItemUpdate"};
inline constexpr Event<PetFormationChange> petUpdateFormation{"petUpdateFormation"};
inline constexpr Event<> petCall{"petCall"};

}  // namespace events
