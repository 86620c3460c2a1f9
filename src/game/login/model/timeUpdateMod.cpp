#include "game/login/model/timeUpdateMod.h"

#include "core/common/dates.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/show.h"
#include "game/tasks/model/taskHook.h"
#include "game/tasks/model/taskRecords.h"

namespace timeUpdateMod {
namespace {

constexpr int resetHour = 0;
constexpr int dailyResetAction = 10051;

struct DailyResetReply : Reply {
    int HasNewData = 0;
    std::optional<Rows<TaskRecord>> DailyTaskList;
    std::array<int, dailyTaskRows> DTAwardStat{};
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
        if (reply.DailyTaskList) {
            runtime::data::TbDailyTask = *reply.DailyTaskList;
            runtime::data::TbRoleCompleteTask.DTAwardStat = reply.DTAwardStat;
            taskMod::init(enums::taskBusinessType::DAILY);
            show::badges();
        }
        if (reply.AddTianDaoTimes) runtime::data::Role.TodayAddTianDaoTimes = *reply.AddTianDaoTimes;
    });
}

}  // namespace timeUpdateMod
