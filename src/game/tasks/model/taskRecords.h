#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/enums/task.h"

/// `RowId` of home tasks.
namespace homeTaskRow {
inline constexpr int recommended = 1;
inline constexpr int normal = 3;
}  // namespace homeTaskRow

inline constexpr int dailyTaskRows = 4;

/// How often a counted action has happened, with the filter under which it first did.
struct ProgressEntry {
    std::int64_t ActCount = 1;
    std::optional<int> BuildingType;
    std::optional<int> DiscipleType;
    std::optional<int> ItemType;
    std::optional<int> ItemId;
    std::optional<int> ResLv;
    std::optional<int> ResType;
    std::optional<int> MonsterLv;
};
RECORD(ProgressEntry, ActCount, BuildingType, DiscipleType, ItemType, ItemId, ResLv, ResType, MonsterLv)

/// Travels as one table, in which the counts stand under their evaluators' ids.
struct TaskProgress {
    std::map<int, ProgressEntry> counts;
    std::optional<int> DungeonCfgId;
    std::string DungeonId;  ///< The opened dungeon whose result the task waits for.
    int X = 0;              ///< Where a task on the world map takes place.
    int Y = 0;
};
void fromValue(const Value& value, TaskProgress& progress);

struct ProgressPair {
    std::int64_t current = 0;  ///< May exceed the target.
    std::int64_t target = 0;

    bool operator==(const ProgressPair&) const = default;
};

/// A home task or a daily task of the player.
struct TaskRecord {
    std::string Id;
    int TaskId = 0;  ///< The number of its design row.
    enums::taskStatus Status = enums::taskStatus::DOING;
    int RowId = 0;  ///< Home tasks only.
    TaskProgress Progress;

    std::vector<ProgressPair> CProgress;  ///< For display; empty until the client has evaluated the task.
};
RECORD(TaskRecord, Id, TaskId, Status, RowId, Progress)

struct CompletedTasks {
    std::array<int, dailyTaskRows> DTAwardStat{1, 1, 1, 1};  ///< 1 once the row's bonus has been claimed today.
};
RECORD(CompletedTasks, DTAwardStat)

namespace runtime::data {
extern Rows<TaskRecord> TbHomeTask;
extern Rows<TaskRecord> TbDailyTask;
extern CompletedTasks TbRoleCompleteTask;
}  // namespace runtime::data

/// The changes of task records that screens hear of. Each dispatches its event after the change.
namespace taskModel {

const Rows<TaskRecord>& getHomeTaskData();
const Rows<TaskRecord>& getDailyTaskData();
const std::array<int, dailyTaskRows>& getDailyTaskAwardStat();

void taskAchieve(enums::taskBusinessType kind, const Row<TaskRecord>& task);

/// A claimed home task leaves the list, and those that follow it join.
void homeTaskComplete(const std::string& id, const Rows<TaskRecord>& newTasks);
void dailyTaskSubTargetComplete(const std::string& id);
void dailyTaskTargetComplete(int row);

}  // namespace taskModel
