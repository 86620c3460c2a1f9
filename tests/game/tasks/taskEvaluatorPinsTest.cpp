#include <gmock/gmock.h>

#include "game/tasks/model/taskHook.h"
#include "game/tasks/model/taskMod.h"
#include "game/tasks/model/taskRecords.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using namespace taskMod;
using namespace testing;
using enums::taskStatus;

class TaskEvaluatorPins : public RequestTest {
protected:
    static Row<TaskRecord> homeTask(const std::string& condition, const std::string& progress = "{}") {
        table("TcHomeTask", R"([{"RowId": 1, "Condition": )" + condition + "}]");
        load(TbHomeTask, R"([{"Id": "a", "TaskId": 1, "RowId": 1, "Progress": )" + progress + "}]");
        init();
        return TbHomeTask.at(0);
    }

    static Row<TaskRecord> dailyTask(const std::string& condition) {
        table("TcDailyTask", R"([{"Condition": )" + condition + "}]");
        load(TbDailyTask, R"([{"Id": "d", "TaskId": 1, "Progress": {}}])");
        init();
        return TbDailyTask.at(0);
    }

    static void exchange(int actionId, std::string_view request, std::string_view reply,
                         Source source = Source::reply) {
        const auto sent = fromJson<::Value>(request);
        activate({actionId, sent, fromJson<::Value>(reply), getOtherData(actionId, sent), source});
    }
};

// The evaluators that count a success by the reply's status, each served by its own action.
TEST_F(TaskEvaluatorPins, EachSuccessCountsOnlyWithItsStatus) {
    const struct {
        int evaluator, action, stat;
    } cases[] = {
        {401, 10731, 0}, {411, 10708, 8}, {412, 10812, 0},  {501, 10602, 0}, {511, 10505, 0},  {701, 12002, 0},
        {701, 12006, 0}, {702, 10011, 0}, {703, 90102, 0},  {705, 10951, 0}, {705, 10952, 0},  {801, 11822, 0},
        {802, 11722, 0}, {803, 11612, 0}, {805, 10708, 10}, {410, 10801, 0}, {601, 10204, -1}, {601, 10210, -1},
    };
    for (const auto& [evaluator, action, stat] : cases) {
        SCOPED_TRACE(std::to_string(evaluator) + " by " + std::to_string(action));
        const auto condition = R"({"FT": 2, "ActCount": 9, "ST": )" + std::to_string(evaluator) + "}";
        // The research's evaluator reads its level from the reply, not the status.
        const std::string counted =
            stat < 0 ? R"({"Stat": 3, "NowLevel": 2})" : R"({"Stat": )" + std::to_string(stat) + "}";
        const std::string other = stat < 0 ? R"({"Stat": 0})" : R"({"Stat": )" + std::to_string(stat + 1) + "}";
        auto task = homeTask(condition);
        exchange(action, "{}", counted);
        EXPECT_THAT(task->CProgress, ElementsAre(FieldsAre(1, 9)));
        task = homeTask(condition);
        exchange(action, "{}", other);
        EXPECT_THAT(task->CProgress, ElementsAre(FieldsAre(0, 9)));
    }
}

// The key exchange, the login, the gift list, the chat and the map areas never reach the tasks.
TEST_F(TaskEvaluatorPins, PollingAndLoginRepliesAreSkipped) {
    for (const int action : {9999, 10001, 90201, 20104, 10701}) {
        const auto task = homeTask(R"({"FT": 1, "ST": 1, "TbName": "TbRole", "CdtK": "RoleLevel", "CdtV": 3})");
        task->CProgress.clear();
        role.RoleLevel = 3;
        exchange(action, "{}", R"({"Stat": 0})");
        EXPECT_EQ(task->Status, taskStatus::DOING) << action;
        EXPECT_TRUE(task->CProgress.empty()) << action;
        role.RoleLevel = 0;
    }
}

// A donation names the list it serves: the daily one by 3, the home one when it names none, nothing by the others.
TEST_F(TaskEvaluatorPins, ADonationMarksOnlyTheListItNames) {
    const struct {
        const char* request;
        bool home, daily;
    } cases[] = {
        {R"({"TaskId": "a"})", true, false},
        {R"({"TaskId": "d", "TaskBusinessType": 3})", false, true},
        {R"({"TaskId": "a", "TaskBusinessType": 1})", true, false},
        {R"({"TaskId": "a", "TaskBusinessType": 5})", false, false},
        {R"({"TaskId": "d", "TaskBusinessType": 4})", false, false},
    };
    for (const auto& [request, home, daily] : cases) {
        const auto homeRecord = homeTask(R"({"FT": 2, "ST": 803})");
        const auto dailyRecord = dailyTask(R"({"FT": 2, "ST": 803})");
        exchange(10921, request, R"({"Stat": 0})");
        EXPECT_EQ(homeRecord->Status == taskStatus::COMPLETE, home) << request;
        EXPECT_EQ(dailyRecord->Status == taskStatus::COMPLETE, daily) << request;
    }
}

// A count beyond its target is shown as it is, and a pair already claimed shows none of none at a new evaluation.
TEST_F(TaskEvaluatorPins, ACountIsNotCappedAndAClaimedTaskShowsNothing) {
    auto task = homeTask(R"({"FT": 2, "ST": 406, "ResType": 1, "ActCount": 40})");
    exchange(10709, "{}", R"({"Stat": 2, "FightResNumList": [45]})");
    EXPECT_THAT(task->CProgress, ElementsAre(FieldsAre(45, 40)));
    EXPECT_EQ(task->Status, taskStatus::COMPLETE);

    table("TcHomeTask", R"([{"RowId": 1, "Condition": {"FT": 2, "ST": 410, "ActCount": 5}}])");
    load(TbHomeTask, R"([{"Id": "a", "TaskId": 1, "Status": 1}, {"Id": "b", "TaskId": 1, "Status": 0}])");
    init();
    EXPECT_THAT(TbHomeTask[0]->CProgress, ElementsAre(FieldsAre(0, 0)));
    EXPECT_THAT(TbHomeTask[1]->CProgress, ElementsAre(FieldsAre(0, 5)));
}

}  // namespace
