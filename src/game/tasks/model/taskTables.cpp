#include "game/tasks/model/taskTables.h"

namespace getSetting {
DesignTable<TaskRow> TcHomeTask{"TcHomeTask"};
DesignTable<TaskRow> TcDailyTask{"TcDailyTask"};
DesignTable<DailyTaskGroupRow> TcDailyTaskRow{"TcDailyTaskRow"};
DesignTable<AllianceTaskRow> TcAllianceDailyTask{"TcAllianceDailyTask"};
}  // namespace getSetting
