/*
 * Turns a march's parallel lists of types and numbers into slots numbered 1 to 6.
 */
#include "game/rules/marchFormation.h"

namespace logicMod {

Formation generateFormation(const std::vector<int>& types, const std::vector<std::int64_t>& numbers) {
    const bool hasLists = !types.empty() && !numbers.empty();
    Formation formation;
    for (int pos = 1; pos <= formationSlots; ++pos) {
        // If either list is empty, every slot keeps only its position, with type and number 0.
        formation.push_back(hasLists ? FormationSlot{nth(types, pos), nth(numbers, pos), pos}
                                     : FormationSlot{.pos = pos});
    }
    return formation;
}

Formation generateFormation(const FightRecord& march) {
    return generateFormation(march.ArmyTypeList, march.ArmyNumList);
}

}  // namespace logicMod
