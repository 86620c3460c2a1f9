#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/tasks/model/taskTables.h"

namespace taskLogicMod {

struct Judgement {
    bool isMet = false;
    std::optional<std::int64_t> current;  ///< Absent leaves the progress shown as it was.
    std::int64_t target = 0;
};

/// Tests conditions on the player's state, which name their tables and fields. It serves for one pass over the tasks,
/// and reads each table once.
class StateView {
public:
    Judgement judge(const TaskCondition& condition);

private:
    /// Absent for an unknown name.
    const Value& table(const std::string& name);

    std::map<std::string, Value> tables_;
};

/// The checks that read a table, on that table.
Judgement judgeTable(const TaskCondition& condition, const Value& table);

}  // namespace taskLogicMod
