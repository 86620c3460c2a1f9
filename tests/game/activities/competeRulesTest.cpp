/*
 * Checks the rules of competitions and targets, and the page, boards and popups that show them.
 * The rule tests call plain functions with literal values or parsed JSON. The screen tests open a
 * page or board, step the engine, hand a canned reply to the request it sent, and then read texts,
 * images and shapes back from the display by name and position. The request has to be pending
 * before its answer is given, and frames have to pass before positions are measured. Because the
 * display is searched as a whole, a test removes what it opened before the next case looks.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/model/activityMod.h"
#include "game/activities/model/competeRules.h"
#include "game/activities/screens/competeDetail.h"
#include "game/activities/screens/competeHistory.h"
#include "game/activities/screens/competePopups.h"
#include "game/contest/sceneNames.h"
#include "game/login/model/loginMod.h"
#include "platform/engine.h"
#include "platform/shapes.h"
#include "tests/support/requestTest.h"

namespace {

using namespace competeRules;
using namespace testing;
using Competitions = RequestTest;

// The strip is divided evenly among the steps, however far apart their thresholds lie, and each
// segment fills by the share of its own distance that is covered. With steps at 100, 300 and 600,
// 200 points fill the first third and (200 - 100) / 200 of the second, so 1/3 + 1/6 = 0.5. Points
// that have covered nothing, like an empty list of steps, give the sliver instead of a bare 0.
TEST(CompeteRules, TheStripFillsEachStepsSegmentInProportion) {
    const std::vector<std::int64_t> steps{100, 300, 600};
    struct Case {
        std::int64_t points;
        std::vector<std::int64_t> thresholds;
        double ratio;
    };
    // In the INT64_MIN and INT64_MAX case, 0 points have passed the first step and half the way to
    // the second, hence 0.5 + 0.25 = 0.75. The distance between those thresholds does not fit a
    // signed 64-bit integer, so the ratio cannot come from a plain integer subtraction.
    const Case cases[] = {
        {200, steps, 0.5},      // half of the second segment
        {300, steps, 2.0 / 3},  // on the second threshold
        {600, steps, 1},        // on the last
        {5000, steps, 1},       // beyond the last
        {50, steps, 1.0 / 6},   // half of the first
        {0, steps, sliver},     // nothing yet: a sliver
        {0, {}, sliver},        // no steps at all
        {0, {0, 100}, 0.5},     // a step of 0 is reached at once, without dividing by nothing
        // figures from the ends of the range, whose differences overflow
        {0, {INT64_MIN, INT64_MAX}, 0.75},
        {INT64_MAX, {INT64_MIN, INT64_MAX}, 1},
    };
    for (const auto& [points, thresholds, ratio] : cases) {
        EXPECT_DOUBLE_EQ(fillRatio(points, thresholds), ratio) << points << " of " << thresholds.size();
    }
}

// The server's IsAwardOpen flag decides a step wherever the list has an entry for it, even against
// the points: 900 points leave the step at 300 closed when its flag is 0. A step past the end of
// the flags falls back to the points, so with the single flag [0] the first step is closed and the
// second, at 300, is open. A threshold counts as reached when the points equal it.
TEST_F(Competitions, AStepIsReachedAsTheServerSaysOrElseByThePoints) {
    // Parses a reply and collects the verdict for each entry of its PointList, so every
    // expectation below gives one boolean per step.
    const auto reached = [](const char* json) {
        const auto detail = fromJson<CompeteDetailReply>(json);
        std::vector<bool> steps;
        for (std::size_t k = 0; k < detail.PointList.size(); ++k) steps.push_back(isStepReached(detail, k));
        return steps;
    };
    EXPECT_THAT(reached(R"({"Point": 200, "PointList": [100, 300, 600]})"), ElementsAre(true, false, false));
    EXPECT_THAT(reached(R"({"Point": 300, "PointList": [100, 300, 600]})"), ElementsAre(true, true, false));
    EXPECT_THAT(reached(R"({"Point": 900, "PointList": [100, 300], "IsAwardOpen": [1, 0]})"), ElementsAre(true, false));
    EXPECT_THAT(reached(R"({"Point": 900, "PointList": [100, 300], "IsAwardOpen": [0]})"), ElementsAre(false, true));
    // Without its own points, an alliance's are shown and measured.
    const auto alliance = fromJson<CompeteDetailReply>(R"({"AlliancePoint": 150, "PointList": [100, 300]})");
    EXPECT_EQ(pointsOf(alliance), 150);
    EXPECT_THAT(reached(R"({"AlliancePoint": 150, "PointList": [100, 300]})"), ElementsAre(true, false));
}

// Only targets tell the sides apart in their start line. A competition waits with the same
// personal wording even on the alliance side, and a hegemony target shares the line of a personal
// one. The frames for the title and the side label do depend on the side.
TEST(CompeteRules, LabelsFollowTheKindAndTheSide) {
    using enum CompeteSide;
    EXPECT_EQ(startLine(CompeteKind::competition, alliance), "个人赛事即将开启 : ");
    EXPECT_EQ(startLine(CompeteKind::target, alliance), "联盟目标即将开启 : ");
    EXPECT_EQ(startLine(CompeteKind::target, personal), "个人目标即将开启 : ");
    EXPECT_EQ(startLine(CompeteKind::target, hegemony), "个人目标即将开启 : ");
    EXPECT_EQ(titleFrame(CompeteKind::target, alliance), "text_tile_target_alliance");
    EXPECT_EQ(titleFrame(CompeteKind::competition, personal), "text_tile_compete_person");
    EXPECT_EQ(sideLabelFrame(hegemony), "text_compete_hegemony");

    // A range of one place may arrive as {1} or as {1, 1}, and both must read as a single place.
    EXPECT_EQ(rankRangeText({4, 10}), "第4名-10名");
    EXPECT_EQ(rankRangeText({1}), "第1名");
    EXPECT_EQ(rankRangeText({1, 1}), "第1名");
    // An alliance name replaces the whole label, so neither the player's name nor the short name
    // appears beside it. The short name becomes a bracketed prefix only when there is no alliance
    // name.
    EXPECT_EQ(rankedName({.Name = "XY", .AllianceName = "天剑阁", .ShortName = "天剑"}), "天剑阁");
    EXPECT_EQ(rankedName({.Name = "XY", .ShortName = "AB"}), "(AB)XY");
    EXPECT_EQ(rankedName({.Name = "XY"}), "XY");
}

// Each key is a behaviour and its value a comma-separated list of attributes; a pair without a row
// in the table is left out silently, as tier 99 and behaviour 999 are here. For keys that name one
// behaviour, the first means first in the map's string order, not in the order written: "0201"
// sorts before "201" and "201.0", so its "1,2" supplies the two lines.
TEST_F(Competitions, PointRulesListTheTablesRowsOfTheNamedAttributes) {
    const auto recruits = pointRuleLines({{"201", "1,2,99"}});
    EXPECT_THAT(recruits, ElementsAre(FieldsAre(201, "招募1个1阶侍卫", 130), FieldsAre(201, "招募1个2阶侍卫", 220)));
    EXPECT_FALSE(needsBuildingNote(recruits));

    const auto buildings = pointRuleLines({{"101", "0"}, {"102", "0"}});
    EXPECT_THAT(buildings, ElementsAre(FieldsAre(101, "建筑建造获得1点战斗力", 1000),
                                       FieldsAre(102, "建筑升级获得1点战斗力", 1000)));
    EXPECT_TRUE(needsBuildingNote(buildings));

    EXPECT_THAT(pointRuleLines({{"406", "6"}, {"407", "2"}, {"601", "0"}}),
                ElementsAre(FieldsAre(406, "采集1单位元宝", 18000), FieldsAre(407, "击杀1个2级土匪", 5200),
                            FieldsAre(601, "获得1点秘籍战斗力", 170)));
    EXPECT_THAT(pointRuleLines({{"409", "12"}, {"999", "0"}}),
                ElementsAre(FieldsAre(409, "防守击杀1个12阶侍卫", 92683)));
    // Keys that name one behaviour list its lines once, by the first of them.
    EXPECT_THAT(pointRuleLines({{"201", "1"}, {"0201", "1,2"}, {"201.0", "2"}}),
                ElementsAre(FieldsAre(201, "招募1个1阶侍卫", 130), FieldsAre(201, "招募1个2阶侍卫", 220)));

    // Asks for tiers 1 to 49 of every tiered behaviour, more than some of them have. The call
    // names 205 attributes in all, and the 93 lines are those with a row, so adding or dropping a
    // row of these behaviours in the table changes this count.
    std::string everyTier;
    for (int tier = 1; tier <= 49; ++tier) everyTier += (tier > 1 ? "," : "") + std::to_string(tier);
    EXPECT_EQ(pointRuleLines({{"101", "0"},
                              {"102", "0"},
                              {"201", everyTier},
                              {"406", "1,2,3,4,5,6"},
                              {"407", everyTier},
                              {"408", everyTier},
                              {"409", everyTier},
                              {"601", "0"}})
                  .size(),
              93U);
}

// Each entry is a row, a card or a column: every entry that the answer holds reaches the screens.
TEST_F(Competitions, ListsOfAnyLengthReachTheScreensWhole) {
    // Builds a JSON array of count entries, with the comma put before each entry but the first,
    // since JSON allows no trailing comma.
    const auto many = [](int count, const std::function<std::string(int)>& entry) {
        std::string list;
        for (int i = 0; i < count; ++i) list += (i ? "," : "") + entry(i);
        return "[" + list + "]";
    };
    // Stays 0 unless the callback runs, so a reply that is never delivered fails the check too.
    // The request is made first because the answer below needs one to reply to. Value is written
    // with its leading colons because GoogleMock has a testing::Value as well, and the using
    // directive would make the bare name ambiguous.
    std::size_t ranked = 0;
    activityMod::checkPersonalRank<CompeteRankReply>(::Value(7),
                                                     [&](const auto& reply) { ranked = reply.RankData.size(); });
    answer(R"({"actionId": 11222})", R"({"Stat": 0, "RankData": )" + many(3000, [](int i) {
                                         return fmt::format(R"({{"Name": "n{}"}})", i);
                                     }) + "}");
    EXPECT_EQ(ranked, 2000U);  // as many as an answer keeps of any list

    // Holds the number of competitions and the number of rows in the first of them. The reply
    // nests 150 lists of 300 rows, 45000 rows in all, so a limit applied to the total instead of
    // to each list would show here.
    std::vector<std::size_t> history;
    activityMod::getHistoryRank<HistoryReply>([&](const auto& reply) {
        history = {reply.HistoryRankList.size(), reply.HistoryRankList.front().RankList.size()};
    });
    // Beyond a hundred at each depth, and within what a whole answer keeps.
    const auto ranks = many(300, [](int i) { return fmt::format(R"({{"Point": {}}})", i); });
    answer(R"({"actionId": 11231})", R"({"Stat": 0, "HistoryRankList": )" + many(150, [&](int i) {
                                         return fmt::format(R"({{"Name": "e{}", "RankList": {}}})", i, ranks);
                                     }) + "}");
    EXPECT_THAT(history, ElementsAre(150U, 300U));

    // Each entry [i, 0] becomes a tier whose target is its first number, so the last of the 700
    // tiers must have the target 699.
    const auto row = fromJson<WelfareRow>(R"({"Type": 5, "ConfigData": )" +
                                          many(700, [](int i) { return fmt::format("[{}, 0]", i); }) + "}");
    EXPECT_EQ(row.tiers.size(), 700U);
    EXPECT_EQ(row.tiers.back().target, 699);

    // Both entries of ConfigData are empty, yet each still makes a tier, filled from Record and
    // ExchangeLimit at the same index. Negative figures are raised to 0, for the count already
    // exchanged as well as for the limit, while the largest 32-bit limit is kept as it is.
    const auto exchange = fromJson<WelfareRow>(
        R"({"Type": 9, "ConfigData": [[], []], "Record": [-2147483648, 3], "ExchangeLimit": [2147483647, -5]})");
    EXPECT_EQ(exchange.tiers.at(0).exchanged, 0);
    EXPECT_EQ(exchange.tiers.at(0).exchangeLimit, 2147483647);
    EXPECT_EQ(exchange.tiers.at(1).exchangeLimit, 0);
}

// An event that has run out is asked about at every tick until the server drops it, by each card that shows one.
TEST_F(Competitions, EveryCardThatHasRunOutAsksForTheCalendarAtEachTick) {
    const auto page = contestScenes::newCompetePage(display::newGroup(globalGroup()));
    std::string ended;
    for (int i = 0; i < 3; ++i) {
        ended += fmt::format(
            R"({}{{"Id": {}, "Name": "e", "StartTime": "2024-03-10 11:00:00", "EndTime": "2024-03-10 11:30:00"}})",
            i ? "," : "", i);
    }
    // The same ended events are sent back every time, so the server appears not to have dropped
    // them and the cards have reason to ask again in the second round.
    const auto calendar = R"({"Stat": 0, "ActivityData": [)" + ended + "]}";
    answer(R"({"actionId": 11201})", calendar);
    // Eleven steps of 100 ms make 1.1 seconds, enough for one tick. The three answers use up one
    // request per card, and nothing may be left over: a fourth request would mean that a card
    // asked twice, or that cards built from an earlier answer were still asking.
    for (int round = 0; round < 2; ++round) {
        for (int frame = 0; frame < 11; ++frame) engine::step(100ms);
        for (int card = 0; card < 3; ++card) answer(R"({"actionId": 11201})", calendar);
        EXPECT_FALSE(hasSent()) << round;
    }
    display::remove(page);
}

// A card waits for its start with the line of its list and side; one that starts now runs at once, its time counted to
// its end and its description under it.
TEST_F(Competitions, ACardRunsFromItsStartAndWaitsWithTheLineOfItsListAndSide) {
    struct Case {
        const char* list;
        int side;
        int startsIn;
        std::vector<std::string> drawn;
        std::vector<std::string> notDrawn;
    };
    // The end always lies 90 seconds ahead, so a card that runs shows 1m30s whether it started now
    // or 10 seconds ago, while a waiting card counts to its start: 60 seconds read 1m0s. The start
    // itself already counts as running, and one second before it is still waiting. Side 1 is the
    // alliance; side 2 takes the personal line.
    const Case cases[] = {
        {"ActivityData", 1, 60, {"个人赛事即将开启 : ", "1m0s"}, {"今日比拼"}},
        {"TargetActivityData", 1, 60, {"联盟目标即将开启 : ", "1m0s"}, {"今日比拼"}},
        {"TargetActivityData", 0, 60, {"个人目标即将开启 : "}, {"联盟目标即将开启 : "}},
        {"TargetActivityData", 2, 1, {"个人目标即将开启 : ", "0m1s"}, {"今日比拼"}},
        {"ActivityData", 0, 0, {"今日比拼", "1m30s"}, {"个人赛事即将开启 : "}},
        {"TargetActivityData", 1, -10, {"今日比拼", "1m30s"}, {"联盟目标即将开启 : "}},
    };
    for (const auto& [list, side, startsIn, drawn, notDrawn] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", list, side, startsIn));
        const auto page = contestScenes::newCompetePage(display::newGroup(globalGroup()));
        answer(R"({"actionId": 11201})",
               fmt::format(R"({{"Stat": 0, "{}": [{{"Id": 1, "Name": "e", "IsAllianceActivity": {}, "Desc": "今日比拼",
                   "StartTime": "{}", "EndTime": "{}"}}]}})",
                           list, side, in(startsIn), in(90)));
        const auto items = shown();
        for (const auto& text : drawn) EXPECT_THAT(items, Contains(text));
        for (const auto& text : notDrawn) EXPECT_THAT(items, Not(Contains(text)));
        display::remove(page);
    }
}

// The history stacks a block per competition, 52 points a row and 85 more high, 40 apart; its rows stand 48 apart,
// the first three with medals and the rest with their numbers.
TEST_F(Competitions, TheHistoryStacksItsBlocksWithMedalsForTheFirstThree) {
    const auto board = historyCompeteDialog::create();
    const auto rows = [](int count) {
        std::string list;
        for (int i = 1; i <= count; ++i)
            list += fmt::format(R"({}{{"Name": "侠客{}", "Point": {}}})", i > 1 ? "," : "", i, 1000 + i);
        return list;
    };
    // Blocks of different lengths, 3 and 12 rows, let the checks tell them apart: places 4 to 12
    // exist only in the second block, so each of those numbers may appear just once, while each
    // medal appears twice.
    answer(R"({"actionId": 11231})",
           fmt::format(R"({{"Stat": 0, "HistoryRankList": [{{"Name": "群雄逐鹿", "Date": "第3届", "RankList": [{}]}},
               {{"Name": "武林争锋", "Date": "2024-05-14", "RankList": [{}]}}]}})",
                       rows(3), rows(12)));
    for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
    const auto items = inspect::visibleItems();
    // Gives the vertical centres of all items with exactly this name. Names are compared whole, so
    // "4" matches the place number and not the 1004 points or the player's name in the same row.
    const auto at = [&items](const std::string& name) {
        std::vector<double> ys;
        for (const auto& item : items) {
            if (item.name == name) ys.push_back(item.bounds.center().y);
        }
        return ys;
    };
    for (int place = 1; place <= 3; ++place) {
        EXPECT_EQ(at("rank_" + std::to_string(place)).size(), 2U) << place;
        EXPECT_TRUE(at(std::to_string(place)).empty()) << place;
    }
    for (int place = 4; place <= 12; ++place) EXPECT_EQ(at(std::to_string(place)).size(), 1U) << place;
    EXPECT_TRUE(at("13").empty());
    ASSERT_EQ(at("4").size(), 1U);
    ASSERT_EQ(at("5").size(), 1U);
    EXPECT_NEAR(at("5")[0] - at("4")[0], 48, 0.5);
    ASSERT_EQ(at("群雄逐鹿").size(), 1U);
    ASSERT_EQ(at("武林争锋").size(), 1U);
    // The distance between the titles depends on the height of the first block alone: 52 * 3 + 85
    // = 241, plus the gap of 40, gives 281. The 12 rows of the second block play no part.
    EXPECT_NEAR(at("武林争锋")[0] - at("群雄逐鹿")[0], 52 * 3 + 85 + 40, 0.5);
    EXPECT_EQ(at("第3届").size(), 1U);
    display::remove(board);
}

// A ranking and a members' ranking stand 50 points a row, medals for the first three and the numbers from 4 on, over
// black at seven tenths; a tap anywhere removes them.
TEST_F(Competitions, RankingsShowMedalsForTheFirstThreeRowsFiftyApart) {
    std::vector<CompeteRankRow> rows;
    for (int i = 1; i <= 5; ++i) rows.push_back({.Name = fmt::format("侠客{}", i), .Point = 700 + i});
    // The first two rows carry alliance data to tell the popups apart. The ranking shows the
    // alliance name in place of the first player's and puts the short name before the second's,
    // while the members' list shows the first player by plain name even though the alliance name
    // is set.
    rows[0].AllianceName = "天鹰";
    rows[1].ShortName = "鹰";
    for (const bool isMembers : {false, true}) {
        SCOPED_TRACE(isMembers);
        const auto popup = isMembers ? competePopups::showMembers(rows, CompeteKind::competition)
                                     : competePopups::showRanking(rows, "武林争锋");
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        const auto items = inspect::visibleItems();
        const auto ys = [&items](const std::string& name) {
            std::vector<double> found;
            for (const auto& item : items) {
                if (item.name == name) found.push_back(item.bounds.center().y);
            }
            return found;
        };
        for (int place = 1; place <= 3; ++place) {
            EXPECT_EQ(ys("rank_" + std::to_string(place)).size(), 1U) << place;
            EXPECT_TRUE(ys(std::to_string(place)).empty()) << place;
        }
        ASSERT_EQ(ys("4").size(), 1U);
        ASSERT_EQ(ys("5").size(), 1U);
        EXPECT_NEAR(ys("5")[0] - ys("4")[0], 50, 0.5);
        // Row 3 has a medal and row 4 a number, so this step across the change shows that both
        // kinds of row keep the same height. The points, 701 to 705, are chosen so that they
        // cannot be mistaken for a place number.
        EXPECT_NEAR(ys("704")[0] - ys("703")[0], 50, 0.5);
        if (isMembers) {
            EXPECT_EQ(ys("成员积分排名").size(), 1U);
            EXPECT_EQ(ys("侠客1").size(), 1U);
        } else {
            EXPECT_EQ(ys("武林争锋排名").size(), 1U);
            EXPECT_EQ(ys("天鹰").size(), 1U);
            EXPECT_EQ(ys("(鹰)侠客2").size(), 1U);
        }
        // Collects the effective opacity, alpha times fill, of every shape in the popup that
        // covers the whole screen. Exactly one entry is expected: a second dark layer would dim
        // the screen beyond seven tenths even if each layer were right by itself.
        std::vector<double> darks;
        display::forEachLeaf(popup, [&darks](display::DisplayObject& leaf) {
            const auto* shape = dynamic_cast<const display::ShapeObject*>(&leaf);
            if (shape && shape->width() >= SCREEN_W && shape->height() >= SCREEN_H)
                darks.push_back(shape->alpha * shape->fill.a);
        });
        EXPECT_THAT(darks, ElementsAre(DoubleNear(0.7, 0.001)));
        // A tap needs both its beginning and its end, and the frames after it give the popup time
        // to go. The removal further down still matters when the expectation fails, since a popup
        // left standing would add its texts to the next round.
        input::postTouch(TouchPhase::began, {40, 40});
        input::postTouch(TouchPhase::ended, {40, 40});
        for (int frame = 0; frame < 4; ++frame) engine::step(50ms);
        EXPECT_TRUE(popup->isRemoved());
        display::remove(popup);
    }
}

// The detail's panel by side, kind and ranking: the own points of an alliance competition, the contribution of an
// alliance event without ranking, the rank and its button, and the members' button of an alliance.
TEST_F(Competitions, TheDetailsPanelFollowsTheSideTheKindAndTheRanking) {
    struct Case {
        int side;
        CompeteKind kind;
        int isTarget;
        const char* request;
        std::vector<std::string> drawn;
        std::vector<std::string> notDrawn;
    };
    const auto competition = CompeteKind::competition;
    const auto target = CompeteKind::target;
    // The reply is the same in every case except for IsTargetActivity, and it always carries
    // Point, MyPoint and Rank, so a missing text is hidden by the panel's rules and not by missing
    // data. The flag works apart from the kind: an alliance competition with the flag set shows
    // both the own points and the contribution but loses its rank, and a target without the flag
    // is ranked.
    const Case cases[] = {
        {0,
         competition,
         0,
         "11211",
         {"个人积分 : ", "排名 : 4", "排行榜", "● 个人赛事"},
         {"我的积分 : ", "我的贡献 : ", "成员排行"}},
        {0, target, 1, "11211", {"个人积分 : ", "● 个人目标"}, {"排名 : 4", "排行榜", "我的贡献 : "}},
        {1,
         competition,
         0,
         "11212",
         {"联盟积分 : ", "我的积分 : ", "排名 : 4", "联盟排行", "成员排行", "● 联盟赛事"},
         {"我的贡献 : "}},
        {1, competition, 1, "11212", {"我的积分 : ", "我的贡献 : ", "成员排行"}, {"排名 : 4", "联盟排行"}},
        {1, target, 0, "11212", {"排名 : 4", "排行榜", "贡献排行", "● 联盟目标"}, {"我的积分 : ", "我的贡献 : "}},
        {1, target, 1, "11212", {"我的贡献 : ", "贡献排行"}, {"我的积分 : ", "排名 : 4", "排行榜"}},
    };
    for (const auto& [side, kind, isTarget, request, drawn, notDrawn] : cases) {
        SCOPED_TRACE(fmt::format("side {} kind {} target {}", side, static_cast<int>(kind), isTarget));
        const auto record = fromJson<CompeteRecord>(fmt::format(
            R"({{"Id": 7, "Name": "武林争锋", "IsAllianceActivity": {}, "EndTime": "{}"}})", side, in(3600)));
        const auto board = competeDetailDialog::create(kind, record);
        // The frames let the board send its request before the answer is given. Side 1 asks with
        // action 11212 and side 0 with 11211, so an answer for the wrong action would not fit.
        for (int frame = 0; frame < 8; ++frame) engine::step(50ms);
        answer(fmt::format(R"({{"actionId": {}, "ActivityId": 7}})", request),
               fmt::format(R"({{"Stat": 0, "Point": 50, "MyPoint": 20, "Rank": 4, "IsTargetActivity": {},
                   "PointList": [100], "AwardList": [[[103, 0, 5]]]}})",
                           isTarget));
        const auto items = shown();
        for (const auto& text : drawn) EXPECT_THAT(items, Contains(text));
        for (const auto& text : notDrawn) EXPECT_THAT(items, Not(Contains(text)));
        display::remove(board);
    }
}

// Awards stand three to a row, 150 points across and 170 down; a framed grid's box is 220 points high for one row and
// 180 more for each further row, so seven awards stand in a box of 580.
TEST_F(Competitions, AnAwardGridStandsThreeToARowInABoxThatGrowsByRow) {
    // The height follows the number of rows, rounded up: 3 awards fill one row and need 220, a
    // fourth opens a second row and needs 400, and 7 take three rows, 220 + 2 * 180 = 580.
    EXPECT_DOUBLE_EQ(competePopups::framedGridHeight(1), 220);
    EXPECT_DOUBLE_EQ(competePopups::framedGridHeight(3), 220);
    EXPECT_DOUBLE_EQ(competePopups::framedGridHeight(4), 400);
    EXPECT_DOUBLE_EQ(competePopups::framedGridHeight(7), 580);
    std::vector<AwardTriple> awards;
    // Every award has its own count, 101 to 107, because the count's text is what the positions
    // are looked up by.
    for (int i = 1; i <= 7; ++i) awards.push_back({.Type = enums::goodsType::GAME_GOLD, .Id = 0, .Count = 100 + i});
    const auto parent = display::newGroup(globalGroup());
    competePopups::awardGrid(parent, awards, {HALF_W, 200}, false);
    for (int frame = 0; frame < 4; ++frame) engine::step(50ms);
    std::map<std::string, Point> centres;
    for (const auto& item : inspect::visibleItems()) centres.emplace(item.name, item.bounds.center());
    // Checked before any lookup, since operator[] on a map inserts a default point for a missing
    // name, and two missing names would then compare as equal positions.
    ASSERT_TRUE(centres.contains("101") && centres.contains("102") && centres.contains("104") &&
                centres.contains("107"));
    EXPECT_NEAR(centres["102"].x - centres["101"].x, 150, 0.5);
    EXPECT_NEAR(centres["104"].y - centres["101"].y, 170, 0.5);
    EXPECT_NEAR(centres["107"].y - centres["104"].y, 170, 0.5);
    // Award 107 stands alone in the third row and must line up with the first column, so an
    // incomplete row is filled from the left and not centred.
    EXPECT_NEAR(centres["107"].x, centres["101"].x, 0.5);
    display::remove(parent);
}

// The lists are kept by the competition's id as text, and an id that was never stored yields
// nothing. They live outside any board and survive the logout below, so whatever is stored here
// also remains for tests that run later in the same process.
TEST_F(Competitions, EveryRankAwardListIsKeptForTheWholeRun) {
    keepRankAwards("7", fromJson<std::vector<RankAwardEntry>>(R"([{"RankRange": [1], "Award": [[103, 0, 500]]}])"));
    ASSERT_TRUE(keptRankAwards("7"));
    EXPECT_EQ(keptRankAwards("7")->front().Award.front().Count, 500);
    EXPECT_FALSE(keptRankAwards("8"));

    // A new login asks no list again that this run has had.
    loginMod::handleLogout();
    ASSERT_TRUE(keptRankAwards("7"));
    EXPECT_EQ(keptRankAwards("7")->front().Award.front().Count, 500);
}

TEST_F(Competitions, AnswersThatComeAfterABoardHasClosedAreDropped) {
    const auto record = fromJson<CompeteRecord>(R"({"Id": 7, "Name": "武林争锋", "EndTime": "2024-05-15 22:00:00"})");
    struct Case {
        std::function<Group()> open;
        const char* request;
        const char* reply;
        const char* drawn;
    };
    // The record has no IsAllianceActivity, which makes it a personal event and explains action
    // 11211. The last text of each case can only come from the reply's arrival, so its presence
    // shows that the answer was used.
    const Case cases[] = {
        {[&] { return competeDetailDialog::create(CompeteKind::competition, record); },
         R"({"actionId": 11211, "ActivityId": 7})", R"({"Stat": 0, "Point": 5, "PointList": [10]})", "个人积分 : "},
        {[] { return historyCompeteDialog::create(); }, R"({"actionId": 11231})",
         R"({"Stat": 0, "HistoryRankList": [{"Name": "群雄逐鹿", "Date": "2024-05-14"}]})", "2024-05-14"},
    };
    for (const auto& [open, request, reply, drawn] : cases) {
        // Each board is opened twice. The round that leaves it open proves that the reply does
        // draw the text, without which the 0 expected after closing would prove nothing.
        for (const bool closesFirst : {false, true}) {
            const auto board = open();
            for (int frame = 0; frame < 8; ++frame) engine::step(50ms);
            // The request has to be out before the board is removed; otherwise the round would not
            // test a late answer at all.
            ASSERT_TRUE(hasSent()) << request;
            if (closesFirst) display::remove(board);
            answer(request, reply);
            EXPECT_EQ(std::ranges::count(shown(), std::string(drawn)), closesFirst ? 0 : 1) << request;
            display::remove(board);
        }
    }
}

}  // namespace
