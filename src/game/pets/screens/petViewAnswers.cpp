#include "game/pets/model/petView.h"
#include "game/pets/screens/petUi.h"

namespace {

const hookWiring::Answer answer{[] {
    petView::showRankedPet = [](const petMod::PetReply& pet) {
        petUi::showOtherPetInfo(pet.BeastType, pet.BeastQuality, petUi::lookOf(pet));
    };
}};

}  // namespace
