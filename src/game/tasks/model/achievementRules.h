#pragma once

#include <optional>
#include <vector>

#include "game/tasks/model/achievementRecords.h"
#include "game/tasks/model/taskHook.h"

namespace achievementMod {

/// How the replies or pushes of some ids advance one type of achievement.
struct Rule {
    int type = 0;
    std::vector<int> ids;
    std::optional<achievementModel::Progress> (*measure)(const taskMod::HookContext&) = nullptr;
};

/// In the order in which they run.
const std::vector<Rule>& rulesFor(taskMod::Source source);

}  // namespace achievementMod
