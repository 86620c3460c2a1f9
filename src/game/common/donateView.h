#pragma once

#include <functional>
#include <string>

#include "game/tasks/model/taskTables.h"

namespace gameUiMod {

/// Asks for what a donation task wants. `taskId` is the record's; `onDonated` runs once the server has accepted.
void donateView(enums::taskBusinessType kind, const std::string& taskId, Ref<const TaskRow> row,
                std::function<void()> onDonated = {});

}  // namespace gameUiMod
