/*
 * Advances the player's tasks and achievements in the saved data. A deed is matched against the
 * design row of each running task, while achievements are kept by type as a small JSON text
 * holding one number.
 */
#include "standin/progress.h"

#include "base/json.h"
#include "core/enums/task.h"
#include "standin/rows.h"
#include "standin/tables.h"

namespace standin {
namespace {

constexpr int countCondition = 2;

}  // namespace

void countDeed(Game& game, Deed deed, const std::function<std::int64_t(const Value& condition)>& amountFor) {
    const int evaluator = static_cast<int>(deed);
    for (const auto& [list, design] : {std::pair{"TbHomeTask", "TcHomeTask"}, {"TbDailyTask", "TcDailyTask"}}) {
        for (Value& task : game.data[list].editItems()) {
            const Value* row = findRow(table(design), {{"Id", task.get("TaskId")}});
            // Tasks without a design row are skipped, and so are those no longer running, so a
            // completed task's count stays as it was.
            if (!row || task.get("Status").asInt() != static_cast<int>(enums::taskStatus::DOING)) continue;
            const Value& condition = (*row)["Condition"];
            if (condition["FT"].asInt() != countCondition || condition["ST"].asInt() != evaluator) continue;
            const auto amount = amountFor(condition);
            if (amount <= 0) continue;

            Value& count = task["Progress"][std::to_string(evaluator)]["ActCount"];
            add(count, static_cast<double>(amount));
            // The count may pass the goal: at 4 of 5, an amount of 3 stores 7 and completes the
            // task.
            const bool isReached = count.asInt64() >= condition["ActCount"].asInt64(1);
            if (isReached) task["Status"] = static_cast<int>(enums::taskStatus::COMPLETE);
        }
    }
}

void countDeed(Game& game, Deed deed, std::int64_t amount) {
    countDeed(game, deed, [amount](const Value&) { return amount; });
}

std::int64_t achievementProgress(Game& game, int type) {
    return decoded(game.data.get("TbAchievement")[std::to_string(type)]["Schedule"])["Num"].asInt64();
}

void addToAchievement(Game& game, int type, std::int64_t amount) {
    raiseAchievement(game, type, achievementProgress(game, type) + amount);
}

void raiseAchievement(Game& game, int type, std::int64_t level) {
    // Progress never falls, and an equal level writes nothing. addToAchievement comes through here
    // too, so adding 0 creates no record.
    if (level <= achievementProgress(game, type)) return;
    Value& record = game.data["TbAchievement"][std::to_string(type)];
    // An existing `GetAward` is kept; only a new record starts at 0.
    setDefault(record["GetAward"], 0);
    record["Schedule"] = json::encode(Value{{"Num", level}});
}

}  // namespace standin
