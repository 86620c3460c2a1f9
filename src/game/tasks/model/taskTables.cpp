/*
 * Reads the ResType and Num of a donation as lists, where the state checks take them as single
 * numbers, and defines the design tables of tasks.
 */
#include "game/tasks/model/taskTables.h"

std::vector<int> TaskCondition::donatedTypes() const {
    return record::read<std::vector<int>>(ResType);
}

std::vector<std::int64_t> TaskCondition::donatedAmounts() const {
    return record::read<std::vector<std::int64_t>>(Num);
}

namespace getSetting {
DesignTable<TaskRow> TcHomeTask{"TcHomeTask"};
DesignTable<TaskRow> TcDailyTask{"TcDailyTask"};
DesignTable<DailyTaskGroupRow> TcDailyTaskRow{"TcDailyTaskRow"};
DesignTable<AllianceTaskRow> TcAllianceDailyTask{"TcAllianceDailyTask"};
}  // namespace getSetting
