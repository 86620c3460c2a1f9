/*
 * Compares the server clock's hour with the last one accepted, and asks for a daily reset when the
 * hour has become 0. The accepted hour is shared state: init seeds it, judgeDate moves it on at
 * once for ordinary hours, and at the reset hour it moves only when a reply reports new data.
 */
#include "game/login/model/timeUpdateMod.h"

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/show.h"
#include "game/login/model/actions.h"
#include "game/tasks/model/taskHook.h"
#include "game/tasks/model/taskRecords.h"

namespace timeUpdateMod {
namespace {

constexpr int resetHour = 0;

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
    loginActions::dailyReset.send({}, [hour](const loginActions::DailyResetReply& reply) {
        // With 23 accepted, hour 0 sends a request; a reply without new data leaves 23 in place,
        // so the next judgeDate within that hour asks again.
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
