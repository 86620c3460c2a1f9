/*
 * Checks that taskModel changes the task lists before it raises the matching event. The listener
 * writes down what the lists hold at the moment it is called, so a change made too late would show
 * in the text.
 */
#include <gmock/gmock.h>

#include "game/tasks/model/events.h"
#include "game/tasks/model/taskRecords.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using namespace testing;
using Kind = enums::taskBusinessType;

class TaskModelPins : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (const auto event : {events::taskAchieve, events::taskGetAward}) {
            eventManager::addEventListener(event, noOwner, [this, event](const events::TaskChange& change) {
                // The statuses are read inside the listener, in list order. Achieving "e" in the
                // daily list gives "taskAchieve 3 e 11": event, task type, id, then the status of
                // "d" and of "e".
                const auto& list = change.taskType == Kind::HOME ? TbHomeTask : TbDailyTask;
                std::string statuses;
                for (const auto& task : list) statuses += std::to_string(static_cast<int>(task->Status));
                heard.push_back(std::string(event.name) + " " + std::to_string(static_cast<int>(change.taskType)) +
                                " " + change.id + " " + statuses);
            });
        }
    }
};

// Each change is made before its event, and an id that no record has still gets its event.
TEST_F(TaskModelPins, TheListsChangeBeforeTheirEventsEvenForAnUnknownId) {
    load(TbHomeTask, R"([{"Id": "a", "Status": 1}, {"Id": "b", "Status": 0}])");
    load(TbDailyTask, R"([{"Id": "d", "Status": 1}, {"Id": "e", "Status": 0}])");
    taskModel::taskAchieve(Kind::DAILY, TbDailyTask[1]);
    // The claimed "a" leaves the list and "c" joins at its end, so "b" and "c" give "00". The
    // unknown "zz" below removes nothing, yet "f" is still added: "000".
    taskModel::homeTaskComplete("a", fromJson<Rows<TaskRecord>>(R"([{"Id": "c"}])"));
    taskModel::homeTaskComplete("zz", fromJson<Rows<TaskRecord>>(R"([{"Id": "f"}])"));
    taskModel::dailyTaskSubTargetComplete("d");
    taskModel::dailyTaskSubTargetComplete("zz");
    // A row bonus has no record of its own: the event carries the row number as its id, and the
    // mark goes to index 2 for row 3.
    taskModel::dailyTaskTargetComplete(3);
    EXPECT_THAT(heard, ElementsAre("taskAchieve 3 e 11", "taskGetAward 1 a 00", "taskGetAward 1 zz 000",
                                   "taskGetAward 3 d 21", "taskGetAward 3 zz 21", "taskGetAward 3 3 21"));
    EXPECT_EQ(TbHomeTask.size(), 3U);
    EXPECT_EQ(TbHomeTask[1]->Id, "c");
    EXPECT_EQ(TbHomeTask[2]->Id, "f");
    EXPECT_EQ(TbRoleCompleteTask.DTAwardStat[2], 1);
}

}  // namespace
