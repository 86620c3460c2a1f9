/*
 * Declares the events that announce reached and claimed tasks and achievements.
 */
#pragma once

#include <string>

#include "core/enums/task.h"
#include "core/event/eventManager.h"

/// What the tasks and achievements tell open screens.
namespace events {

using eventManager::Event;

struct TaskChange {
    enums::taskBusinessType taskType{};
    std::string id;
};

inline constexpr Event<TaskChange> taskAchieve{"taskAchieve"};
inline constexpr Event<TaskChange> taskGetAward{"taskGetAward"};
// The achievement events carry no data, so a listener must read `TbAchievement` to see what
// changed.
inline constexpr Event<> achievementGetAward{"achievementGetAward"};
inline constexpr Event<> achievementAchieve{"achievementAchieve"};

}  // namespace events
