#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/jsonText.h"

struct AchievementSchedule {
    std::int64_t Num = 0;                ///< What the stages' thresholds are compared with; it never falls.
    std::optional<std::int64_t> NowNum;  ///< The latest value of an achievement that measures a level.
};
RECORD(AchievementSchedule, Num, NowNum)

struct Achievement {
    int GetAward = 0;  ///< The last stage claimed.
    int Get = 0;       ///< 1 while a reached stage waits for its claim.
    JsonText<AchievementSchedule> Schedule;
};
RECORD(Achievement, GetAward, Get, Schedule)

namespace runtime::data {
extern std::map<int, Achievement> TbAchievement;  ///< By type.
}

/// The changes of achievement records. All but the first ignore a type that has no record.
namespace achievementModel {

struct Progress {
    enum class Kind { set = 1, add = 2 };

    Kind kind = Kind::add;
    std::int64_t value = 1;
};

void initAchievementProgress(int type);
void updateAchievementProgress(Progress progress, int type);

/// These two dispatch `achievementAchieve` and `achievementGetAward`.
void achievementAchieve(int type);
void getTbAchievementAward(int type, int member);

}  // namespace achievementModel
