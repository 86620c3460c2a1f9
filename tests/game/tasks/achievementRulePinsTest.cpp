/*
 * Feeds exchanges through the fixture one at a time and checks which achievement types move, and
 * by how much. Each row starts from cleared progress, runs one exchange, then compares the whole
 * set of nonzero counts with the expected map, so an unexpected type fails as surely as a missing
 * one.
 */
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/screens/achievementBanner.h"
#include "tests/game/tasks/achievementTest.h"

namespace {

using runtime::data::TbAchievement;
using taskMod::Source;

using AchievementRulePins = AchievementTest;

// The logins count the streak and the days played; the other deeds count one each, by their own action or push.
TEST_F(AchievementRulePins, EachDeedAdvancesItsOwnType) {
    // Set before the loop because the login rows take type 1 from it: with a streak of 4 they
    // expect {1, 4}, while type 2 gains 1 only when firstLogin is 1.
    runtime::data::SequenceLoginDay = 4;
    const struct {
        int id;
        const char* reply;
        int firstLogin;
        std::map<int, std::int64_t> advanced;
        Source source = Source::reply;
    } cases[] = {
        {10001, R"({"Stat": 0})", 1, {{1, 4}, {2, 1}}},
        {10003, R"({"Stat": 0})", 0, {{1, 4}}},
        {10002, R"({"Stat": 0})", 1, {{1, 4}, {2, 1}}},
        {10001, R"({"Stat": 1})", 1, {}},
        {10801, R"({"Stat": 0})", 0, {{8, 1}}},
        {10718, R"({"Stat": 0})", 0, {{17, 1}}},
        {10718, R"({"Stat": 1})", 0, {}},
        {11722, R"({"Stat": 0})", 0, {{14, 1}}},
        {11822, R"({"Stat": 0})", 0, {{16, 1}}},
        {11612, R"({"Stat": 1})", 0, {}},
        {10709, R"({"Stat": 2, "FightResNumList": [1, 2, 3, 4, 5]})", 0, {{24, 2}, {10, 3}, {11, 4}, {25, 5}}},
        {10709, R"({"Stat": 0, "FightResNumList": [1, 2, 3, 4, 5]})", 0, {}},
        {10802, "{}", 0, {{26, 1}}, Source::push},
        {10802, "{}", 0, {}, Source::reply},
    };
    for (const auto& [id, reply, firstLogin, advanced, source] : cases) {
        for (int type = 1; type <= 29; ++type) achievementModel::initAchievementProgress(type);
        runtime::data::TodayFirstLogin = firstLogin;
        exchange(id, "{}", reply, source);
        std::map<int, std::int64_t> counts;
        for (const auto& [type, record] : TbAchievement) {
            // Zero counts are left out, so an empty expected map means that nothing moved.
            if (record.Schedule.Num != 0) counts[type] = record.Schedule.Num;
        }
        EXPECT_EQ(counts, advanced) << id << " " << reply;
    }
}

}  // namespace
