/*
 * Follows tasks from their conditions to their claims. Most tests load a small table and matching
 * records, let init evaluate them, pass a made-up request and reply to activate as the network
 * layer would, and look at the record's count and status. Claims go through submitTask and answer
 * instead, so that the reply's awards, new tasks and events are covered too. The events raised on
 * the way are collected in heard, whose order is part of what is checked.
 */
#include <fmt/format.h>

#include <map>

#include "game/login/model/loginMod.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/marchRecords.h"
#include "game/tasks/model/achievementRecords.h"
#include "game/tasks/model/events.h"
#include "game/tasks/model/taskEvaluators.h"
#include "game/tasks/model/taskHook.h"
#include "game/tasks/model/taskMod.h"
#include "game/tasks/model/taskState.h"
#include "game/tasks/screens/taskJump.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using namespace taskMod;
using namespace testing;
using enums::taskStatus;
using Kind = enums::taskBusinessType;

class Tasks : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        for (const auto event : {events::taskAchieve, events::taskGetAward}) {
            eventManager::addEventListener(event, noOwner, [this, event](const events::TaskChange& change) {
                heard.push_back(std::string(event.name) + " " + change.id);
            });
        }
    }

    // The condition is pasted as raw JSON into the single table row, which TaskId 1 refers to.
    // init runs last because it evaluates the loaded records against that table.
    static Row<TaskRecord> homeTask(const std::string& condition, const std::string& progress = "{}") {
        table("TcHomeTask", R"([{"RowId": 1, "Condition": )" + condition + "}]");
        load(TbHomeTask, R"([{"Id": "a", "TaskId": 1, "RowId": 1, "Progress": )" + progress + "}]");
        init();
        return TbHomeTask.at(0);
    }

    static void exchange(int actionId, std::string_view request, std::string_view reply,
                         Source source = Source::reply) {
        // The global qualifier is needed because gmock has a testing::Value of its own, which the
        // using directive above brings into scope.
        const auto sent = fromJson<::Value>(request);
        activate({actionId, sent, fromJson<::Value>(reply), getOtherData(actionId, sent), source});
    }
};

TEST_F(Tasks, ActionsCountAsTheirEvaluatorsSay) {
    // The gold held before the exchange is what 704 compares with: a reply with 40 counts, one
    // with 50 does not. A reply without GameGold counts 1, even a refused one.
    role.GameGold = 50;
    // A condition with a building type needs this record: 10106 names position 105, which holds
    // type 1, so the filter [1] counts and [2] does not.
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 2}])");
    // The march "m" aims at level 3, so 405 counts for ResLv 3 and not for 4, while 407 accepts it
    // for MonsterLv 1. A request for the march "gone" finds no record and counts nothing.
    load(TbFightRecord, R"([{"Id": "m", "TargetType": 1, "TargetLv": 3}])");
    // The first entry of position 114 gives the gain of 45; the 7 behind it is not added. Position
    // 115 has no queue and gives 0.
    load(TbDiscipleProduceQueue, R"({"114": [{"DiscipleType": 2, "ProduceNum": 45}, {"ProduceNum": 7}]})");
    const auto done = R"({"Stat": 0})";
    // A refusal does not stop every evaluator: 302, 303, 704 and 804 each have a case below that
    // counts 1 with this reply.
    const auto refused = R"({"Stat": 1})";
    const auto march = R"({"FightId": "m"})";
    const struct {
        // Pasted behind "ST":, so a bare number is the evaluator and what follows a comma adds
        // further fields to the same condition.
        std::string condition;
        int action;
        const char* request;
        const char* reply;
        int gain;
    } cases[] = {
        {"101", 10106, "{}", R"({"NowLevel": 1})", 1},
        {"101", 10106, "{}", R"({"NowLevel": 2})", 0},
        {"102", 10106, "{}", R"({"NowLevel": 1})", 0},
        {"102", 10120, R"({"Pos": 105})", R"({"NowLevel": 2})", 1},
        {"102", 10205, "{}", R"({"NowLevel": 2})", 0},
        {R"(102, "BuildingType": [1])", 10106, R"({"Position": 105})", R"({"NowLevel": 2})", 1},
        {R"(102, "BuildingType": [2])", 10106, R"({"Position": 105})", R"({"NowLevel": 2})", 0},
        {R"(102, "BuildingType": [1])", 10120, R"({"Pos": 105})", R"({"NowLevel": 2})", 0},
        {"201", 10306, R"({"BuildingPos": 114})", R"({"WudaoLevel": 0})", 45},
        {"201", 10306, R"({"BuildingPos": 115})", R"({"WudaoLevel": 1})", 0},
        {R"(201, "DiscipleType": 3)", 10306, R"({"BuildingPos": 114})", R"({"WudaoLevel": 1})", 0},
        {"202", 10321, "{}", R"({"CureDisciple": {}})", 1},
        {R"(302, "Item": [[1, 2]])", 10407, R"({"ItemType": 1, "ItemId": 2, "ItemNum": 5})", done, 1},
        {R"(302, "Item": [[1, 2]])", 10407, R"({"ItemType": 1, "ItemId": 3})", done, 0},
        {"302", 10407, "{}", refused, 1},
        {"303", 10409, "{}", done, 1},
        {"303", 10408, "{}", refused, 1},
        {"402", 10703, "{}", done, 0},
        {"403", 10703, R"({"IsResource": 1})", done, 1},
        {"404", 10708, march, R"({"Stat": 5, "IsAtkPlayer": 0})", 1},
        {"404", 10708, march, R"({"Stat": 6, "IsAtkPlayer": 1})", 0},
        {R"(405, "ResLv": 3)", 10708, march, done, 1},
        {R"(405, "ResLv": 4)", 10708, march, done, 0},
        {R"(406, "ResType": 3)", 10709, "{}", R"({"Stat": 2, "FightResNumList": [1, 2, 30]})", 30},
        {R"(406, "ResType": 4)", 10709, "{}", R"({"Stat": 2, "FightResNumList": [1, 2, 30]})", 0},
        {R"(407, "MonsterLv": 1)", 10708, march, R"({"Stat": 6, "IsDynNpc": 0})", 1},
        {R"(407, "MonsterLv": 1)", 10708, march, R"({"Stat": 6, "IsDynNpc": 1})", 0},
        {R"(407, "MonsterLv": 1)", 10708, R"({"FightId": "gone"})", R"({"Stat": 6, "IsDynNpc": 0})", 0},
        {"410", 10801, "{}", done, 1},
        {"704", 10105, "{}", R"({"Stat": 0, "GameGold": 40})", 1},
        {"704", 10105, "{}", R"({"Stat": 0, "GameGold": 50})", 0},
        {"704", 10305, "{}", done, 1},
        {"704", 10105, "{}", refused, 1},
        {"704", 10105, "{}", R"({"Stat": 1, "GameGold": 50})", 0},
        {"804", 11104, "{}", R"({"Stat": 0, "MasterId": [1, 2, 3]})", 3},
        {"804", 11103, "{}", R"({"Stat": 0, "MasterId": 4})", 1},
        {"804", 11104, "{}", refused, 1},
        {"805", 10708, march, R"({"Stat": 10})", 1},
    };
    for (const auto& [condition, action, request, reply, gain] : cases) {
        // A fresh task for each case keeps the gains from adding up.
        const auto task = homeTask(R"({"FT": 2, "ActCount": 40, "ST": )" + condition + "}");
        exchange(action, request, reply);
        EXPECT_THAT(task->CProgress, ElementsAre(FieldsAre(gain, 40))) << condition << " " << request << " " << reply;
        // The target of 40 is passed by just the gain of 45, which stays 45 in the progress and
        // completes the task.
        EXPECT_EQ(task->Status, gain >= 40 ? taskStatus::COMPLETE : taskStatus::DOING);
    }
}

// Which counts each action can advance; any other action advances none.
TEST(TaskRules, EachActionServesItsEvaluators) {
    const std::map<int, std::vector<int>> served{
        {10105, {102, 704}}, {10106, {101, 102}}, {10120, {102}},      {10204, {601, 704}},
        {10205, {601}},      {10210, {601}},      {10305, {704}},      {10306, {201}},
        {10311, {202}},      {10312, {202, 704}}, {10321, {202}},      {10405, {301}},
        {10406, {301}},      {10407, {302}},      {10408, {303}},      {10409, {302, 303}},
        {10505, {511}},      {10602, {501}},      {10703, {402, 403}}, {10708, {404, 405, 407, 411, 805}},
        {10709, {406}},      {10731, {401}},      {10801, {410}},      {10812, {412}},
        {11103, {804}},      {11104, {804}},      {11612, {803}},      {11722, {802}},
        {11822, {801}},      {12002, {701}},      {12006, {701}},      {10011, {702}},
        {10951, {705}},      {10952, {705}},      {90102, {703}},
    };
    for (const auto& [action, evaluators] : served) {
        auto bound = taskLogicMod::evaluatorsOf(action);
        // The order in which an action lists its evaluators is no part of the rule, so it is
        // sorted away before comparing.
        std::ranges::sort(bound);
        EXPECT_EQ(bound, evaluators) << action;
        for (const int evaluator : evaluators) EXPECT_TRUE(taskLogicMod::judgeInterFace(action, evaluator));
    }
    // 10921 is a donation, which marks its task by the id in the request and so needs no
    // evaluator.
    for (const int action : {0, 10101, 10107, 10902, 10921, 10941, 10307}) {
        EXPECT_THAT(taskLogicMod::evaluatorsOf(action), IsEmpty()) << action;
    }
}

TEST_F(Tasks, AStoredCountIsSettledByTheNextActionThatServesIt) {
    const auto task = homeTask(R"({"FT": 2, "ST": 702, "ActCount": 3})", R"({"702": {"ActCount": 5}})");
    // 10106 does not serve 702: the stored count is shown as 5 of 3, but the task is not achieved
    // and no event is raised.
    exchange(10106, "{}", R"({"Stat": 0})");
    EXPECT_THAT(task->CProgress, ElementsAre(FieldsAre(5, 3)));
    EXPECT_THAT(heard, IsEmpty());

    // The refused reply adds nothing, yet the action serves 702, and that is enough to settle the
    // task: the count is set to its target of 3 and the event follows.
    exchange(10011, "{}", R"({"Stat": 1})");
    EXPECT_THAT(task->CProgress, ElementsAre(FieldsAre(3, 3)));
    EXPECT_THAT(heard, ElementsAre("taskAchieve a"));
}

TEST_F(Tasks, ConditionsOnTheState) {
    role.RoleLevel = 7;
    // The yards of type 5 have levels 0, 3 and 9. Asked for level 2, ST 2 reports 3, the first
    // that meets it; asked for 10 it reports 9. ST 3 counts rows instead: two of the yards reach
    // level 1, so 2 of 3.
    load(TbResourceBuilding, R"([{"BuildingType": 5, "Level": 0}, {"BuildingType": 5, "Level": 3},
                                 {"BuildingType": 5, "Level": 9}, {"BuildingType": 6, "Level": 1}])");
    const std::string yards =
        R"("TbName": "TbResourceBuilding", "FltK": "BuildingType", "FltV": [5], "CdtK": "Level", )";
    const struct {
        std::string condition;
        bool isMet;
        // An unknown table leaves this empty and the target 0, which differs from a known table
        // without the field asked for, where the current value is 0 and the target stays.
        std::optional<std::int64_t> current;
        int target;
    } cases[] = {
        {R"("ST": 1, "TbName": "TbRole", "CdtK": "RoleLevel", "CdtV": 7)", true, 7, 7},
        {yards + R"("ST": 2, "CdtV": 2)", true, 3, 2},
        {yards + R"("ST": 2, "CdtV": 10)", false, 9, 10},
        {yards + R"("ST": 3, "CdtV": 1, "Num": 3)", false, 2, 3},
        {R"("ST": 3, "TbName": "TbResourceBuilding", "Num": 4)", true, 4, 4},
        {R"("ST": 3, "TbName": "TbResourceBuilding", "CdtK": "Position", "CdtV": 1, "Num": 4)", false, 0, 4},
        {R"("ST": 1, "TbName": "TbRole", "CdtK": "VipLv", "CdtV": 1)", false, 0, 1},
        {R"("ST": 2, "TbName": "TbNothing", "CdtV": 1)", false, {}, 0},
        {R"("ST": 4, "ResType": 2, "CdtV": 100)", false, 0, 100},
        {R"("ST": 9, "CdtV": 1)", false, 0, 1},
    };
    // Alone, and in turn in one view, as a walk over the tasks reads them: a field read later joins what it holds.
    taskLogicMod::StateView walk;
    for (const auto& [condition, isMet, current, target] : cases) {
        const auto read = fromJson<TaskCondition>("{" + condition + "}");
        EXPECT_THAT(taskLogicMod::StateView().judge(read), FieldsAre(isMet, current, target)) << condition;
        EXPECT_THAT(walk.judge(read), FieldsAre(isMet, current, target)) << condition;
    }

    // The pair is a class and a level in it. Level 6 lies past the wanted 5 and meets the
    // condition; standing at level 5 does not, even with IsPass set.
    const auto trial = fromJson<TaskCondition>(R"({"ST": 6, "CdtV": [2, 5]})");
    EXPECT_TRUE(taskLogicMod::judgeTable(trial, fromJson<::Value>(R"([{"TrainClass": 2, "Level": 6}])")).isMet);
    EXPECT_FALSE(
        taskLogicMod::judgeTable(trial, fromJson<::Value>(R"([{"TrainClass": 2, "Level": 5, "IsPass": 1}])")).isMet);
}

TEST_F(Tasks, PushesAndDonationsMarkATaskWithoutAnEvent) {
    const auto ok = R"({"Stat": 0})";
    // A donation reply marks the home task whatever its Stat, unless it names another list. A push
    // has to name the list itself, and a dungeon push also needs IsPass 1.
    const struct {
        Source source;
        int id;
        const char* request;
        const char* reply;
        bool completes;
    } cases[] = {
        {Source::reply, 10921, R"({"TaskId": "a"})", ok, true},
        {Source::reply, 10921, R"({"TaskId": "a"})", R"({"Stat": 1})", true},
        {Source::reply, 10921, R"({"TaskId": "a", "TaskBusinessType": 3})", ok, false},
        {Source::push, 10801, "{}", R"({"TaskId": "a", "TaskBusinessType": 1})", true},
        {Source::push, 10801, "{}", R"({"TaskId": "a"})", false},
        {Source::push, 10401, "{}", R"({"DungeonId": "d", "IsPass": 1, "TaskBusinessType": 1})", true},
        {Source::push, 10401, "{}", R"({"DungeonId": "d", "IsPass": 0, "TaskBusinessType": 1})", false},
    };
    for (const auto& [source, id, request, reply, completes] : cases) {
        // The task carries a DungeonId as well as its own id, so both kinds of push can find it.
        const auto task = homeTask(R"({"FT": 2, "ST": 410})", R"({"DungeonId": "d"})");
        exchange(id, request, reply, source);
        EXPECT_EQ(task->Status == taskStatus::COMPLETE, completes) << request << reply;
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Tasks, AHomeClaimEvaluatesItsFollowersAndCreditsTheAward) {
    role.RoleLevel = 1;
    homeTask(R"({"FT": 1, "ST": 1, "TbName": "TbRole", "CdtK": "RoleLevel", "CdtV": 1})");
    // Drops what the evaluation in homeTask may have raised, so that the list checked below holds
    // the claim's own entries.
    heard.clear();
    submitTask(Kind::HOME, {.id = "a"});
    answer(R"({"actionId": 10902, "Id": "a"})", R"({"Stat": 1, "Info": "no"})");
    EXPECT_THAT(prompts, ElementsAre("no"));
    // The refused claim leaves the task achieved, so it can be claimed again.
    EXPECT_EQ(getHomeTaskFinisNum(), 1);

    submitTask(Kind::HOME, {.id = "a", .listener = [&](const ClaimReply&) { heard.push_back("listener"); }});
    answer("{}", R"({"Stat": 0, "NewTaskList": [{"Id": "b", "TaskId": 1, "RowId": 2}],
                     "AwardList": [{"Type": 103, "Count": 20}, {"Type": 103, "Count": -5}]})");
    // "b" uses the same table row, whose condition the role already meets, so it is achieved as
    // soon as it arrives. The caller's listener runs last and thus sees the lists and awards
    // already updated.
    EXPECT_THAT(heard, ElementsAre("taskGetAward a", "taskAchieve b", "listener"));
    // The entry of -5 is not credited: the result is 20 and not 15.
    EXPECT_EQ(role.GameGold, 20);
    // "b" is achieved but stands in row 2, which this count leaves out.
    EXPECT_EQ(getHomeTaskFinisNum(), 0);
}

// Every task is evaluated after each reply and gets a card of its own, however many the server lists.
TEST_F(Tasks, ListsOfAnyLengthAreKeptWhole) {
    const auto many = [](int count) {
        std::string tasks;
        for (int id = 1; id <= count; ++id) tasks += (id > 1 ? "," : "") + fmt::format(R"({{"Id": "t{}"}})", id);
        return "[" + tasks + "]";
    };
    loginMod::handleLogin(
        {{"Rid", "r"},
         {"RoleData", fromJson<::Value>(R"({"TbHomeTask": )" + many(500) + R"(, "TbDailyTask": )" + many(300) + "}")}});
    EXPECT_EQ(TbHomeTask.size(), 500u);
    EXPECT_EQ(TbDailyTask.size(), 300u);
    EXPECT_EQ(TbHomeTask.back()->Id, "t500");

    submitTask(Kind::HOME, {.id = "t1"});
    answer(R"({"actionId": 10902, "Id": "t1"})", R"({"Stat": 0, "NewTaskList": )" + many(900) + "}");
    // The claimed "t1" leaves and the 900 new ones are appended: 500 - 1 + 900 = 1399, with "t2"
    // now in front.
    EXPECT_EQ(TbHomeTask.size(), 1399u);
    EXPECT_EQ(TbHomeTask.front()->Id, "t2");
    loginMod::handleLogout();
}

TEST_F(Tasks, DailyCountsFollowClaimsAndRowBonuses) {
    // Tasks 1 to 3 belong to row 1 and task 5 to row 2; 99 has no table row and is not counted. At
    // role level 5 nothing counts yet, at 6 the same records do.
    load(TbDailyTask, R"([{"Id": "a", "TaskId": 1, "Status": 1}, {"TaskId": 2, "Status": 2}, {"TaskId": 3, "Status": 2},
                          {"TaskId": 5, "Status": 1}, {"TaskId": 99, "Status": 1}])");
    load(TbAchievement, R"({"1": {"Get": 1}, "2": {"Get": 0}})");
    role.RoleLevel = 5;
    EXPECT_EQ(getDailyTaskFinishNum().total, 0);
    role.RoleLevel = 6;
    EXPECT_THAT(getDailyTaskFinishNum(), FieldsAre(2, ElementsAre(1, 1, 0, 0)));
    TbRoleCompleteTask.DTAwardStat = {};
    EXPECT_EQ(getFinishTaskNum(), 4);

    submitTask(Kind::DAILY, {.id = "a"});
    answer(R"({"actionId": 10905, "Id": "a"})");
    // The total does not move: "a" no longer counts as achieved, but with its three tasks claimed
    // row 1 now offers its bonus. Claiming that bonus next takes row 1 to 0.
    EXPECT_THAT(getDailyTaskFinishNum(), FieldsAre(2, ElementsAre(1, 1, 0, 0)));
    submitTask(Kind::DAILY, {.row = 1});
    answer(R"({"actionId": 10906, "Rowid": 1})");
    EXPECT_THAT(getDailyTaskFinishNum(), FieldsAre(1, ElementsAre(0, 1, 0, 0)));
    EXPECT_THAT(heard, ElementsAre("taskGetAward a", "taskGetAward 1"));
}

// The red balls count a row's tasks as done once they have left the running status; the bonus box of the row counts
// only achieved and claimed ones.
TEST_F(Tasks, ARowBonusIsCountedOnceEnoughOfItsTasksHaveLeftTheRunningStatus) {
    role.RoleLevel = 99;
    TbRoleCompleteTask.DTAwardStat = {};
    // Three of the four tasks have left status 0, which is enough for the bonus. The 4 is neither
    // achieved nor claimed, so the row's own number stays at 2.
    load(TbDailyTask, R"([{"TaskId": 1, "Status": 2}, {"TaskId": 2, "Status": 2}, {"TaskId": 3, "Status": 4},
                          {"TaskId": 4, "Status": 0}])");
    EXPECT_THAT(getDailyTaskFinishNum(), FieldsAre(1, ElementsAre(1, 0, 0, 0)));
    EXPECT_EQ(getDailyTaskRowCompleteNum(1), 2);
    // With two tasks out of the running status the row falls one short, and no bonus is counted.
    load(TbDailyTask, R"([{"TaskId": 1, "Status": 2}, {"TaskId": 2, "Status": 2}, {"TaskId": 3, "Status": 0}])");
    EXPECT_THAT(getDailyTaskFinishNum(), FieldsAre(0, ElementsAre(0, 0, 0, 0)));
}

TEST_F(Tasks, JumpsLeadToWhereTheTaskCanBeDone) {
    EXPECT_EQ(getTaskConvertParams(0).sceneName, "scene.worldMap.worldMapScene");
    EXPECT_EQ(getTaskConvertParams(1003).tabId, 2);
    EXPECT_EQ(getTaskConvertParams(2).position, 107);

    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 1}])");
    table("TcBuildingLevel", R"({"5": [{}, {}, {}]})");
    table("TcBuildingPosition", R"({"201": {"Position": 201}, "202": {"Position": 202}, "203": {"Position": 203},
                                    "204": {"Position": 204}})");
    load(TbResourceBuilding,
         R"([{"Position": 201, "BuildingType": 5, "Level": 3}, {"Position": 203, "BuildingType": 5, "Level": 2},
                                 {"Position": 202, "BuildingType": 5, "Level": 2}])");
    // The choice falls on 203 at level 2 and not on 201 at level 3. Position 202 has the same
    // level and a lower number, but it stands later in the list.
    EXPECT_EQ(getTaskConvertParams(5).position, 203);
    // 204 is the one position in the table without a building.
    EXPECT_EQ(getTaskConvertParams(1000).position, 204);
    // With the last position taken there is no room for a building of type 6, so the jump gives a
    // point on the map instead.
    TbResourceBuilding.push_back(makeRow<Building>({.Position = 204}));
    EXPECT_THAT(getTaskConvertParams(6).pos, Optional(FieldsAre(-1600, -700)));
}

TEST_F(Tasks, ADungeonTaskLeadsToTheFortOfItsDungeon) {
    EXPECT_THAT(getFortPos(3), Optional(Field(&FortPos::Id, 3)));
    EXPECT_EQ(getFortPos(99), std::nullopt);
}

TEST_F(Tasks, TheRecommendedTaskNamesAResourceBuildingOnlyToBuildIt) {
    // Of the two types in the filter the answer is 6, so the list is searched and not just its
    // first entry. The second condition wants level 2, which is an upgrade and names no building.
    homeTask(R"({"FT": 1, "ST": 2, "FltK": "BuildingType", "FltV": [3, 6], "CdtK": "Level", "CdtV": 1})");
    EXPECT_EQ(judgeResBuildingTask(), 6);
    homeTask(R"({"FT": 1, "ST": 2, "FltK": "BuildingType", "FltV": [6], "CdtK": "Level", "CdtV": 2})");
    EXPECT_EQ(judgeResBuildingTask(), std::nullopt);
}

TEST_F(Tasks, AnOpenedDungeonIsLinkedToItsTaskAndDecidesIt) {
    table("TcHomeTask", R"([{"TaskType": 1}, {"TaskType": 5}])");
    // Each of the first two records misses on one point: "a" has the right dungeon but a row of
    // TaskType 1, "b" has TaskType 5 but another dungeon. Only "c" fits both and is linked.
    load(TbHomeTask, R"([{"Id": "a", "TaskId": 1, "Progress": {"DungeonCfgId": 3}},
                         {"Id": "b", "TaskId": 2, "Progress": {"DungeonCfgId": 2}},
                         {"Id": "c", "TaskId": 2, "Progress": {"DungeonCfgId": 3}}])");
    recordTaskProgress(3, "d1");
    EXPECT_EQ(TbHomeTask[0]->Progress.DungeonId, "");
    EXPECT_EQ(TbHomeTask[1]->Progress.DungeonId, "");
    EXPECT_EQ(TbHomeTask[2]->Status, taskStatus::CANDO);

    // The push names the dungeon by "d1" alone, so "c" can be found just because
    // recordTaskProgress stored that id in it.
    exchange(10401, "{}", R"({"TaskBusinessType": 1, "DungeonId": "d1", "IsPass": 1})", Source::push);
    EXPECT_EQ(TbHomeTask[2]->Status, taskStatus::COMPLETE);
}

}  // namespace
