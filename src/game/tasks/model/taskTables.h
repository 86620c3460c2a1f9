#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/task.h"
#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

/// When a task is done: a check of the player's state (`FT` 1), or a number of actions (`FT` 2).
struct TaskCondition {
    int FT = 0;
    int ST = 0;  ///< The kind of check, or the action that is counted.

    // Checks of the state
    std::string TbName;
    std::string FltK;
    std::vector<Value> FltV;
    std::string CdtK;
    Value CdtV;  ///< A number; for check 6 a pair of class and level.
    /// Numbers, but lists in a donation of resources.
    Value Num;
    Value ResType;       ///< Also the filter of gathering.
    int DiscipleLv = 0;  ///< Donations of guards: the lowest `UnlockLevel` that counts.

    // Counted actions and their filters
    std::int64_t ActCount = 1;
    std::optional<std::vector<int>> BuildingType;
    std::optional<int> DiscipleType;
    std::optional<enums::goodsType> ItemType;
    std::optional<int> ItemId;
    std::optional<std::vector<std::array<int, 2>>> Item;  ///< Pairs of goods type and item id.
    std::optional<int> ResLv;
    std::optional<int> MonsterLv;

    /// A donation of resources: the types given, in order, and the amount of each at the same place.
    std::vector<int> donatedTypes() const;
    std::vector<std::int64_t> donatedAmounts() const;
};
RECORD(TaskCondition, FT, ST, TbName, FltK, FltV, CdtK, CdtV, Num, ResType, DiscipleLv, ActCount, BuildingType,
       DiscipleType, ItemType, ItemId, Item, ResLv, MonsterLv)

struct TaskSpecialCfg {
    std::optional<int> DungeonId;
};
RECORD(TaskSpecialCfg, DungeonId)

/// A home task or a daily task; row n is task n.
struct TaskRow {
    int Id = 0;
    enums::taskType TaskType{};
    std::string TaskName;
    std::string Name;  ///< Donations: the title of their view.
    std::string TaskComment;
    int RowId = 0;  ///< Home tasks: 1 recommended, 3 normal. Daily tasks: the group.
    int ImgId = 0;
    int JumpBuildingType = 0;
    std::vector<AwardTriple> Award;
    TaskCondition Condition;
    TaskSpecialCfg SpecialCfg;
    std::vector<std::string> ProgressComment;
    std::vector<int> PreTaskList;
    int X = 0;  ///< Of a task that has a place on the world map.
    int Y = 0;
};
RECORD(TaskRow, Id, TaskType, TaskName, Name, TaskComment, RowId, ImgId, JumpBuildingType, Award, Condition, SpecialCfg,
       ProgressComment, PreTaskList, X, Y)

/// A group of daily tasks, with the bonus for doing enough of them.
struct DailyTaskGroupRow {
    int RowId = 0;
    std::string RowName;
    std::string Comment;
    int NeedCompleteNum = 0;
    std::vector<AwardTriple> Award;
};
RECORD(DailyTaskGroupRow, RowId, RowName, Comment, NeedCompleteNum, Award)

struct AllianceTaskRow {
    int Id = 0;
    int TaskType = 0;
    int TaskLv = 0;
    TaskCondition Condition;
    std::string Intro;
    std::string Desc;
    std::vector<AwardTriple> RoleAwardList;
    std::vector<AwardTriple> AllnAwardList;
    std::vector<AwardTriple> AllnRdAwardList;
    std::vector<AwardTriple> AwardShowList;
    TaskSpecialCfg SpecialCfg;
};
RECORD(AllianceTaskRow, Id, TaskType, TaskLv, Condition, Intro, Desc, RoleAwardList, AllnAwardList, AllnRdAwardList,
       AwardShowList, SpecialCfg)

namespace getSetting {
extern DesignTable<TaskRow> TcHomeTask;
extern DesignTable<TaskRow> TcDailyTask;
extern DesignTable<DailyTaskGroupRow> TcDailyTaskRow;
extern DesignTable<AllianceTaskRow> TcAllianceDailyTask;
}  // namespace getSetting
