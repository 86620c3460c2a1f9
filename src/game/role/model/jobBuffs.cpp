#include "game/role/model/jobBuffs.h"

#include "game/role/model/buffMod.h"

namespace logicMod {
namespace {

struct StatBuffs {
    double JobBuffs::*stat;
    int ofFirstClass;  ///< The other classes follow it; 0 for a stat without class buffs.
    int ofAllClasses;
};

constexpr StatBuffs statBuffs[] = {
    {&JobBuffs::attack, 1, 47},  {&JobBuffs::health, 5, 48}, {&JobBuffs::precision, 63, 9}, {&JobBuffs::dodge, 75, 10},
    {&JobBuffs::strike, 67, 11}, {&JobBuffs::armor, 71, 12}, {&JobBuffs::destroy, 0, 13},   {&JobBuffs::defend, 0, 14},
};

/// A class buff below 1 is a fraction, not a percentage.
double classBonus(int kind) {
    const auto buff = buffMod::getBuffAddition(kind);
    const bool isFraction = buff.valueType != addValueType::fixed && buff.percent < 1;
    return isFraction ? buff.percent * 100 : buff.value();
}

}  // namespace

std::array<JobBuffs, 4> getJobBuffs() {
    std::array<JobBuffs, 4> jobs;
    for (const auto& [stat, ofFirstClass, ofAllClasses] : statBuffs) {
        const double shared = buffMod::getBuffAddition(ofAllClasses).value();
        for (int index = 0; index < std::ssize(jobs); ++index) {
            jobs[index].*stat = (ofFirstClass == 0 ? 0 : classBonus(ofFirstClass + index)) + shared;
        }
    }
    return jobs;
}

}  // namespace logicMod
