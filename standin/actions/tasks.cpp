#include <algorithm>

#include "standin/actions.h"

using namespace standin;

namespace {

constexpr int dailyKind = 3;
constexpr int donationType = 3;
constexpr int stateCondition = 1;

enum Status { running = 0, achieved = 1 };

Value newTask(Game& game, const Value& row) {
    return {{"Id", game.newId("task")},
            {"TaskId", row["Id"]},
            {"RowId", row["RowId"]},
            {"Status", running},
            {"Progress", Value::map()}};
}

void dealDailyTasks(Game& game) {
    Value tasks = Value::list();
    for (const Value& row : table("TcDailyTask").items()) {
        tasks.push({{"Id", "daily-" + row["Id"].asText()}, {"TaskId", row["Id"]}, {"Status", running}});
    }
    game.data["TbDailyTask"] = tasks;
}

/// Conditions on buildings are checked. For the others the client's word is taken.
bool isMet(Game& game, const Value& condition) {
    if (condition["FT"].asInt() != stateCondition || condition["FltK"].asText() != "BuildingType") return true;
    int count = 0;
    for (const char* list : {"TbHomeBuilding", "TbResourceBuilding"}) {
        for (const Value& building : game.data[list].items()) {
            if (building["Level"].asInt() < condition["CdtV"].asInt()) continue;
            count += static_cast<int>(std::ranges::count(condition["FltV"].items(), building["BuildingType"]));
        }
    }
    return count >= condition["Num"].asInt(1);
}

}  // namespace

ON_LOAD {
    if (game.data.has("TbRole") && game.data.get("TbDailyTask").size() == 0) dealDailyTasks(game);
}

ON_NEW_DAY {
    dealDailyTasks(game);
}

ACTION(10902) {
    const Value claimed = pick(request, {"Id"});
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

// None of the shipped tasks asks for a donation.
ACTION(10921) {
    const bool isDaily = request["TaskBusinessType"].asInt() == dailyKind;
    Value& task =
        requireRow(game.data[isDaily ? "TbDailyTask" : "TbHomeTask"], {{"Id", request["TaskId"]}}, "任务不存在");
    const Value& row = tableRow(isDaily ? "TcDailyTask" : "TcHomeTask", {{"Id", task["TaskId"]}});
    require(row["TaskType"].asInt() == donationType && task["Status"].asInt() == running, "该任务不需要捐赠");
    task["Status"] = achieved;
}
