/*
 * Builds line-ups out of the lord's troops and trims them to a wanted load. The troops are first
 * gathered into one stack per type, from the guards and, if asked, from the own marches. The
 * stacks are then ranked by power and dealt out slot by slot. Nothing is kept between calls, so
 * each call reads the records and the buffs afresh.
 */
#include "game/world/model/formationRules.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "game/role/model/buffMod.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"
#include "game/world/model/marchArithmetic.h"

namespace logicMod {
namespace {

struct Stack {
    int type = 0;
    std::int64_t troops = 0;
    double unitPower = 0;

    std::int64_t fielded(int leadership) const { return std::min<std::int64_t>(troops, leadership); }
    // Power grows more slowly than numbers: 16 troops count as 8 units, and doubling a stack gives
    // about 1.68 times the power.
    double power(int leadership) const { return unitPower * std::pow(fielded(leadership), 0.75); }
};

double unitPower(int type, const std::array<JobBuffs, 4>& jobBuffs) {
    const auto troop = getDiscipleCfg(type);
    // A type without a table row has no power, yet its stack is kept and can still fill a slot.
    if (!troop) return 0;
    const auto buffs = nth(jobBuffs, troop->Job);
    const double stats = buffs.attack + buffs.health + buffs.precision + buffs.dodge + buffs.strike + buffs.armor;
    // The two brackets multiply: stats of 20 together and destroy plus defend of 25 give 1.2 * 1.2
    // = 1.44 times the base power.
    return troop->FightPower * (1 + stats / 100) * (1 + (buffs.destroy + buffs.defend) / 125);
}

std::vector<Stack> gatherStacks(bool includeMarching) {
    const auto jobBuffs = getJobBuffs();
    std::vector<Stack> stacks;
    const auto add = [&](int type, std::int64_t troops) {
        // Empty counts are left out, so an empty result means that there are no troops.
        if (troops <= 0) return;
        const auto found = std::ranges::find(stacks, type, &Stack::type);
        if (found == stacks.end()) {
            stacks.push_back({type, troops, unitPower(type, jobBuffs)});
        } else {
            found->troops += troops;
        }
    };
    for (const auto& guards : runtime::data::TbDisciple) add(guards->DiscipleType, guards->Count);
    if (!includeMarching) return stacks;
    for (const auto& march : runtime::data::TbFightRecord) {
        for (const auto& slot : generateFormation(*march)) add(slot.type, slot.num);
    }
    return stacks;
}

}  // namespace

StrongestLineUp generateMostStrongFormation(bool includeMarching) {
    // A negative leadership would make the fielded number negative and its power NaN, which cannot
    // be ordered.
    const int leadership = std::max(getTotalLeadershipArmyNum(), 0);
    const auto powerOf = [=](const Stack& stack) { return stack.power(leadership); };
    auto stacks = gatherStacks(includeMarching);
    // The search for the strongest stack below needs at least one.
    if (stacks.empty()) return {};
    std::ranges::stable_sort(stacks, std::greater{}, powerOf);
    if (std::ssize(stacks) > formationSlots) stacks.resize(formationSlots);

    Formation formation;
    double power = 0;
    for (int pos = 1; pos <= formationSlots; ++pos) {
        // What is left of a stack competes again for the next slot. With a leadership of 100, a
        // lone stack of 250 fills slots of 100, 100 and 50, and the remaining slots get 0.
        auto& strongest = *std::ranges::max_element(stacks, {}, powerOf);
        formation.push_back({strongest.type, strongest.fielded(leadership), pos});
        power += powerOf(strongest);
        strongest.troops -= formation.back().num;
    }
    return {formation, roundUp(power)};
}

Formation getMostLoardFormation(std::int64_t targetLoad, Formation formation) {
    // Counted in hundredths, in which loads raised by a whole percentage are exact.
    const double loadPercent = 100 + buffMod::getBuffAddition(buffType::load).percent;
    // The load is rounded down before this, so the surplus is never overstated. A formation that
    // carries too little starts below zero and comes back unchanged.
    double surplus = static_cast<double>(getLoadNum(formation) - targetLoad) * 100;
    for (auto& slot : formation | std::views::reverse) {
        if (surplus < 0) break;
        if (slot.num <= 0) continue;
        const auto troop = getDiscipleCfg(slot.type);
        const double unitLoad = troop ? troop->Load * loadPercent : 0;
        // With a troop load of 5 and a bonus of 10 percent a unit weighs 550, so a surplus of 2000
        // releases 3 units and passes 350 on to the slot before. Troops that carry nothing leave
        // as a whole slot.
        const auto spare = unitLoad > 0 ? std::min(slot.num, roundDown(surplus / unitLoad)) : slot.num;
        slot.num -= spare;
        surplus -= unitLoad * static_cast<double>(spare);
    }
    return formation;
}

// A formation without any slots counts as dead too.
bool checkIfFormationAlldie(const Formation& formation) {
    return std::ranges::none_of(formation, [](const FormationSlot& slot) { return slot.num > 0; });
}

}  // namespace logicMod
