#pragma once

#include <cstdint>
#include <optional>

#include "game/rules/jobCosts.h"
#include "game/rules/tableTypes.h"

/// What the city's services cost and how long they take, before the speed buffs (see `buffMod::getBuffedTime`).
namespace logicMod {

/// The guards of the type that the resources pay for, at most `cap`.
std::int64_t howManyDiscipleCanProduce(int discipleType, const ResVector& resources, std::int64_t cap);

struct TimeRule {
    double base = 0;  ///< Seconds for one.
    int lv = 0;       ///< Each level is 5 % faster.
    std::int64_t num = 1;
    double vipAdd = 0;  ///< Percent.
};

/// At least 1 second.
std::int64_t getActuallyTime(const TimeRule& rule);

/// The same in every building.
std::int64_t getDiscipleProduceTime(int discipleType, std::int64_t count = 1);

struct CureNeed {
    ResVector resources{};
    std::int64_t seconds = 0;
};

CureNeed calCureDiscipleNeed(int discipleType, std::int64_t count);

/// Seconds of study from that level to the next; nothing at the highest.
std::optional<std::int64_t> getTechLevelUpNeedTime(int techId, int level);

std::int64_t getSpeedCureCostGold(std::int64_t endTime);
std::int64_t getTechCostGameGold(int techId);

}  // namespace logicMod
