#include "game/common/petUi.h"
#include "game/pets/model/petView.h"

namespace {

const hookWiring::Answer answer{[] {
    petView::showRankedPet = [](const petMod::PetReply& pet) {
        auto look = petUi::lookOf(pet);
        // A reply without the bonuses leaves the card to work them out from the pet's level, rank and class; one
        // without the power shows none.
        if (!pet.hasBuffs) look.Buffs.reset();
        if (!pet.hasPower) look.Power.reset();
        petUi::showOtherPetInfo(pet.BeastType, pet.BeastQuality, look);
    };
}};

}  // namespace
