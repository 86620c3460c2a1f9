/*
 * Holds the player's home and daily tasks and the marks of claimed row bonuses, fills them from
 * the login data and changes them when a task is achieved or claimed.
 */
#include "game/tasks/model/taskRecords.h"

#include <algorithm>

#include "core/runtime/roleData.h"
#include "game/common/model/loginData.h"
#include "game/tasks/model/events.h"

void fromValue(const Value& value, TaskProgress& progress) {
    // The counts have no key of their own, so they are read from the whole value, beside the named
    // fields.
    record::merge(progress.counts, value);
    record::merge(progress.DungeonCfgId, value["DungeonCfgId"]);
    record::merge(progress.DungeonId, value["DungeonId"]);
    record::merge(progress.X, value["X"]);
    record::merge(progress.Y, value["Y"]);
}

namespace runtime::data {
ROLE_DATA(TbHomeTask);
ROLE_DATA(TbDailyTask);
ROLE_DATA(TbRoleCompleteTask);
}  // namespace runtime::data

namespace taskModel {

using namespace runtime::data;
using Kind = enums::taskBusinessType;

const Rows<TaskRecord>& getHomeTaskData() {
    return TbHomeTask;
}

const Rows<TaskRecord>& getDailyTaskData() {
    return TbDailyTask;
}

const std::array<int, dailyTaskRows>& getDailyTaskAwardStat() {
    return TbRoleCompleteTask.DTAwardStat;
}

void taskAchieve(Kind kind, const Row<TaskRecord>& task) {
    // Set before the event, so listeners already find the task COMPLETE.
    task->Status = enums::taskStatus::COMPLETE;
    eventManager::dispatchEvent(events::taskAchieve, {kind, task->Id});
}

void homeTaskComplete(const std::string& id, const Rows<TaskRecord>& newTasks) {
    const auto claimed = findRow(TbHomeTask, &TaskRecord::Id, id);
    // An id that is not in the list removes no task, but the new tasks still join and the event
    // still goes out.
    std::erase(TbHomeTask, claimed);
    TbHomeTask.insert(TbHomeTask.end(), newTasks.begin(), newTasks.end());
    eventManager::dispatchEvent(events::taskGetAward, {Kind::HOME, id});
}

void dailyTaskSubTargetComplete(const std::string& id) {
    // A claimed daily task stays in the list as DONE, where getDailyTaskRowCompleteNum goes on
    // counting it.
    if (const auto task = findRow(TbDailyTask, &TaskRecord::Id, id)) task->Status = enums::taskStatus::DONE;
    eventManager::dispatchEvent(events::taskGetAward, {Kind::DAILY, id});
}

void dailyTaskTargetComplete(int row) {
    // Row 3 sets DTAwardStat[2]; a row outside 1 to 4 changes nothing. The event carries the row
    // number as text, in the place where a task's id otherwise stands.
    if (row >= 1 && row <= dailyTaskRows) TbRoleCompleteTask.DTAwardStat[row - 1] = 1;
    eventManager::dispatchEvent(events::taskGetAward, {Kind::DAILY, std::to_string(row)});
}

}  // namespace taskModel

namespace {

void readTasks(const Value& data) {
    using namespace runtime::data;
    using loginMod::copy, loginMod::copyIfPresent;
    copy(TbRoleCompleteTask, data["TbRoleCompleteTask"]);
    copyIfPresent(TbHomeTask, data["TbHomeTask"]);
    copyIfPresent(TbDailyTask, data["TbDailyTask"]);
}

}  // namespace

// Constructed at program start, which ties readTasks to the records step of login.
const loginMod::ReadsLoginData readsTasks{loginMod::LoginStep::records, readTasks};
