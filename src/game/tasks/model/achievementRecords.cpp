/*
 * Applies changes to the achievement records and dispatches events when a stage is flagged or
 * claimed. `achievementAchieve` raises the `Get` flag and `getTbAchievementAward` lowers it, so a
 * caller must flag again if another stage still waits.
 */
#include "game/tasks/model/achievementRecords.h"

#include <algorithm>

#include "core/runtime/roleData.h"
#include "game/common/model/loginData.h"
#include "game/rules/rounding.h"
#include "game/tasks/model/events.h"

namespace runtime::data {
ROLE_DATA(TbAchievement);
}

namespace achievementModel {

using runtime::data::TbAchievement;

void initAchievementProgress(int type) {
    // Replaces any record the type already has.
    TbAchievement[type] = {};
}

void updateAchievementProgress(Progress progress, int type) {
    if (!TbAchievement.contains(type)) return;
    auto& schedule = TbAchievement[type].Schedule;
    if (progress.kind == Progress::Kind::set) {
        // The best value is kept beside the latest: after 10 and then 7, `Num` is 10 and `NowNum`
        // is 7.
        schedule.Num = std::max(schedule.Num, progress.value);
        schedule.NowNum = progress.value;
    } else {
        schedule.Num = logicMod::roundDown(static_cast<double>(schedule.Num) + static_cast<double>(progress.value));
    }
}

void achievementAchieve(int type) {
    if (!TbAchievement.contains(type)) return;
    TbAchievement[type].Get = 1;
    eventManager::dispatchEvent(events::achievementAchieve);
}

void getTbAchievementAward(int type, int member) {
    if (!TbAchievement.contains(type)) return;
    // Stages up to `member` now count as claimed in `awaitsClaim`.
    TbAchievement[type].GetAward = member;
    TbAchievement[type].Get = 0;
    eventManager::dispatchEvent(events::achievementGetAward);
}

}  // namespace achievementModel

const loginMod::ReadsLoginData readsAchievements{loginMod::LoginStep::records, "TbAchievement",
                                                 runtime::data::TbAchievement};
