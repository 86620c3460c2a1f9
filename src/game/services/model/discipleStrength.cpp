#include "game/services/model/discipleStrength.h"

#include <cmath>

#include "game/dungeon/model/dungeonMod.h"
#include "game/rules/formationRules.h"
#include "game/rules/queueLimits.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"

namespace discipleMod {
namespace {

constexpr double tierDiscount = 15.0 / 17;

/// A dungeon's own troops have no bonuses.
double valueOf(const FormationSlot& stack, const std::array<JobBuffs, 4>& jobBuffs, bool inDungeon = false) {
    const auto troop = logicMod::getDiscipleCfg(stack.type);
    if (!troop) return 0;
    const JobBuffs buffs = nth(jobBuffs, troop->Job);
    const double stats = buffs.attack + buffs.health + buffs.precision + buffs.dodge + buffs.strike + buffs.armor;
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

double getOneDiscipleValue(int discipleType, std::int64_t count) {
    return getTotalValue({{discipleType, count}});
}

double getTotalValue(const Formation& formation) {
    const auto jobBuffs = logicMod::getJobBuffs();
    double sum = 0;
    for (const auto& slot : formation) sum += valueOf(slot, jobBuffs);
    return sum;
}

Formation getMaxPowerFormation(bool inDungeon) {
    const std::int64_t leadership = logicMod::getTotalLeadershipArmyNum();
    Formation stacks;
    const auto records = logicMod::sortDisciple(inDungeon);
    for (const auto& guards : records) {
        if (guards->Count > 0) stacks.push_back({guards->DiscipleType, std::min(guards->Count, leadership)});
    }
    const auto jobBuffs = logicMod::getJobBuffs();
    std::ranges::stable_sort(stacks, std::greater{},
                             [&](const auto& stack) { return valueOf(stack, jobBuffs, inDungeon); });
    if (std::ssize(stacks) > formationSlots) stacks.resize(formationSlots);
    // The order counts with the lord's leadership even in a dungeon, whose slots have a limit of their own.
    const std::int64_t limit = inDungeon ? dungeonMod::getDungeonLeadership() : leadership;
    for (int index = 0; index < std::ssize(stacks); ++index) {
        stacks[index].num = std::min(findRow(records, &Disciple::DiscipleType, stacks[index].type)->Count, limit);
        stacks[index].pos = index + 1;
    }
    return stacks;
}

}  // namespace discipleMod
