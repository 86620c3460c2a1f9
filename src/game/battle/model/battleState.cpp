/*
 * Gathers pointers into the slots themselves, so changes made through them reach the battle state.
 */
#include "game/battle/model/battleState.h"

namespace battle {

std::vector<Army*> SideState::living() {
    std::vector<Army*> armies;
    armies.reserve(formationSlots);
    for (int pos = 1; pos <= formationSlots; ++pos) {
        if (Army* army = at(pos)) armies.push_back(army);
    }
    return armies;
}

}  // namespace battle
