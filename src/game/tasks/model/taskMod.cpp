/*
 * Sends the claims and donations of tasks and counts what is ready to be claimed. submitTask picks
 * the home or the daily request by kind; the reply first updates the records through taskModel,
 * then the awards are shown and credited, and the claim's listener runs last. The counts are not
 * stored but taken from the kept records on each call, and those of daily tasks go through
 * getTaskCfg to learn a task's group.
 */
#include "game/tasks/model/taskMod.h"

#include <algorithm>
#include <functional>

#include "base/json.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/city/model/levelFigures.h"
#include "game/common/model/show.h"
#include "game/rules/buildingRecords.h"
#include "game/shop/model/goodsAwards.h"
#include "game/tasks/model/achievementRecords.h"
#include "game/tasks/model/actions.h"
#include "game/tasks/model/taskHook.h"

namespace taskMod {
namespace {

using namespace runtime::data;
using enums::taskStatus;
using Kind = enums::taskBusinessType;

void claimHomeTask(const Claim& claim) {
    tasksActions::claimHomeTask.send({.Id = claim.id}, [claim](ClaimReply reply) {
        // The list is changed first, so that init finds the new tasks and evaluates them before
        // the listener runs. The taskGetAward event goes out inside this call, when the new tasks
        // have no CProgress yet.
        taskModel::homeTaskComplete(claim.id, reply.NewTaskList);
        init(Kind::HOME);
        // Awards without a positive count are dropped once, for the chest, the credit and the
        // listener alike.
        std::erase_if(reply.AwardList, [](const Award& award) { return award.Count <= 0; });
        show::chest(reply.AwardList, claim.closeListener);
        goodsMod::awardAllGoods(reply.AwardList);
        if (claim.listener) claim.listener(reply);
    });
}

void claimDaily(const Claim& claim) {
    // One callback serves both requests. It holds its own copy of the claim, so it does not depend
    // on the caller's object when the reply comes.
    const auto onClaimed = [claim](const ClaimReply& reply) {
        if (claim.row) {
            taskModel::dailyTaskTargetComplete(*claim.row);
        } else {
            taskModel::dailyTaskSubTargetComplete(claim.id);
        }
        show::gains(reply.AwardList);
        goodsMod::awardAllGoods(reply.AwardList);
        if (claim.listener) claim.listener(reply);
    };
    if (claim.row) {
        tasksActions::claimDailyRow.send({.Rowid = *claim.row}, onClaimed);
    } else {
        tasksActions::claimDailyTask.send({.Id = claim.id}, onClaimed);
    }
}

// The group is read from the design row, since the record's own RowId is kept for home tasks only;
// a task without a design row is not counted.
int countDailyTasks(int row, const std::function<bool(taskStatus)>& isCounted) {
    return static_cast<int>(std::ranges::count_if(TbDailyTask, [&](const auto& task) {
        const auto design = getTaskCfg(Kind::DAILY, *task);
        return design && design->RowId == row && isCounted(task->Status);
    }));
}

int countDailyTasks(int row, taskStatus status) {
    return countDailyTasks(row, [status](taskStatus each) { return each == status; });
}

/// For the red balls a row's tasks are done once they have left the running status, whatever status they hold.
bool canClaimRowBonus(int row) {
    const auto design = getSetting::TcDailyTaskRow.at(row);
    // With NeedCompleteNum 3, two claimed tasks and one in CANDO make 3 here, while
    // getDailyTaskRowCompleteNum gives 2 for the same row.
    const int done = countDailyTasks(row, [](taskStatus each) { return each != taskStatus::DOING; });
    return design && getDailyTaskAwardStat(row) != 1 && done >= design->NeedCompleteNum;
}

}  // namespace

// For any other kind nothing is sent, so neither listener of the claim is called.
void submitTask(Kind kind, const Claim& claim) {
    if (kind == Kind::HOME) claimHomeTask(claim);
    if (kind == Kind::DAILY) claimDaily(claim);
}

int getHomeTaskFinisNum() {
    return static_cast<int>(std::ranges::count_if(TbHomeTask, [](const auto& task) {
        const bool isListed = task->RowId == homeTaskRow::recommended || task->RowId == homeTaskRow::normal;
        return isListed && task->Status == taskStatus::COMPLETE;
    }));
}

DailyCounts getDailyTaskFinishNum() {
    DailyCounts counts;
    if (Role.RoleLevel < getSettingMod::getEnvCfg("DailyTaskUnlockRoleLevel", 0)) return counts;
    for (int row = 1; row <= dailyTaskRows; ++row) {
        // Rows count from 1 and byRow from 0. Two achieved tasks and a bonus that can be claimed
        // give the row 3.
        counts.byRow[row - 1] = countDailyTasks(row, taskStatus::COMPLETE) + (canClaimRowBonus(row) ? 1 : 0);
        counts.total += counts.byRow[row - 1];
    }
    return counts;
}

int getAchievementFinishNum() {
    return static_cast<int>(
        std::ranges::count_if(TbAchievement, [](const auto& entry) { return entry.second.Get == 1; }));
}

int getFinishTaskNum() {
    return getHomeTaskFinisNum() + getAchievementFinishNum() + getDailyTaskFinishNum().total;
}

// Takes rows from 1 on, the same numbering in which dailyTaskTargetComplete marks them.
int getDailyTaskAwardStat(int row) {
    return nth(TbRoleCompleteTask.DTAwardStat, row);
}

int getDailyTaskRowCompleteNeedNum(int row) {
    const auto design = getSetting::TcDailyTaskRow.at(row);
    return design ? design->NeedCompleteNum : 0;
}

int getDailyTaskRowCompleteNum(int row) {
    return countDailyTasks(row, taskStatus::COMPLETE) + countDailyTasks(row, taskStatus::DONE);
}

Ref<const TaskRow> getTaskCfg(Kind kind, const TaskRecord& task) {
    if (kind == Kind::HOME) return getSetting::TcHomeTask.at(task.TaskId);
    if (kind == Kind::DAILY) return getSetting::TcDailyTask.at(task.TaskId);
    return {};
}

// Only the first recommended task with a design row is considered. It must filter on BuildingType
// and ask for Level 1, and the answer is the first plot type in its FltV; a condition that asks
// for Level 2 gives nothing.
std::optional<int> judgeResBuildingTask() {
    for (const auto& task : TbHomeTask) {
        const auto row = getTaskCfg(Kind::HOME, *task);
        if (!row || row->RowId != homeTaskRow::recommended) continue;

        const auto& condition = row->Condition;
        if (condition.FltK != "BuildingType" || condition.CdtK != "Level" || condition.CdtV.asInt() != 1) break;
        for (const Value& value : condition.FltV) {
            if (levelFigures::isPlotType(value.asInt())) return value.asInt();
        }
        break;
    }
    return {};
}

void donate(enums::taskBusinessType kind, const std::string& taskId, const std::map<int, std::int64_t>& guards,
            std::function<void()> donated) {
    const tasksActions::DonationRequest request{
        .TaskId = taskId, .Donatedisciple = json::encode(record::write(guards)), .TaskBusinessType = kind};
    // The task's status is not changed here: taskHook marks it done from the TaskId and
    // TaskBusinessType of this request.
    tasksActions::donate.send(request, [donated](const Reply&) {
        if (donated) donated();
    });
}

}  // namespace taskMod
