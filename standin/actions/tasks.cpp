/*
 * Deals out, checks and pays the home tasks, the daily tasks and the achievements, and keeps the
 * tutorial's progress. Home tasks form chains: claiming one removes its row and adds the tasks
 * that name it as a predecessor. Daily tasks are dealt as a whole list and keep their rows after
 * payment, because the award for a group counts them. A home task can also be claimed while still
 * running, if isMet finds its condition fulfilled by the present state. Each claim is recorded
 * before its award is granted.
 */
#include <algorithm>

#include "standin/actions.h"
#include "standin/lord.h"
#include "standin/output.h"
#include "standin/progress.h"

using namespace standin;

namespace {

constexpr int dailyKind = 3;
constexpr int donationType = 3;
constexpr int stateCondition = 1;
/// Forms of a condition on the state.
constexpr int outputCheck = 4;
constexpr int powerCheck = 5;

// Running must stay distinct from the other two, as 10906 counts every task that isn't running as
// done.
enum Status { running = 0, achieved = 1, paid = 2 };

Value newTask(Game& game, const Value& row) {
    return {{"Id", game.newId("task")},
            {"TaskId", row["Id"]},
            {"RowId", row["RowId"]},
            {"Status", running},
            {"Progress", Value::map()}};
}

// Replaces the whole list, so the progress and unclaimed awards of the old one are gone. The ids
// come from the table, as in "daily-7", and are the same after each dealing.
void dealDailyTasks(Game& game) {
    Value tasks = Value::list();
    for (const Value& row : table("TcDailyTask").items()) {
        tasks.push({{"Id", "daily-" + row["Id"].asText()}, {"TaskId", row["Id"]}, {"Status", running}});
    }
    game.data["TbDailyTask"] = tasks;
}

/// For a task that no deed has marked achieved. Of the conditions on the state, those on buildings, output and fight
/// power are checked; no shipped task has another.
bool isMet(Game& game, const Value& condition) {
    // Other conditions depend on deeds and are met only by a task already marked achieved.
    if (condition["FT"].asInt() != stateCondition) return false;
    const auto target = condition["CdtV"].asInt64();
    switch (condition["ST"].asInt()) {
        case outputCheck:
            // ResType counts from 1, while the output is indexed from 0.
            return totalOutput(game, static_cast<std::size_t>(condition["ResType"].asInt() - 1)) >= target;
        case powerCheck:
            return fightPower(game) >= target;
        default:
            break;
    }
    // A filter on anything but buildings counts as met.
    if (condition["FltK"].asText() != "BuildingType") return true;
    int count = 0;
    for (const char* list : {"TbHomeBuilding", "TbResourceBuilding"}) {
        for (const Value& building : game.data[list].items()) {
            if (building["Level"].asInt() < condition["CdtV"].asInt()) continue;
            // Adds 1 when the building's type is in the list and 0 when it isn't. With CdtV 5 and
            // Num 2, two buildings of the listed types must have level 5 or more; without Num, one
            // will do.
            count += static_cast<int>(std::ranges::count(condition["FltV"].items(), building["BuildingType"]));
        }
    }
    return count >= condition["Num"].asInt(1);
}

}  // namespace

// Deals only when the list is empty, so loading again keeps the day's progress.
ON_LOAD {
    if (game.data.has("TbRole") && game.data.get("TbDailyTask").size() == 0) dealDailyTasks(game);
}

ON_NEW_DAY {
    dealDailyTasks(game);
}

ACTION(10902) {
    const Value claimed = pick(request, {"Id"});
    // A copy, since the stored row is removed before the award is paid.
    const Value task = requireRow(game.data["TbHomeTask"], claimed, "任务不存在");
    const Value& row = tableRow("TcHomeTask", {{"Id", task["TaskId"]}});
    require(task["Status"].asInt() == achieved || isMet(game, row["Condition"]), "任务尚未完成");
    removeRows(game.data["TbHomeTask"], claimed);

    reply["NewTaskList"] = Value::list();
    for (const Value& next : table("TcHomeTask").items()) {
        if (std::ranges::count(next["PreTaskList"].items(), row["Id"]) == 0) continue;
        const Value follower = newTask(game, next);
        game.data["TbHomeTask"].push(follower);
        reply["NewTaskList"].push(follower);
    }
    reply["AwardList"] = grantAll(game, row["Award"]);
}

ACTION(10905) {
    Value& task = requireRow(game.data["TbDailyTask"], pick(request, {"Id"}), "任务不存在");
    // Tested first, so that a paid task isn't reported as unfinished by the next check.
    require(task["Status"].asInt() != paid, "奖励已领取");
    require(task["Status"].asInt() == achieved, "任务尚未完成");
    task["Status"] = paid;
    reply["AwardList"] = grantAll(game, tableRow("TcDailyTask", {{"Id", task["TaskId"]}})["Award"]);
}

ACTION(10906) {
    const Value& group = tableRow("TcDailyTaskRow", {{"RowId", request["Rowid"]}});
    // Paid tasks count as well as achieved ones, so it doesn't matter whether the single awards
    // were claimed before the group's.
    const auto done = std::ranges::count_if(game.data.get("TbDailyTask").items(), [&](const Value& task) {
        return task["Status"].asInt() != running &&
               tableRow("TcDailyTask", {{"Id", task["TaskId"]}})["RowId"] == group["RowId"];
    });
    require(done >= group["NeedCompleteNum"].asInt(), "任务尚未完成");
    // The list holds one mark per group, and RowId 1 is its first entry.
    Value& isPaid = game.data["TbRoleCompleteTask"]["DTAwardStat"].editItems().at(group["RowId"].asInt() - 1);
    require(isPaid.asInt() != 1, "奖励已领取");
    isPaid = 1;
    reply["AwardList"] = grantAll(game, group["Award"]);
}

ACTION(10941) {
    const Value& stage = tableRow("TcAchievement", {{"Type", request["AchType"]}, {"Member", request["AchMember"]}});
    require(achievementProgress(game, stage["Type"].asInt()) >= stage["Condition"]["Num"].asInt64(), "成就尚未达成");
    // Holds the last stage paid, so stages are paid strictly in order: after stage 2, a request
    // for 2 is refused as paid, 4 is told to claim the earlier one, and 3 goes through.
    Value& lastPaid = game.data["TbAchievement"][stage["Type"].asText()]["GetAward"];
    require(stage["Member"].asInt() > lastPaid.asInt(), "奖励已领取");
    require(stage["Member"].asInt() == lastPaid.asInt() + 1, "请先领取上一阶段的奖励");
    lastPaid = stage["Member"];
    reply["Award"] = grantAll(game, stage["Awards"]);
}

// None of the shipped tasks asks for a donation.
ACTION(10921) {
    const bool isDaily = request["TaskBusinessType"].asInt() == dailyKind;
    // The task's list and its table must be chosen by the same kind, because TaskId is looked up
    // in the table that belongs to the list.
    Value& task =
        requireRow(game.data[isDaily ? "TbDailyTask" : "TbHomeTask"], {{"Id", request["TaskId"]}}, "任务不存在");
    const Value& row = tableRow(isDaily ? "TcDailyTask" : "TcHomeTask", {{"Id", task["TaskId"]}});
    require(row["TaskType"].asInt() == donationType && task["Status"].asInt() == running, "该任务不需要捐赠");
    // Only marks the task; the award is claimed afterwards through 10902 or 10905.
    task["Status"] = achieved;
}

// The tutorial's progress, which a new login resumes from.
ACTION(10090) {
    game.data["TbRole"]["NewbieGuide"] = request["NewbieGuide"];
}
