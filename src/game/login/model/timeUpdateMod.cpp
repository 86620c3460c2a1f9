#include "game/login/model/timeUpdateMod.h"

#include "base/fault.h"
#include "core/common/dates.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/refreshRedPointMod.h"

namespace timeUpdateMod {
namespace {

constexpr int resetHour = 0;
constexpr int dailyResetAction = 10051;

struct DailyResetReply : Reply {
    int HasNewData = 0;
    Value DailyTaskList;
    Value DTAwardStat;
    std::optional<int> AddTianDaoTimes;
};
RECORD(DailyResetReply, HasNewData, DailyTaskList, DTAwardStat, AddTianDaoTimes)

int hourSeen = 0;

int serverHour() {
    return common::secToTable(serverClock::now()).hour;
}

}  // namespace

void init() {
    hourSeen = serverHour();
}

void judgeDate() {
    const int hour = serverHour();
    if (hour == hourSeen) return;
    if (hour == resetHour) {
        requestUpdate(hour);
    } else {
        hourSeen = hour;
    }
}

void requestUpdate(int hour) {
    netProtocol::request<DailyResetReply>(dailyResetAction, {}, [hour](const DailyResetReply& reply) {
        if (reply.HasNewData == 1) hourSeen = hour;
        if (!reply.DailyTaskList.isAbsent()) {
            // The list replaces TbDailyTask, and DTAwardStat that of TbRoleCompleteTask.
            notBuilt("taskMod.replaceDailyTasks");
            refreshRedPointMod::reflashAllRedBall();
        }
        if (reply.AddTianDaoTimes) runtime::data::Role.TodayAddTianDaoTimes = *reply.AddTianDaoTimes;
    });
}

}  // namespace timeUpdateMod
