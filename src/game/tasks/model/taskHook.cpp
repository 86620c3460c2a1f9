/*
 * Moves home and daily tasks forward each time a reply or a push is handed to activate. A push is
 * settled from the task or dungeon it names, and a donation's reply marks its one task done. Other
 * replies, apart from skippedActions, start a walk over both lists, which judges state conditions
 * through a StateView and counted ones through taskLogicMod::evaluate. The walk writes the result
 * into CProgress and calls taskModel::taskAchieve when a condition is met. init runs the same walk
 * without an exchange.
 */
#include "game/tasks/model/taskHook.h"

#include <algorithm>

#include "core/hooks.h"
#include "core/net/reply.h"
#include "core/runtime/runtime.h"
#include "game/account/model/loginActions.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/mail/model/actions.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/actions.h"
#include "game/shop/model/actions.h"
#include "game/tasks/model/actions.h"
#include "game/tasks/model/taskEvaluators.h"
#include "game/tasks/model/taskMod.h"
#include "game/tasks/model/taskState.h"
#include "game/world/model/actions.h"

namespace taskMod {
namespace {

using enums::taskStatus;
using Kind = enums::taskBusinessType;
using taskLogicMod::Judgement;

constexpr int marchArrivalAction = worldActions::arrival.id;
constexpr int recruitsReadyAction = servicesActions::collectRecruits.id;
constexpr int donationAction = tasksActions::donate.id;
// A reply to one of these starts no walk, so state conditions are not looked at again after it
// either.
constexpr std::array skippedActions{loginActions::exchangeKeys.id, loginActions::login.id, shopActions::gift.id,
                                    chatActions::ticker.id, worldActions::fetchArea.id};

constexpr int dungeonResultPush = dungeonMod::dungeonFinished.id;
/// A task done, told by the push that shares its id with the action that explores the fog.
constexpr int taskDonePush = worldActions::explore.id;

constexpr int stateCondition = 1;
constexpr std::array keptKinds{Kind::HOME, Kind::DAILY};

/// A copy, since the listeners of a task's event may change the list.
Rows<TaskRecord> tasksOf(Kind kind) {
    // The copied list still points at the kept records, so a change made through one of its rows
    // reaches the player's data.
    if (kind == Kind::HOME) return runtime::data::TbHomeTask;
    if (kind == Kind::DAILY) return runtime::data::TbDailyTask;
    return {};
}

/// Without an exchange it only reports the stored count, and leaves the task running.
Judgement judgeCount(TaskRecord& task, const TaskCondition& condition, const HookContext* exchange) {
    auto& counts = task.Progress.counts;
    const auto target = condition.ActCount;
    const auto stored = counts.find(condition.ST);
    const bool isStored = stored != counts.end();
    if (!exchange) return {.current = isStored ? stored->second.ActCount : 0, .target = target};
    // A count that already reaches the target, such as one that came with the record, meets the
    // condition here without another gain.
    if (isStored && stored->second.ActCount >= target) return {true, target, target};

    const auto gain = taskLogicMod::evaluate(condition, *exchange);
    // No gain gives an absent current, so cretateCProgress leaves the shown pair alone.
    if (!gain) return {};
    const auto before = isStored ? stored->second.ActCount : 0;
    const auto total = logicMod::roundDown(static_cast<double>(before) + static_cast<double>(gain->ActCount));
    // try_emplace stores the whole gain only the first time, which fixes the entry's filter
    // fields; later gains change ActCount alone. With a target of 5 and 3 stored, a gain of 4
    // gives 7, so the task is met and shown as 7 of 5.
    counts.try_emplace(condition.ST, *gain).first->second.ActCount = total;
    return {total >= target, total, target};
}

void cretateCProgress(TaskRecord& task, const Judgement& judgement) {
    if (!judgement.current) return;
    if (task.CProgress.empty()) task.CProgress.emplace_back();
    task.CProgress.front() = {*judgement.current, judgement.target};
}

/// The walk over one kind's tasks. Without an exchange it takes only those that have never been evaluated. A count
/// that the action cannot advance is left alone without a look.
void normalTaskJudge(Kind kind, const HookContext* exchange, taskLogicMod::StateView& state) {
    static const std::vector<int> atLogin;
    const auto& bound = exchange ? taskLogicMod::evaluatorsOf(exchange->actionId) : atLogin;
    for (const auto& task : tasksOf(kind)) {
        if (!exchange && !task->CProgress.empty()) continue;

        // Only a running task is judged, so one that has been achieved is not achieved again by a
        // later walk.
        const auto row = task->Status == taskStatus::DOING ? getTaskCfg(kind, *task) : nullptr;
        if (row && row->Condition.FT != 0) {
            const auto& condition = row->Condition;
            const bool isState = condition.FT == stateCondition;
            if (!isState && exchange && std::ranges::count(bound, condition.ST) == 0) continue;
            const auto judgement = isState ? state.judge(condition) : judgeCount(*task, condition, exchange);
            // Written before taskAchieve dispatches its event, so listeners already read the new
            // progress.
            cretateCProgress(*task, judgement);
            if (judgement.isMet) taskModel::taskAchieve(kind, task);
        }
        // A task that is not running gets a pair of 0 and 0, which marks it as evaluated: the next
        // walk without an exchange passes over it.
        if (task->Status != taskStatus::DOING && task->CProgress.empty()) task->CProgress.emplace_back();
    }
}

/// One walk over both lists, with one view of the state.
void judgeKept(const HookContext* exchange) {
    taskLogicMod::StateView state;
    for (const auto kind : keptKinds) normalTaskJudge(kind, exchange, state);
}

/// The server has decided it; no event is dispatched.
void markDone(TaskRecord& task) {
    for (auto& pair : task.CProgress) pair.current = pair.target;
    task.Status = taskStatus::COMPLETE;
}

/// The donation view settles the screen itself; the reply is not read here.
void donateTaskJudge(const HookContext& context) {
    auto kind = Kind::HOME;
    record::merge(kind, context.postData["TaskBusinessType"]);
    const auto task = findRow(tasksOf(kind), &TaskRecord::Id, context.postData["TaskId"].asText());
    // Only a running task is changed; a request whose task is not found changes nothing.
    if (task && task->Status == taskStatus::DOING) markDone(*task);
}

void takeDungeonResult(const Rows<TaskRecord>& tasks, const Value& push) {
    const auto dungeonId = push["DungeonId"].asText();
    const auto waiting = std::ranges::find(tasks, dungeonId, [](const auto& task) { return task->Progress.DungeonId; });
    // An empty id has to be refused, because a task with no opened dungeon also holds an empty
    // DungeonId and would match it.
    if (dungeonId.empty() || waiting == tasks.end()) return;
    (*waiting)->Status = push["IsPass"].asInt() == 1 ? taskStatus::COMPLETE : taskStatus::DOING;
}

void takePush(int pushId, const Value& push) {
    // For a kind without a kept list tasksOf returns no rows, so neither branch finds a task.
    const auto tasks = tasksOf(record::read<Kind>(push["TaskBusinessType"]));
    if (pushId == dungeonResultPush) {
        takeDungeonResult(tasks, push);
    } else if (pushId == taskDonePush) {
        if (const auto task = findRow(tasks, &TaskRecord::Id, push["TaskId"].asText())) markDone(*task);
    }
}

}  // namespace

// GameGold is filled for every action. The other fields stay empty unless the action is one of the
// two below and its march or first batch of recruits is found.
Snapshot getOtherData(int actionId, const Value& postData) {
    Snapshot snapshot{.GameGold = runtime::data::Role.GameGold};
    if (actionId == marchArrivalAction) {
        if (const auto march = logicMod::getFightRecordData(postData["FightId"].asText())) {
            snapshot.IsResource = march->TargetType;
            snapshot.TargetLv = march->TargetLv;
        }
    } else if (actionId == recruitsReadyAction) {
        if (const auto batch = nth(logicMod::getDiscipleProduceQueue(postData["BuildingPos"].asInt()), 1)) {
            snapshot.DiscipleType = batch->DiscipleType;
            snapshot.ProduceNum = batch->ProduceNum;
        }
    }
    return snapshot;
}

void activate(const HookContext& context) {
    // Pushes are split off first because their ids overlap with those of actions: the id of
    // worldActions::explore means a finished task in a push, but an ordinary exchange in a reply.
    if (context.nType == Source::push) return takePush(context.actionId, context.responseData);
    if (std::ranges::count(skippedActions, context.actionId) > 0) return;
    if (context.actionId == donationAction) return donateTaskJudge(context);
    judgeKept(&context);
}

void init() {
    judgeKept(nullptr);
}

// After a home claim this picks up the tasks that have just joined, as their CProgress is still
// empty.
void init(Kind kind) {
    taskLogicMod::StateView state;
    normalTaskJudge(kind, nullptr, state);
}

void recordTaskProgress(int dungeonCfgId, const std::string& dungeonId) {
    for (const auto kind : keptKinds) {
        for (const auto& task : tasksOf(kind)) {
            const auto row = getTaskCfg(kind, *task);
            // An absent DungeonCfgId compares unequal to any number, so a task without one is
            // passed over.
            if (!row || row->TaskType != enums::taskType::DUNGEON || task->Progress.DungeonCfgId != dungeonCfgId)
                continue;
            task->Progress.DungeonId = dungeonId;
            // Leaving DOING keeps the walks off this task until takeDungeonResult sets its status
            // from the push. Only the first match is linked, and home tasks are searched before
            // daily ones.
            task->Status = taskStatus::CANDO;
            return;
        }
    }
}

}  // namespace taskMod

namespace {

// An opened dungeon is the instance that its task follows.
const hookWiring::Answer answer{[] { dungeonMod::dungeonOpened = taskMod::recordTaskProgress; }};

}  // namespace
