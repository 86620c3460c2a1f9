#pragma once

#include "core/hooks.h"
#include "game/pets/model/petRequests.h"

/// What other features ask the pets' screens to show.
namespace petView {

/// The read-only card of another lord's pet, from its detail request.
inline Hook<void(const petMod::PetReply&)> showRankedPet;

}  // namespace petView
