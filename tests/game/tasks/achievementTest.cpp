/*
 * Drives the achievement records through replies, pushes, login setup and claims, and checks the
 * counts and claim flags they end with. The records live in the shared TbAchievement, so the tests
 * load it or reset progress before acting, and the fixture cleans up afterwards. The claim tests
 * depend on order: load, init, submit, answer, and only then the checks of flag and gold.
 */
#include "tests/game/tasks/achievementTest.h"
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/screens/achievementBanner.h"

namespace {

using namespace testing;
using runtime::data::TbAchievement;
using taskMod::Source;

using Achievements = AchievementTest;

TEST_F(Achievements, RepliesAndPushesAdvanceTheirTypes) {
    // The request matters as well as the reply: 10106 with Position 105 and NowLevel 5 gives type
    // 3 a count of 5, while Position 106 or NowLevel 1 gives nothing. One exchange can also move
    // several types: Rank 10 moves 27 and 28, and Rank 1 moves 29 too.
    const struct {
        int id;
        const char* request;
        const char* reply;
        std::map<int, std::int64_t> advanced;
        Source source = Source::reply;
    } cases[] = {
        {10106, R"({"Position": 105})", R"({"Stat": 0, "NowLevel": 5})", {{3, 5}}},
        {10120, R"({"Pos": 105})", R"({"Stat": 0, "NowLevel": 5})", {{3, 5}}},
        {10106, R"({"Position": 106})", R"({"Stat": 0, "NowLevel": 5})", {}},
        {10106, R"({"Position": 105})", R"({"Stat": 0, "NowLevel": 1})", {}},
        {90102, "{}", R"({"Stat": 0, "Amount": 30})", {{4, 30}}},
        {90102, "{}", R"({"Stat": 0})", {}},
        {10708, "{}", R"({"Stat": 0})", {{18, 1}}},
        {10708, "{}", R"({"Stat": 6, "IsDynNpc": 0})", {{9, 1}}},
        {10708, "{}", R"({"Stat": 1, "BattleShortReport": {"TargetType": 0}})", {{20, 1}}},
        {10708, "{}", R"({"Stat": 1})", {}},
        {10713, "{}", R"({"Stat": 0, "BattleShortReport": {"IsWinner": 1}})", {{19, 1}}},
        {10713, "{}", R"({"Stat": 0, "BattleShortReport": {"IsWinner": 0}})", {{20, 1}}},
        {10709, "{}", R"({"Stat": 2, "FightResNumList": [1, 2, 3, 4]})", {{24, 2}, {10, 3}, {11, 4}}},
        {11104, "{}", R"({"Stat": 0, "MasterId": [1, 2]})", {{12, 2}}},
        {11103, "{}", R"({"Stat": 1})", {{12, 1}}},
        {11104, "{}", R"({"Stat": 1, "MasterId": [1, 2, 3]})", {{12, 3}}},
        {11104, "{}", R"({"Stat": 0})", {}},
        {11612,
         "{}",
         R"({"Stat": 0, "AwardList": [{"Type": 105, "Count": 9}, {"Type": 106, "Count": 7}]})",
         {{13, 1}, {15, 7}}},
        {10801, "{}", R"({"Stat": 0})", {}, Source::push},
        {10803, "{}", R"({"Rank": 100})", {{27, 1}}, Source::push},
        {10803, "{}", R"({"Rank": 10})", {{27, 1}, {28, 1}}, Source::push},
        {10803, "{}", R"({"Rank": 1})", {{27, 1}, {28, 1}, {29, 1}}, Source::push},
    };
    for (const auto& [id, request, reply, advanced, source] : cases) {
        // The records outlive a row, so without this reset the counts of one row would show up in
        // the next.
        for (int type = 1; type <= 29; ++type) achievementModel::initAchievementProgress(type);
        exchange(id, request, reply, source);
        std::map<int, std::int64_t> counts;
        for (const auto& [type, record] : TbAchievement) {
            if (record.Schedule.Num != 0) counts[type] = record.Schedule.Num;
        }
        EXPECT_EQ(counts, advanced) << id << " " << request << " " << reply;
    }
}

TEST_F(Achievements, OutputsAreReadOnlyWhenTheyCanHaveChanged) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"({"ItemType": 7})", R"({"Stat": 0})", true},
        {R"({"ItemType": 10})", R"({"Stat": 0, "BuffCache": {"WoodOutput": {}}})", true},
        {R"({"ItemType": 7})", R"({"Stat": 0, "BuffCache": {}})", false},
        {R"({"ItemType": 3})", R"({"Stat": 0})", false},
    };
    for (const auto& [request, reply, isRead] : cases) {
        achievementModel::initAchievementProgress(6);
        exchange(10407, request, reply);
        // A value in NowNum is the sign that outputs were read. ItemType 7 reads them when the
        // reply has no BuffCache, but not when BuffCache comes without an output.
        EXPECT_EQ(TbAchievement[6].Schedule.NowNum.has_value(), isRead) << request << reply;
    }
}

TEST_F(Achievements, ABrokenStreakKeepsItsBestAndFlagsNothing) {
    // Schedule comes here as a JSON string, not as an object as in the tests below, and must load
    // just as well. The best of 3 then meets a streak of 1: Num stays 3 and NowNum becomes 1.
    load(TbAchievement, R"({"1": {"GetAward": 1, "Schedule": "{\"Num\": 3}"}})");
    runtime::data::SequenceLoginDay = 1;
    exchange(10001, "{}", R"({"Stat": 0})");
    EXPECT_EQ(TbAchievement[1].Schedule.Num, 3);
    EXPECT_EQ(TbAchievement[1].Schedule.NowNum, 1);
    EXPECT_EQ(TbAchievement[1].Get, 0);
}

TEST_F(Achievements, AClaimClearsTheFlagUntilTheNextStageIsJudged) {
    load(TbAchievement, R"({"1": {"Schedule": {"Num": 2}}})");
    achievementMod::init();
    EXPECT_EQ(TbAchievement.size(), 29U);
    EXPECT_EQ(TbAchievement[1].Get, 1);

    achievementMod::submit(1, 1);
    answer(R"({"actionId": 10941, "AchType": 1, "AchMember": 1})",
           R"({"Stat": 0, "Award": [{"Type": 103, "Count": 5}]})");
    EXPECT_EQ(TbAchievement[1].Get, 0);
    EXPECT_EQ(role.GameGold, 5);
    // The claim's reply leaves the flag down; it takes this separate call to raise it again.
    achievementMod::judge(1, 0, false);
    EXPECT_EQ(TbAchievement[1].Get, 1);
}

// A kind that the login brings no record of starts from nothing: none of its stages is judged before the next login.
TEST_F(Achievements, AKindWithoutARecordIsNotJudgedAtLogin) {
    // Each condition is a count of 0, which an untouched record already meets, so a flag left at 0
    // means that the type was not judged, not that it fell short.
    table("TcAchievement", R"([{"Id": 1, "Type": 1, "Member": 1, "Condition": {"Num": 0}},
                                {"Id": 2, "Type": 1, "Member": 2, "Condition": {"Num": 0}},
                                {"Id": 3, "Type": 2, "Member": 1, "Condition": {"Num": 0}}])");
    load(TbAchievement, R"({"2": {"Schedule": {"Num": 0}}})");
    achievementMod::init();
    EXPECT_EQ(TbAchievement[1].Get, 0);
    EXPECT_EQ(TbAchievement[1].Schedule.Num, 0);
    EXPECT_EQ(TbAchievement[2].Get, 1);
}

TEST_F(Achievements, AClaimCreditsOnlyTheAwardsTheChestShows) {
    load(TbAchievement, R"({"1": {"Schedule": {"Num": 2}}})");
    achievementMod::init();
    achievementMod::submit(1, 1);
    answer(R"({"actionId": 10941, "AchType": 1, "AchMember": 1})",
           R"({"Stat": 0, "Award": [{"Type": 103, "Count": 5}, {"Type": 103, "Count": -3}]})");
    // The entry of -3 is skipped, not subtracted: the gold ends at 5, not 2.
    EXPECT_EQ(role.GameGold, 5);
}

}  // namespace
