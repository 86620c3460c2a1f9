#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/tasks/model/taskTables.h"

namespace taskLogicMod {

struct Judgement {
    bool isMet = false;
    std::optional<std::int64_t> current;  ///< Absent leaves the progress shown as it was.
    std::int64_t target = 0;
};

/// Tests conditions on the player's state, which name their tables and fields. It serves for one walk over the tasks,
/// and copies each field of a table that a condition reads once.
class StateView {
public:
    Judgement judge(const TaskCondition& condition);

private:
    struct Table {
        Value rows;
        std::set<std::string, std::less<>> fields;
    };

    /// Absent for an unknown name.
    const Value& table(const TaskCondition& condition);

    std::map<std::string, Table> tables_;
};

/// The checks that read a table, on that table.
Judgement judgeTable(const TaskCondition& condition, const Value& table);

}  // namespace taskLogicMod
