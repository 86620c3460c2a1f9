#pragma once

#include <array>
#include <optional>

#include "game/account/model/loginActions.h"
#include "game/tasks/model/taskRecords.h"

/// The daily reset, on the game server; loginActions.h has the road into the game.
namespace loginActions {

struct DailyResetReply : Reply {
    int HasNewData = 0;
    std::optional<Rows<TaskRecord>> DailyTaskList;
    std::array<int, dailyTaskRows> DTAwardStat{};
    std::optional<int> AddTianDaoTimes;
};
RECORD(DailyResetReply, HasNewData, DailyTaskList, DTAwardStat, AddTianDaoTimes)

inline constexpr net::Action<net::NoParams, DailyResetReply> dailyReset{10051};

}  // namespace loginActions
