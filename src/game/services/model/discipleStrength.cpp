#include "game/services/model/discipleStrength.h"

#include <cmath>

#include "game/rules/formationRules.h"
#include "game/rules/queueLimits.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"

namespace discipleMod {
namespace {

constexpr double tierDiscount = 15.0 / 17;

double valueOf(const FormationSlot& stack, const std::array<JobBuffs, 4>& jobBuffs) {
    const auto troop = logicMod::getDiscipleCfg(stack.type);
    if (!troop) return 0;
    const JobBuffs buffs = nth(jobBuffs, troop->Job);
    const double stats = buffs.attack + buffs.health + buffs.precision + buffs.dodge + buffs.strike + buffs.armor;
    const double bonus = (1 + stats / 100) * (1 + (buffs.destroy + buffs.defend) / 125);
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
    for (const auto& guards : logicMod::sortDisciple(inDungeon)) {
        if (guards->Count > 0) stacks.push_back({guards->DiscipleType, std::min(guards->Count, leadership)});
    }
    const auto jobBuffs = logicMod::getJobBuffs();
    std::ranges::stable_sort(stacks, std::greater{}, [&](const auto& stack) { return valueOf(stack, jobBuffs); });
    if (std::ssize(stacks) > formationSlots) stacks.resize(formationSlots);
    for (int index = 0; index < std::ssize(stacks); ++index) stacks[index].pos = index + 1;
    return stacks;
}

}  // namespace discipleMod
