/*
 * Builds maps from seat to pet and turns the difference between two of them into a saved change.
 * The present formation is read from the pets' own Seat field, where 0 means unseated.
 * saveFormation compares the old map with the new one, sends the difference, and lets
 * updateFormation write it into the pets when the reply arrives, which also tells listeners
 * through an event.
 */
#include "game/pets/model/petSeats.h"

#include "game/pets/model/actions.h"

#include <algorithm>

#include "base/json.h"
#include "core/net/netProtocol.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/show.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/rules/buildingMod.h"

namespace petMod {
namespace {

Rows<Pet> strongestFirst() {
    auto pets = getPetList();
    std::ranges::stable_sort(pets, std::greater{}, [](const auto& pet) { return pet->Power; });
    return pets;
}

// A seat that is missing from the map and one that holds no pet both read as emptySeat, so they
// compare as equal.
WireId occupant(const PetFormation& formation, int seat) {
    const auto found = formation.find(seat);
    return found != formation.end() && found->second ? found->second->BeastId : emptySeat;
}

}  // namespace

SeatLock getSeatLockStuts(int seat) {
    // A seat without an entry in the setting reads as -1 and comes back locked with level 0. A
    // limit equal to the hall's level already unlocks.
    const int level = nth(getSettingMod::getEnvCfg<std::vector<int>>("BeastSeatLimit"), seat, -1);
    if (level < 0) return {};
    return {.isUnlocked = level <= buildingMod::getMainBuildingLevel(), .level = level};
}

PetFormation getFormation() {
    PetFormation formation;
    for (int seat = 1; seat <= seatCount; ++seat) formation[seat] = findRow(getPetList(), &Pet::Seat, seat);
    return formation;
}

PetFormation recommendFormation() {
    const auto pets = strongestFirst();
    PetFormation formation;
    for (int seat = 1; seat <= seatCount; ++seat) {
        // A locked seat gets no key, so getChangeFormation reports no change for it.
        if (getSeatLockStuts(seat).isUnlocked) formation[seat] = nth(pets, seat);
    }
    return formation;
}

Rows<Pet> getPetListFromSeatId(const PetFormation& formation) {
    auto pets = strongestFirst();
    for (const auto& [seat, pet] : formation) {
        if (pet) eraseRows(pets, &Pet::BeastId, pet->BeastId);
    }
    return pets;
}

SeatChanges getChangeFormation(const PetFormation& oldFormation, const PetFormation& newFormation) {
    SeatChanges changes;
    for (const auto& [seat, pet] : newFormation) {
        const auto beastId = occupant(newFormation, seat);
        if (beastId != occupant(oldFormation, seat)) changes[seat] = beastId;
    }
    return changes;
}

void updateFormation(const SeatChanges& changes) {
    events::PetFormationChange change;
    for (const auto& [seat, beastId] : changes) {
        // The former holder is freed first, which lets two pets swap. With A on seat 1 and B on
        // seat 2, seat 1 frees A and takes B; seat 2 then has no holder left and takes A.
        if (const auto former = findRow(getPetList(), &Pet::Seat, seat)) former->Seat = 0;
        const auto pet = getPetInfoWithBeastId(beastId);
        if (pet) pet->Seat = seat;
        change.newFormation[seat] = pet;
    }
    eventManager::dispatchEvent(events::petUpdateFormation, change);
}

void saveFormation(const PetFormation& oldFormation, const PetFormation& newFormation, std::function<void()> onSaved) {
    const auto changes = getChangeFormation(oldFormation, newFormation);
    if (changes.empty()) return show::message("阵容未变更!");
    // The changes are captured by value because the reply comes after this function has returned.
    petActions::saveSeats.send({.SeatDict = json::encode(record::write(changes))}, [=](const Reply&) {
        updateFormation(changes);
        show::message("保存成功!");
        if (onSaved) onSaved();
    });
}

}  // namespace petMod
