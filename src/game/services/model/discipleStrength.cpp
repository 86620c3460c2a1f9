/*
 * Puts a number on how much stacks of guards are worth and uses it to rank them and to fill a
 * formation. `valueOf` holds the formula; the public functions differ in which guards they feed it
 * and how many of them count. Ranking starts from `sortDisciple`, and `getMaxPowerFormation` takes
 * the front of that ranking. The job buffs are fetched once for a whole list and passed along,
 * rather than once for each stack.
 */
#include "game/services/model/discipleStrength.h"

#include <cmath>

#include "game/dungeon/model/dungeonMod.h"
#include "game/role/model/jobBuffs.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"

namespace discipleMod {
namespace {

// Applied once for each ability level above the first: level 1 keeps its full power, level 3 is
// multiplied by (15/17)², about 0.78.
constexpr double tierDiscount = 15.0 / 17;

/// A dungeon's own troops have no bonuses.
double valueOf(const FormationSlot& stack, const std::array<JobBuffs, 4>& jobBuffs, bool inDungeon = false) {
    const auto troop = logicMod::getDiscipleCfg(stack.type);
    if (!troop) return 0;
    const JobBuffs buffs = nth(jobBuffs, troop->Job);
    const double stats = buffs.attack + buffs.health + buffs.precision + buffs.dodge + buffs.strike + buffs.armor;
    // Stats of 50 with destroy and defend of 25 together give 1.5 * 1.2 = 1.8, and the line below
    // multiplies by 1 + 1.8 = 2.8. With all buffs at 0 the factor is 2, in a dungeon it is 1.
    const double bonus = inDungeon ? 0 : (1 + stats / 100) * (1 + (buffs.destroy + buffs.defend) / 125);
    return troop->FightPower * std::pow(tierDiscount, troop->AbilityLevel - 1) * (1 + bonus) * stack.num;
}

}  // namespace

std::int64_t getFreeDiscipleNum() {
    std::int64_t sum = 0;
    for (const auto& guards : runtime::data::TbDisciple) sum += guards->Count;
    return sum;
}

int getCureDiscipleNum() {
    return logicMod::howManyDiscipleNeedTreat();
}

double getOneDiscipleValue(int discipleType, std::int64_t count, bool inDungeon) {
    return valueOf({discipleType, count}, logicMod::getJobBuffs(), inDungeon);
}

double getTotalValue(const Formation& formation) {
    const auto jobBuffs = logicMod::getJobBuffs();
    double sum = 0;
    for (const auto& slot : formation) sum += valueOf(slot, jobBuffs);
    return sum;
}

double getDiscipleBattleValue(int discipleType, bool inDungeon) {
    // The count comes from the dungeon's own record or from home, but the cap below is the lord's
    // leadership in both cases.
    const auto guards =
        inDungeon ? dungeonMod::getDungeonDiscipleInfo(discipleType) : logicMod::getDiscipleInfo(discipleType);
    if (!guards) return 0;
    return getOneDiscipleValue(discipleType,
                               std::min<std::int64_t>(guards->Count, logicMod::getTotalLeadershipArmyNum()), inDungeon);
}

Rows<Disciple> getDiscipleListByBattleValue(bool inDungeon) {
    // Sorted by type first, so that of equal values the higher type stays ahead.
    auto records = logicMod::sortDisciple(inDungeon);
    const auto jobBuffs = logicMod::getJobBuffs();
    const std::int64_t cap = logicMod::getTotalLeadershipArmyNum();
    // Has to be stable, or the order by type would be lost among equal values.
    std::ranges::stable_sort(records, std::greater{}, [&](const Row<Disciple>& guards) {
        return valueOf({guards->DiscipleType, std::min(guards->Count, cap)}, jobBuffs, inDungeon);
    });
    return records;
}

Formation getMaxPowerFormation(bool inDungeon) {
    // The order counts with the lord's leadership even in a dungeon, whose slots have a limit of their own.
    const std::int64_t cap = std::max<std::int64_t>(
        inDungeon ? dungeonMod::getDungeonLeadership() : logicMod::getTotalLeadershipArmyNum(), 0);
    Formation slots;
    for (const auto& guards : getDiscipleListByBattleValue(inDungeon)) {
        if (std::ssize(slots) == formationSlots) break;
        // Types without healthy guards use up no slot. The slot number comes from the stacks
        // already placed, so the numbers run from 1 without gaps.
        if (guards->Count > 0) {
            slots.push_back({guards->DiscipleType, std::min(guards->Count, cap), static_cast<int>(slots.size()) + 1});
        }
    }
    return slots;
}

}  // namespace discipleMod

namespace logicMod {

Rows<Disciple> sortDisciple(bool inDungeon) {
    // `auto` makes a copy of the list, so sorting leaves the order of `TbDisciple` itself alone.
    auto guards = inDungeon ? dungeonMod::getSelfDiscipleData() : runtime::data::TbDisciple;
    std::ranges::stable_sort(guards, std::greater{}, [](const auto& row) { return row->DiscipleType; });
    return guards;
}

}  // namespace logicMod
