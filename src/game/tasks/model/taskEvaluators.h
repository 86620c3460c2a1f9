#pragma once

#include <optional>
#include <vector>

#include "game/tasks/model/taskHook.h"
#include "game/tasks/model/taskRecords.h"
#include "game/tasks/model/taskTables.h"

/// What counts toward a task of counted actions. A condition names its evaluator in `ST`.
namespace taskLogicMod {

/// Whether the action can advance that evaluator.
bool judgeInterFace(int actionId, int evaluator);

/// The evaluators that the action can advance, from a table built once; empty for most actions.
const std::vector<int>& evaluatorsOf(int actionId);

/// What this exchange adds to the condition, if anything. Only for an action that can advance it.
std::optional<ProgressEntry> evaluate(const TaskCondition& condition, const taskMod::HookContext& context);

}  // namespace taskLogicMod
