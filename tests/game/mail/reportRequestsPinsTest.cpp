/*
 * Checks the description lines of report entries and the requests that fetch report details. The
 * detail tests call an ask function, let answer() compare the request and supply the reply, then
 * count prompts or callback runs. Fetched details are kept in global stores that decide whether a
 * later call sends anything, so the fixture clears them after each test.
 */
#include <gmock/gmock.h>

#include "game/mail/model/reportRequests.h"
#include "game/mail/model/reportTexts.h"
#include "tests/support/reportStores.h"
#include "tests/support/requestTest.h"

namespace {

using enum enums::reportType;
using namespace reportTexts;

class ReportRequests : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // This id is what the requests carry as their Rid.
        runtime::data::Role.RoleGuid = "me";
    }

    void TearDown() override {
        // A detail left in its store would keep a later test's request from being sent.
        clearReportStores();
        RequestTest::TearDown();
    }
};

TEST_F(ReportRequests, TheRestOfTheDescriptionsFollowTheirSides) {
    // For battles, TargetType 1 names a mine without its owner and 0 names the owner's main city.
    // IsAttacker 0 turns a curse or a challenge round to the side that suffered it. A collect
    // report has an empty description.
    const struct {
        ReportEntry entry;
        const char* text;
    } cases[] = {
        {{.ReportType = BATTLE_REPORT, .TargetName = "苏小小", .IsAttacker = 1, .TargetType = 1}, "进攻野矿"},
        {{.ReportType = BATTLE_REPORT, .TargetName = "苏小小", .IsAttacker = 1, .TargetType = 0}, "进攻苏小小的主城"},
        {{.ReportType = BE_SPY_REPORT, .TargetName = "铁无双", .TargetType = 0}, "主城被铁无双侦察"},
        {{.ReportType = SPY_DYN_MONSTER_REPORT, .TargetName = "山贼"}, "侦察了山贼"},
        {{.ReportType = CURSE_REPORT, .TargetName = "铁无双", .IsAttacker = 0}, "主城受到了铁无双的诅咒"},
        {{.ReportType = TOWER_FIGHT_REPORT, .TargetName = "铁无双", .IsAttacker = 1}, "攻击了铁无双的哨塔"},
        {{.ReportType = WORLD_BOSS_CHALLENGE_REPORT, .TargetName = "铁无双", .IsAttacker = 0},
         "攻打魔王时,遭到铁无双的挑战"},
        {{.ReportType = COLLECT_REPORT, .TargetName = "木材矿"}, ""},
    };
    for (const auto& [entry, text] : cases) EXPECT_EQ(description(entry), text) << text;
}

TEST_F(ReportRequests, EachDetailIsAskedByItsOwnActionAndKey) {
    // Id and ReportId differ so that a mix-up shows: the spy and collect requests must send 50,
    // not 5.
    const ReportEntry entry{.Id = 5, .ReportId = 50};
    // The shared forms reuse the action numbers of the own reports, 10761, 10763 and 10772, and
    // differ by IsShare 1. A first page has no last entry and sends an explicit null for it.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { reportRequests::askSpy(entry, {}); },
         R"({"actionId": 10764, "Rid": "me", "ReportId": 50, "IsShare": 0})"},
        {[] { reportRequests::askBattle(51, {}); }, R"({"actionId": 10761, "Rid": "me", "ReportId": 51})"},
        {[] { reportRequests::askReturn(52, {}); }, R"({"actionId": 10760, "ReportId": 52})"},
        {[&] { reportRequests::askCollect(entry, {}); }, R"({"actionId": 10762, "ReportId": 50})"},
        {[] { reportRequests::askMonster(53, {}); }, R"({"actionId": 10763, "ReportId": 53})"},
        {[] { reportRequests::askBeSpied(5, {}); }, R"({"actionId": 10765, "ReportId": 5})"},
        {[] { reportRequests::askDynSpy(54, {}); }, R"({"actionId": 10769, "ReportId": 54})"},
        {[] { reportRequests::askCurse(55, {}); }, R"({"actionId": 10772, "ReportId": 55})"},
        {[] { reportRequests::askTower(56, {}); }, R"({"actionId": 10773, "ReportId": 56})"},
        {[] { reportRequests::askSharedBattle(57, {}); }, R"({"actionId": 10761, "ReportId": 57, "IsShare": 1})"},
        {[] { reportRequests::askSharedMonster(58, {}); }, R"({"actionId": 10763, "ReportId": 58, "IsShare": 1})"},
        {[] { reportRequests::askSharedCurse(59, {}); }, R"({"actionId": 10772, "ReportId": 59, "IsShare": 1})"},
        {[] { reportRequests::askPage(std::nullopt, 10, {}); },
         R"({"actionId": 10750, "Rid": "me", "LastShortReportId": null, "NeedShowNum": 10})"},
        {[] { reportRequests::clearAll({}); }, R"({"actionId": 10752, "Rid": "me"})"},
    };
    for (const auto& [ask, expected] : cases) {
        ask();
        // Each request is refused, and the refusals are counted below: one prompt per case.
        answer(expected, R"({"Stat": 1, "Info": "报告不存在"})");
    }
    EXPECT_EQ(prompts.size(), std::size(cases));
}

// A cached kind is asked once; a be-spied report each time.
TEST_F(ReportRequests, CachedKindsAreAskedOnce) {
    int opened = 0;
    reportRequests::askBattle(61, [&](const auto&) { ++opened; });
    answer(R"({"actionId": 10761, "ReportId": 61})", R"({"Stat": 0, "BattleReport": {"ReportId": 61}})");
    reportRequests::askBattle(61, [&](const auto&) { ++opened; });
    // The second call is served from the store, yet its callback still runs.
    EXPECT_FALSE(hasSent());
    reportRequests::askBeSpied(6, [&](const auto&) { ++opened; });
    answer(R"({"actionId": 10765, "ReportId": 6})");
    reportRequests::askBeSpied(6, [&](const auto&) { ++opened; });
    answer(R"({"actionId": 10765, "ReportId": 6})");
    // Two runs for the battle, one of them without a request, and two for the be-spied report,
    // each with its own request.
    EXPECT_EQ(opened, 4);
}

}  // namespace
