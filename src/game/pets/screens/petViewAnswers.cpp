#include "game/common/petUi.h"
#include "game/pets/model/petView.h"

namespace {

const hookWiring::Answer answer{[] {
    petView::showRankedPet = [](const petMod::PetReply& pet) {
        petUi::showOtherPetInfo(pet.BeastType, pet.BeastQuality, petUi::lookOf(pet));
    };
}};

}  // namespace
