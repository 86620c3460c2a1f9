#pragma once

#include <functional>
#include <optional>

#include "game/common/convertMod.h"
#include "game/tasks/model/taskRecords.h"
#include "game/tasks/model/taskTables.h"

/// Takes the player to where a task can be done.
namespace taskMod {

/// `listener` hears of a donation that the jump led to.
void taskConvert(enums::taskBusinessType kind, const TaskRecord& task, std::function<void()> listener = {});

/// Where a row's `JumpBuildingType` leads: a building type, or one of the fixed targets.
convertMod::Navigation getTaskConvertParams(int jumpBuildingType);

enum class MissionTab { daily = 1, home = 2, achievements = 3 };

/// Opens the task overlay on that tab, or turns to it.
void showMissionTab(MissionTab tab);

struct FortPos {
    int Id = 0;
    int X = 0;
    int Y = 0;
};

/// The fort that holds a dungeon, if its place is known.
std::optional<FortPos> getFortPos(int dungeonId);

}  // namespace taskMod
