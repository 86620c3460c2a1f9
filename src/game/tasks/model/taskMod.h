#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/net/reply.h"
#include "game/rules/goodsRecords.h"
#include "game/tasks/model/taskRecords.h"
#include "game/tasks/model/taskTables.h"

/// Claims of task awards, and the counts behind the red balls.
namespace taskMod {

inline constexpr auto missionSceneName = "scene.mission.missionScene";

struct ClaimReply : Reply {
    Awards AwardList;
    Rows<TaskRecord> NewTaskList;
};
RECORD(ClaimReply, AwardList, NewTaskList)

struct Claim {
    /// The record's.
    std::string id;
    /// For the daily kind: claims the bonus of this row instead of a task.
    std::optional<int> row;
    /// After the awards have been shown and credited.
    std::function<void(const ClaimReply&)> listener;
    /// For the home kind: when the player closes the award chest.
    std::function<void()> closeListener;
};

void submitTask(enums::taskBusinessType kind, const Claim& claim);

/// Gives goods or guards to a donation task; `donated` runs once the server has taken them.
/// `guards` gives the number of each type of guard, and is empty for goods.
void donate(enums::taskBusinessType kind, const std::string& taskId, const std::map<int, std::int64_t>& guards,
            std::function<void()> donated);

struct DailyCounts {
    int total = 0;
    std::array<int, dailyTaskRows> byRow{};
};

/// These count what can be claimed; the last is the sum of the others.
int getHomeTaskFinisNum();
DailyCounts getDailyTaskFinishNum();
int getAchievementFinishNum();
int getFinishTaskNum();

int getDailyTaskAwardStat(int row);
int getDailyTaskRowCompleteNeedNum(int row);
/// The row's tasks that are achieved or claimed.
int getDailyTaskRowCompleteNum(int row);

/// Empty for a kind whose tasks the client does not keep, and for an unknown task.
Ref<const TaskRow> getTaskCfg(enums::taskBusinessType kind, const TaskRecord& task);

/// The type of resource building that the recommended task asks to be built.
std::optional<int> judgeResBuildingTask();

}  // namespace taskMod
