#pragma once

#include <functional>
#include <map>

#include "game/tasks/model/achievementRecords.h"
#include "game/tasks/model/achievementTables.h"
#include "game/tasks/model/taskHook.h"

/// Keeps the achievements current between logins, and claims their stages.
namespace achievementMod {

/// Flags what the login brought, and announces the stages that this device has not announced yet.
void init();

void activate(const taskMod::HookContext& context);

/// Flags the first unclaimed stage that has been reached since the count was `previous`.
void judge(int type, std::int64_t previous, bool showBanner);

/// `done` runs when the player has closed the award chest.
void submit(int type, int member, std::function<void()> done = {});

struct StageCount {
    int stages = 0;
    int lastId = 0;  ///< This stage's badge is animated.
};

/// By type.
const std::map<int, StageCount>& getAchievementNum();

/// Positions count the rows of `TcAchievement` from 1.
Ref<const AchievementRow> getStageAt(int position);

/// Keeps the stage from being announced again at the next login.
void markAnnounced(int position);

}  // namespace achievementMod
