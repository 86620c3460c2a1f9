/*
 * Checks the contest rules from the outside: a test sets the shared state, calls a request
 * function and hands answer() the JSON it expects to go out, or feeds in a push or a server value
 * and looks at what comes back. The selected contest kind, the activity id, the role data, the
 * saved line-up and runtime::data persist between calls, so one call often decides what a later
 * one sends. Tests on the Contests fixture use that state, while the plain TEST cases only read
 * records or compute from their arguments. Large inputs and extreme numbers appear beside ordinary
 * ones to pin down limits, clamping and rounding off of lists.
 */
#include <fmt/format.h>

#include <limits>

#include "core/net/pushMod.h"
#include "game/account/model/sdkConfClass.h"
#include "game/contest/model/contestBackEnd.h"
#include "game/contest/model/contestPushes.h"
#include "game/contest/model/crossRealmMod.h"
#include "game/contest/model/jianghuzhiMod.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/rules/allianceRecords.h"
#include "tests/support/requestTest.h"

namespace {

using namespace pvpMod;
using testing::ElementsAre;

class Contests : public RequestTest {
protected:
    // Route data and runtime::ui are global and are written by some of these tests, so they are
    // emptied before the base class tears down. Otherwise a server list or a start time would
    // carry over into the next test.
    void TearDown() override {
        sdkConfClass::setRouteData({});
        runtime::ui = {};
        RequestTest::TearDown();
    }
};

TEST_F(Contests, EachKindAsksUnderItsOwnActions) {
    runtime::data::TbAllianceMember.AllianceId = "a1";
    // Passing the kind here also selects it for the calls that follow: withdrawManor below names
    // no kind and still goes out as 12206, a hegemony action. No activity id is set yet.
    getManorData({}, ContestKind::hegemony, true);
    answer(R"({"actionId": 12201, "Simple": null})");
    setActivityId("77");
    // No role data has been set, so the held manor goes out as 0 rather than as a missing key.
    withdrawManor({});
    answer(R"({"actionId": 12206, "ManorId": 0, "ActivityId": "77"})");
    getCurrentDonate({});
    answer(R"({"actionId": 12217, "AllianceId": "a1"})");
    // Worship leaves out the activity id even though "77" is set at this point.
    worship({});
    answer(R"({"actionId": 12215, "ActivityId": null})");

    // The same flag that gave a null Simple for hegemony gives 1 here, because the meaning of the
    // request depends on the kind.
    getManorData({}, ContestKind::expedition, true);
    answer(R"({"actionId": 12601, "Simple": 1, "ActivityId": null})");
    setPvpRoleData({.Occupy = 25});
    // The manor to leave is not an argument: it comes from Occupy in the role data, hence LeaveId
    // 25. With no embattle given, the line-up is still sent, as the text of an empty list.
    withdrawAndAttack({}, {.targetId = 4, .isRaid = true});
    answer(R"({"actionId": 12610, "LeaveId": 25, "AttackId": 4, "IsRaid": 1, "Disciple": "[]"})");
    // The alliance id is still "a1", but the expedition's donation request does not carry it.
    getCurrentDonate({});
    answer(R"({"actionId": 12608, "AllianceId": null})");
    // Manor 25 exists in both kinds' tables under different names, so the name shows which table
    // is in use. It changes after cleanSave below, which puts the kind back to hegemony.
    EXPECT_EQ(getPvpManorCfg(25)->Name, "威远城");
    // The last push id of the expedition is its tenth: 12501 + 9 = 12510.
    EXPECT_EQ(backEnd().getPushTable().back(), 12510);

    // Set to false before cleanSave to show that the flag is still false afterwards, unlike the id
    // and the manor position, which are emptied.
    setIfQuickAct(false);
    cleanSave();
    EXPECT_EQ(getPvpManorCfg(25)->Name, "龙门山庄");
    EXPECT_FALSE(getActivityId());
    EXPECT_FALSE(getSelfManorPos());
    EXPECT_FALSE(getIfQuickAct());
    // cleanSave does not turn the flag back on, so it is set again here with the default argument
    // for whatever runs next.
    setIfQuickAct();
}

// Every contest request names its own keys: the caller's values, the contest's id but for the state, the worship and
// the past battles, and the held manor read from the role data.
TEST_F(Contests, EveryRequestCarriesItsKeys) {
    const Formation lineUp{{.type = 2, .num = 30, .pos = 1}};
    // One row of the table: the kind to select, the call to make and the JSON to find in the
    // request. Only the keys written in expected are compared, which is why some rows name fewer
    // keys than the request carries. The closures hold lineUp by reference, so it has to outlive
    // the loop.
    struct Case {
        ContestKind kind;
        std::function<void()> ask;
        std::string expected;
    };
    const auto hegemony = ContestKind::hegemony;
    const auto expedition = ContestKind::expedition;
    // Most actions have a separate number for each kind, but the history rank (12213) and worship
    // (12215) use the same one in both. The line-up travels as JSON text inside the JSON, with its
    // keys in alphabetical order, so a change in that order would fail these rows.
    const std::vector<Case> cases{
        {hegemony, [] { getAwardList({}, true); }, R"({"actionId": 12202, "IsAlliance": 1, "ActivityId": "77"})"},
        {hegemony, [] { getAwardList({}, false); }, R"({"actionId": 12202, "IsAlliance": 0, "ActivityId": "77"})"},
        {hegemony, [&] { changeDisciple({}, lineUp, true); },
         R"({"actionId": 12203, "IsAffirm": 1, "ActivityId": "77", "Disciple": "[{\"num\":30,\"pos\":1,\"type\":2}]"})"},
        {hegemony, [&] { changeDisciple({}, lineUp, false); }, R"({"actionId": 12203, "IsAffirm": 0})"},
        {hegemony, [] { getMessage({}, {.MessageId = WireId{"m4"}, .Num = 1}); },
         R"({"actionId": 12204, "MessageId": "m4", "Num": 1, "RoleId": null, "ActivityId": "77"})"},
        {hegemony, [] { getMessage({}); }, R"({"actionId": 12204, "MessageId": null, "Num": null})"},
        {hegemony, [&] { occupyManor({}, {.targetId = 9, .embattle = lineUp, .isRaid = true}); },
         R"({"actionId": 12205, "ManorId": 9, "IsRaid": 1, "ActivityId": "77", "Disciple": "[{\"num\":30,\"pos\":1,\"type\":2}]"})"},
        {hegemony, [&] { occupyManor({}, {.targetId = 9, .embattle = lineUp}); },
         R"({"actionId": 12205, "ManorId": 9, "IsRaid": 0})"},
        {hegemony, [] { withdrawManor({}); }, R"({"actionId": 12206, "ManorId": 12, "ActivityId": "77"})"},
        {hegemony, [] { getManorDetail({}, 5); }, R"({"actionId": 12207, "ManorId": 5, "ActivityId": "77"})"},
        {hegemony, [&] { innAction::attackBandit({}, {.targetId = 3, .embattle = lineUp, .isRaid = true}); },
         R"({"actionId": 12208, "MonsterId": 3, "IsRaid": 1, "ActivityId": "77"})"},
        {hegemony, [] { innAction::accuse({}, 6, "role-9", 2); },
         R"({"actionId": 12210, "ManorId": 6, "RoleId": "role-9", "Num": 2, "ActivityId": "77"})"},
        {hegemony, [] { getCurrentRank({}); }, R"({"actionId": 12212, "ActivityId": "77"})"},
        {hegemony, [] { getHistoryRank({}); }, R"({"actionId": 12213, "ActivityId": "77"})"},
        {hegemony, [] { getRoleRank({}); }, R"({"actionId": 12214, "ActivityId": "77", "AllianceId": "a1"})"},
        {hegemony, [&] { withdrawAndAttack({}, {.targetId = 4, .embattle = lineUp}); },
         R"({"actionId": 12216, "LeaveId": 12, "AttackId": 4, "IsRaid": 0, "ActivityId": "77"})"},
        {expedition, [] { getAwardList({}, true); }, R"({"actionId": 12613, "IsAlliance": null, "ActivityId": "77"})"},
        {expedition, [&] { changeDisciple({}, lineUp, true); },
         R"({"actionId": 12602, "IsAffirm": 1, "ActivityId": "77"})"},
        {expedition, [&] { occupyManor({}, {.targetId = 9, .embattle = lineUp, .isRaid = true}); },
         R"({"actionId": 12603, "ManorId": 9, "IsRaid": 1, "ActivityId": "77"})"},
        {expedition, [] { withdrawManor({}); }, R"({"actionId": 12604, "ManorId": 12, "ActivityId": "77"})"},
        {expedition, [] { getManorDetail({}, 5); }, R"({"actionId": 12605, "ManorId": 5, "ActivityId": "77"})"},
        {expedition, [] { getMessage({}, {.Num = 1}); }, R"({"actionId": 12606, "Num": 1, "ActivityId": "77"})"},
        {expedition, [] { getCrossRank({}); }, R"({"actionId": 12607, "ActivityId": "77"})"},
        {expedition, [] { getScoreCompare({}); }, R"({"actionId": 12609, "ActivityId": "77"})"},
        {expedition, [] { getHistoryRank({}); }, R"({"actionId": 12213, "ActivityId": "77"})"},
        {expedition, [] { worship({}); }, R"({"actionId": 12215, "ActivityId": null})"},
    };
    runtime::data::TbAllianceMember.AllianceId = "a1";
    // Kind, id and held manor are set anew for each row, so that no row depends on the one before
    // it. Occupy is 12, which is where ManorId and LeaveId 12 come from in the withdraw rows.
    for (const auto& [kind, ask, expected] : cases) {
        // All rows fail at the same source line, so the trace is what tells which request was
        // wrong.
        SCOPED_TRACE(expected);
        setPvpType(kind);
        setActivityId("77");
        setPvpRoleData({.Occupy = 12});
        ask();
        answer(expected);
    }
}

TEST_F(Contests, IdsGoBackInTheFormTheyCameIn) {
    // The contest's id and a page's cursor are the server's: a number stays a number, a text a text.
    for (const auto* id : {"9", R"("9")"}) {
        // Doubled braces are fmt's escape for a single one, so the first pass reads {"ActivityId":
        // 9}. The same id text is put into the expected request, and an id turned from number to
        // string on the way would not match.
        setActivityId(fromJson<ContestReply>(fmt::format(R"({{"ActivityId": {}}})", id)).ActivityId);
        withdrawManor({});
        answer(fmt::format(R"({{"actionId": 12206, "ActivityId": {}}})", id));
        const auto page = fromJson<ContestNotices>(fmt::format(R"({{"LastId": {}}})", id));
        getMessage({}, {.MessageId = page.LastId});
        answer(fmt::format(R"({{"actionId": 12204, "MessageId": {}, "ActivityId": {}}})", id, id));
    }
}

TEST_F(Contests, OnlyThePlayersRankGoesOutBehindNoLoadingView) {
    std::vector<std::string> views;
    // Each hook records its own word, so the list shows both which view was used and in what order
    // it was shown and hidden.
    hooks.setLoadingView = [&](bool shown) { views.push_back(shown ? "mask" : "unmask"); };
    hooks.setNoMaskLoadingView = [&](bool shown) { views.push_back(shown ? "spin" : "unspin"); };
    // The answer comes first because the view is only taken down once the request is finished.
    // std::exchange then hands over the record and leaves it empty, so each expectation sees the
    // calls of its own request alone.
    const auto viewsOf = [&](std::string_view expected) {
        answer(expected);
        return std::exchange(views, {});
    };
    using Views = std::vector<std::string>;

    getManorData({}, ContestKind::hegemony);
    EXPECT_EQ(viewsOf(R"({"actionId": 12201})"), (Views{"mask", "unmask"}));
    getRoleRank({});
    // The player's rank touches neither view, so an empty list is expected where the other
    // requests give a mask and an unmask.
    EXPECT_EQ(viewsOf(R"({"actionId": 12214})"), Views{});
    getManorData({}, ContestKind::expedition);
    EXPECT_EQ(viewsOf(R"({"actionId": 12601})"), (Views{"mask", "unmask"}));
    getScoreCompare({});
    EXPECT_EQ(viewsOf(R"({"actionId": 12609})"), (Views{"mask", "unmask"}));
    getMessage({}, {.Num = 1});
    EXPECT_EQ(viewsOf(R"({"actionId": 12606, "Num": 1})"), (Views{"mask", "unmask"}));
}

TEST_F(Contests, TheLastScoreNeverExceedsTheCurrentOne) {
    EXPECT_EQ(getPvpRoleData().LastScore, 0);
    // The reply names no last score, so it starts out equal to the current one, 30. The repeated
    // type 7 matters for the total checked further down.
    setPvpRoleData(fromJson<ContestRoleStatus>(
        R"({"CurrentScore": 30, "HomeDisciple": [{"type": 7, "num": 1}, {"type": 7, "num": 5}, {"type": 2, "num": 4}]})"));
    EXPECT_EQ(getPvpRoleData().LastScore, 30);
    // Only the fields given are replaced: the current score of 30 stays, and the 50 is cut down to
    // it.
    setPvpRoleData({.LastScore = 50});
    EXPECT_EQ(getPvpRoleData().LastScore, 30);
    // For a repeated type the later entry counts: 5 of type 7 and 4 of type 2 make 9. Adding up
    // both entries of type 7 would give 10.
    EXPECT_EQ(totalDisciple(*getPvpRoleData().HomeDisciple), 9);
    // Types without a row are no troops, however many the server names.
    std::string troops = R"({"type": 2, "num": 4})";
    for (int type = 900000; type < 905000; ++type) troops += R"(, {"type": )" + std::to_string(type) + R"(, "num": 1})";
    setPvpRoleData(fromJson<ContestRoleStatus>(R"({"HomeDisciple": [)" + troops + "]}"));
    // A new troop list replaces the old one as a whole, so type 7 is gone as well and only type 2
    // remains.
    EXPECT_EQ(getPvpRoleData().HomeDisciple->size(), 1u);
    EXPECT_EQ(totalDisciple(*getPvpRoleData().HomeDisciple), 4);
}

TEST_F(Contests, AManorsGarrisonHasAStarRankForEachOfTheFourClassesAndNoMore) {
    std::string ranks = "1, 2, 3, 4";
    for (int i = 0; i < 5000; ++i) ranks += ", 8";
    // Of 5004 ranks the first four are kept and the rest dropped. A shorter list, as in the next
    // check, is not padded.
    EXPECT_THAT(fromJson<ManorDetail>(R"({"DiscipleRank": [)" + ranks + "]}").DiscipleRank, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(fromJson<ManorDetail>(R"({"DiscipleRank": [5, 6]})").DiscipleRank, ElementsAre(5, 6));
}

TEST_F(Contests, ScoresAndTroopsOfAnyValueGiveFiguresThatDoNotWrap) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // Negative scores become 0 when they are stored. That keeps both scores in the range from 0 to
    // the maximum, so their difference cannot overflow.
    setPvpRoleData({.CurrentScore = -40, .LastScore = -most});
    EXPECT_EQ(getPvpRoleData().CurrentScore, 0);
    EXPECT_EQ(getPvpRoleData().LastScore, 0);
    setPvpRoleData({.CurrentScore = most});
    // The last score was given in the earlier call and stays 0, instead of following the new
    // current score as it does when none has been given. The difference is therefore the full
    // maximum.
    EXPECT_EQ(*getPvpRoleData().CurrentScore - *getPvpRoleData().LastScore, most);

    // The sum stops at the largest 64-bit value instead of wrapping round to a negative one.
    EXPECT_EQ(totalDisciple(TroopMap(std::map<int, std::int64_t>{{1, most}, {2, most}, {3, 5}})), most);
    // A negative count adds nothing: -7 and 3 give 3, not -4.
    EXPECT_EQ(totalDisciple(TroopMap(std::map<int, std::int64_t>{{1, -7}, {2, 3}})), 3);
}

TEST_F(Contests, LineUpsAreComparedSlotBySlot) {
    setDisciple({{3, 10, 2}, {4, 20, 5}});
    // The order of the slots does not matter, but type, number and position must all agree, and so
    // must the number of slots: the third check fails on one slot too many.
    EXPECT_TRUE(ifSameDisciple({{4, 20, 5}, {3, 10, 2}}));
    EXPECT_FALSE(ifSameDisciple({{4, 20, 5}, {3, 11, 2}}));
    EXPECT_FALSE(ifSameDisciple({{4, 20, 5}, {3, 10, 2}, {1, 1, 1}}));
    // Only the saved slots are looked for: a slot that the other list repeats is matched as often as it is asked.
    setDisciple({{3, 10, 2}, {3, 10, 2}});
    // Both lists have two slots, and each saved {3, 10, 2} finds the same partner, so {4, 20, 5}
    // goes unnoticed. The answer can thus depend on which of the two lists is the saved one.
    EXPECT_TRUE(ifSameDisciple({{3, 10, 2}, {4, 20, 5}}));
    EXPECT_FALSE(ifSameDisciple({{4, 20, 5}, {1, 1, 1}}));
    setDisciple({{3, 10, 2}, {4, 20, 5}});
    // The line-up is spread over six positions in order. A position without troops gets type 0 and
    // number 0 but keeps its own position number.
    EXPECT_EQ(changeformation(getDisciple()),
              (FormationRows{{{0, 0, 1}, {3, 10, 2}, {0, 0, 3}, {0, 0, 4}, {4, 20, 5}, {0, 0, 6}}}));
}

TEST_F(Contests, SidesAreAlliancesOrServers) {
    // The holder of the manor is alliance "a1" on server 7, the attacker "a2" on server 3. The
    // second argument of ifOwnMember picks the attacker's side instead of the holder's.
    const ManorExtra fight{.AllianceId = "a1", .ServerId = 7, .AttackerAid = "a2", .AttackerSid = 3};
    EXPECT_FALSE(ifOwnMember({}));
    runtime::data::TbAllianceMember.AllianceId = "a1";
    EXPECT_TRUE(ifOwnMember(fight));
    EXPECT_FALSE(ifOwnMember(fight, true));

    // The route data gives the server id as the text "3" and the fight gives the number 3, and the
    // two must still match. From here the kind is expedition, so servers decide and the alliance
    // no longer counts: the holder stops being the own side and the attacker becomes it.
    sdkConfClass::setRouteData(fromJson<RouteData>(R"({"Root": {"servers": [{"id": "3"}]}})"));
    setPvpType(ContestKind::expedition);
    EXPECT_FALSE(ifOwnMember(fight));
    EXPECT_TRUE(ifOwnMember(fight, true));
    std::vector<ContestServer> servers{{.Server = 7}, {.Server = 3}};
    // The player's own server is moved to the front, so {7, 3} comes back starting with 3.
    EXPECT_EQ(crossRealmMod::changeServerInfo(servers).front().Server, 3);

    // The same field gives two types depending on its size: a score factor of 0.5 is type 5, a
    // factor of 2 is type 4.
    EXPECT_EQ(buffToEventType({.Score = 0.5}), 5);
    EXPECT_EQ(buffToEventType({.Score = 2}), 4);
    EXPECT_EQ(buffToEventType({.Attack = 20}), 6);
}

TEST(ContestReplies, AStatusIsKeptOnlyWhenTheReplyNamesOne) {
    // The end of a contest stores the status that its last reply names, and keeps the one before when it names none.
    const auto silent = record::read<ContestReply>(Value{{"NotEnding", false}});
    EXPECT_FALSE(silent.ActivityStatus.isSent);
    // Without a status the field still reads as closed, so the value alone cannot tell a default
    // from a status the server sent. Callers need isSent for that.
    EXPECT_EQ(silent.ActivityStatus, ContestStatus::closed);
    const auto ended = record::read<ContestReply>(Value{{"ActivityStatus", 5}});
    EXPECT_TRUE(ended.ActivityStatus.isSent);
    EXPECT_EQ(ended.ActivityStatus, ContestStatus::ended);
    // A status that cannot be read counts as not sent, just like a missing one.
    EXPECT_FALSE(record::read<ContestReply>(Value{{"ActivityStatus", "soon"}}).ActivityStatus.isSent);
    EXPECT_EQ(record::write(ended)["ActivityStatus"], Value(5));
    // An unsent status is left out on writing, so that writing and reading a record again does not
    // turn the default into a sent status.
    EXPECT_TRUE(record::write(silent)["ActivityStatus"].isAbsent());
}

TEST(ContestReplies, AContestIsStillRunningWhileTheReplyNamesNotEnding) {
    // The field says it by being there, whatever it holds.
    for (const Value& notEnding : {Value(1), Value(0), Value(false), Value("")}) {
        EXPECT_TRUE(record::read<ContestReply>(Value{{"NotEnding", notEnding}}).NotEnding) << json::encode(notEnding);
    }
    EXPECT_FALSE(record::read<ContestReply>(Value{{"ActivityStatus", 5}}).NotEnding);
}

TEST(ContestReplies, EveryListIsReadWhole) {
    Value rows = Value::list();
    Value triples = Value::list();
    Value tiers = Value::list();
    for (int place = 1; place <= 5000; ++place)
        rows.push({{"NickName", "p" + std::to_string(place)}, {"Score", place}});
    // The middle number of each triple is the one read as Id, so the last of the hundred has Id
    // 100.
    for (int id = 1; id <= 100; ++id) triples.push(Value::list({3, id, 1}));
    for (int tier = 1; tier <= 50; ++tier) tiers.push({{"RankRange", Value::list({tier})}, {"Award", triples}});
    const auto rankings = record::read<ContestRankings>(
        {{"RolesLeaderboard", rows}, {"ContributionsLeaderboard", rows}, {"RoleFirstAward", triples}});
    ASSERT_EQ(rankings.RolesLeaderboard.size(), 5000u);
    EXPECT_EQ(rankings.RolesLeaderboard.back().NickName, "p5000");
    EXPECT_EQ(rankings.ContributionsLeaderboard.size(), 5000u);
    EXPECT_EQ(rankings.RoleFirstAward.size(), 100u);
    // A list that the reply does not name is empty, not an error.
    EXPECT_TRUE(rankings.AlliancesLeaderboard.empty());

    const auto awards = record::read<ContestAwards>({{"AwardList", tiers}});
    ASSERT_EQ(awards.AwardList.size(), 50u);
    EXPECT_EQ(awards.AwardList.back().RankRange, std::vector<int>{50});
    EXPECT_EQ(awards.AwardList.front().Award.size(), 100u);
    EXPECT_EQ(awards.AwardList.front().Award.back().Id, 100);

    Value battles = Value::list();
    for (int battle = 0; battle < 500; ++battle) battles.push({{"CreatedAt", "2024-05-15 10:00:00"}});
    EXPECT_EQ(record::read<PastExpeditions>({{"Result", battles}}).Result.size(), 500u);
}

// A notice is laid out in a row of the list or the map's banner: a megabyte of name would take seconds.
TEST(ContestReplies, NamesAndTimesAreReadAsFarAsARowShowsThem) {
    const std::string longName = std::string(40, 'a');
    // The first character takes three bytes in UTF-8. The cut at 32 counts characters, so this
    // name keeps it whole along with 31 letters; a cut by bytes would keep only 29.
    const std::string wideName = "萧" + std::string(40, 'b');
    const auto notices = record::read<ContestNotices>(
        Value{{"Message", Value::list({{{"AName", longName},
                                        {"AAlliance", "青龙"},
                                        {"DName", wideName},
                                        {"DAlliance", "天鹰会"},
                                        {"CreateTime", "2024-05-15 10:00:00" + longName}}})}});
    ASSERT_EQ(notices.Message.size(), 1u);
    const auto& notice = notices.Message.front();
    EXPECT_EQ(notice.AName, std::string(32, 'a'));
    EXPECT_EQ(notice.AAlliance, "青龙");
    EXPECT_EQ(notice.DName, "萧" + std::string(31, 'b'));
    EXPECT_EQ(notice.DAlliance, "天鹰会");
    // The time stamp has 19 characters, which leaves room for 13 of the 32.
    EXPECT_EQ(notice.CreateTime, "2024-05-15 10:00:00" + std::string(13, 'a'));
    const auto standing = record::read<ContestStanding>(
        {{"NickName", longName}, {"AllianceName", longName}, {"AllianceShortName", longName}, {"AllianceLeader", 7}});
    EXPECT_EQ(standing.NickName.size(), 32u);
    EXPECT_EQ(standing.AllianceName.size(), 32u);
    EXPECT_EQ(standing.AllianceShortName.size(), 32u);
    // A number sent where text is expected is turned into text.
    EXPECT_EQ(standing.AllianceLeader, "7");
    EXPECT_EQ(record::read<ManorMessage>({{"AName", longName}}).AName.size(), 32u);
}

TEST_F(Contests, PushesAboutTheOwnManorAndTheGuardsReadWhatTheyName) {
    int guarded = 0;
    std::vector<std::optional<std::string>> attackers;
    // The kind has to be chosen before the listeners are created, since it decides which push ids
    // they are attached to.
    setPvpType(ContestKind::hegemony);
    createPvpPushListener(
        {.guarded = [&](int, const std::string&) { ++guarded; },
         .ownAttacked = [&](const std::optional<std::string>& attacker, bool) { attackers.push_back(attacker); }});
    Value manors = Value::map();
    for (int id = 1; id <= 5000; ++id) manors[std::to_string(id)] = "2024-05-15 10:05:00";
    // Manors is a list of maps from manor id to time, and each entry leads to one call: two maps
    // of 5000 make 10000.
    pushMod::deliver(12009, {{"Manors", Value::list({manors, manors})}});
    EXPECT_EQ(guarded, 10000);
    // A name, an empty name and no name at all must reach the callback as three different things.
    // The empty text is not folded into nullopt.
    pushMod::deliver(12008, {{"AName", "萧不凡"}});
    pushMod::deliver(12008, {{"AName", ""}});
    pushMod::deliver(12008, Value::map());
    EXPECT_THAT(attackers,
                ElementsAre(std::optional<std::string>("萧不凡"), std::optional<std::string>(""), std::nullopt));
    // The callbacks refer to locals of this test, so the listeners must be gone before those go
    // out of scope.
    cleanPush();
}

// Each kind's ten pushes, slot by slot: which show their notice first on the map's strip, and what each then changes.
TEST_F(Contests, EachSlotOfBothKindsShowsItsNoticeAndThenItsChange) {
    const Value notice{{"EventType", 1}, {"ManorId", 3}};
    // One payload holds the keys of all ten slots, so each slot has to pick out its own. The
    // guarded manor is 4 while ManorId is 3, which shows that its number comes from the Manors
    // map.
    const Value payload{{"Message", notice},
                        {"ManorId", 3},
                        {"EndTime", "2024-05-15 10:05:00"},
                        {"Score", 90},
                        {"Buff", Value::map()},
                        {"AName", "萧不凡"},
                        {"Manors", Value::list({{{"4", "2024-05-15 10:06:00"}}})}};
    // Slots three and six do nothing. Slots eight and nine show no notice although the payload
    // contains one, and slot four shows the notice and changes nothing else.
    const std::vector<std::vector<std::string>> expected{{"notice", "attacked 3"},
                                                         {"notice", "freed 3"},
                                                         {},
                                                         {"notice"},
                                                         {"notice", "seized 3"},
                                                         {},
                                                         {"notice", "scored 90"},
                                                         {"ownAttacked 萧不凡"},
                                                         {"guarded 4"},
                                                         {"notice", "buffed 3"}};
    // Both kinds must behave alike slot by slot; only the first push id differs.
    for (const auto& [kind, firstId] : {std::pair{ContestKind::hegemony, 12001}, {ContestKind::expedition, 12501}}) {
        std::vector<std::string> calls;
        setPvpType(kind);
        // The count is compared with what was there before, so listeners registered elsewhere do
        // not disturb the check.
        const auto before = pushMod::listenerCount();
        createPvpPushListener({
            .notice = [&](const ContestNotice& shown) { calls.push_back(shown.ManorId == 3 ? "notice" : "?"); },
            .attacked = [&](const ManorAttack& attack) { calls.push_back(fmt::format("attacked {}", attack.ManorId)); },
            .freed = [&](int manorId) { calls.push_back(fmt::format("freed {}", manorId)); },
            .seized = [&](int manorId, const std::string&) { calls.push_back(fmt::format("seized {}", manorId)); },
            .guarded = [&](int manorId, const std::string&) { calls.push_back(fmt::format("guarded {}", manorId)); },
            .scored = [&](std::int64_t score) { calls.push_back(fmt::format("scored {}", score)); },
            .ownAttacked = [&](const std::optional<std::string>& attacker,
                               bool) { calls.push_back("ownAttacked " + attacker.value_or("")); },
            .buffed = [&](int manorId, const ManorBuff&) { calls.push_back(fmt::format("buffed {}", manorId)); },
        });
        // Ten slots less the two that do nothing leave eight listeners.
        EXPECT_EQ(pushMod::listenerCount(), before + 8);
        for (int slot = 1; slot <= 10; ++slot) {
            calls.clear();
            pushMod::deliver(firstId + slot - 1, payload);
            EXPECT_EQ(calls, expected[std::size_t(slot) - 1]) << firstId + slot - 1;
        }
        // A notice of the quiet kind changes the map but leaves its strip alone.
        calls.clear();
        // This is slot two again, now with event type 2: the manor is still freed, but the notice
        // callback is not called.
        pushMod::deliver(firstId + 1, {{"Message", {{"EventType", 2}, {"ManorId", 3}}}, {"ManorId", 3}});
        EXPECT_EQ(calls, std::vector<std::string>{"freed 3"});
        // The listeners are removed on each pass, because they refer to this pass's calls and the
        // next kind registers its own.
        cleanPush();
        EXPECT_EQ(pushMod::listenerCount(), before);
    }
    // The loop ends on expedition, so the kind is put back to hegemony.
    setPvpType(ContestKind::hegemony);
}

TEST(ContestScores, TheBarsMeetWhateverTheServerSends) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t own, other;
        double share;
    };
    // 422 points between the two bars: 211 each while nobody has scored, and never beyond the frame.
    for (const auto& [own, other, share] : std::vector<Case>{{0, 0, 0.5},
                                                             {1, 3, 0.25},
                                                             {300, 100, 0.75},
                                                             {-5, 5, 0},
                                                             {-5, -5, 0.5},
                                                             {40, -90, 1},
                                                             {most, most, 0.5},
                                                             {most, 0, 1}}) {
        EXPECT_DOUBLE_EQ(crossRealmMod::ownScoreShare(own, other), share) << own << " : " << other;
    }
}

TEST_F(Contests, TheCalendarListsRunningThenUpcomingThenEndedEvents) {
    using namespace jianghuzhiMod;
    // Start and end are given in seconds from now, negative for the past.
    const auto span = [](int start, int end) { return Occurrence{in(start), in(end)}; };
    EXPECT_THAT(sortActivity({}), ElementsAre(3, 2, 1));
    // Events are numbered by their place in the list, and place 0 is not an event. Event 2 ends at
    // this very second and still counts as running, so it comes before event 1, which starts in
    // two hours. Event 3 has no times and goes last.
    EXPECT_THAT(sortActivity({{}, span(7200, 9000), span(-9, 0), {}}), ElementsAre(2, 1, 3));
    // Upcoming events are sorted by their start: 100, 200 and 300 seconds give 2, 3, 1.
    EXPECT_THAT(sortActivity({{}, span(300, 900), span(100, 900), span(200, 900)}), ElementsAre(2, 3, 1));
    // Event 3 is still to come and leads. Of the others, the one that has ended is listed before
    // the one without times.
    EXPECT_THAT(sortActivity({{}, span(-9, -1), {}, span(5, 9)}), ElementsAre(3, 1, 2));

    setRedNum(3);
    requestData({});
    answer(R"({"actionId": 11261, "Type": 0})",
           R"({"Stat": 0, "BossActivity": {"Remind": 1}, "LongMenActivity": {"Remind": 2}})");
    // The reply replaces the 3 set before. The reminders 1 and 2 are not added up, since the
    // result is 1.
    EXPECT_EQ(getRedNum(), 1);
}

TEST_F(Contests, AStartedEventIsAdvertisedBeforeAnyComingOne) {
    using namespace jianghuzhiMod;
    auto& ui = runtime::ui;
    // A start at this very second gives nothing to advertise, and neither does the compete time as
    // long as IsTargetActivity is 2.
    ui = {.recentCompeteTime = in(30), .IsTargetActivity = 2, .LongMenStartTime = in(0)};
    EXPECT_FALSE(getCurActType());
    ui.IsTargetActivity = 1;
    // With the value 1 the compete time counts, and the last number is the seconds left until it,
    // 30.
    EXPECT_EQ(getCurActType(), (AdvertisedEvent{"", 10, 30}));
    ui.LongMenCrossStartTime = in(100);
    // The cross event is preferred although it is 100 seconds away and the other only 30, so the
    // nearest start does not simply win.
    EXPECT_EQ(getCurActType(), (AdvertisedEvent{"", 6, 100}));
    ui.WorldBossStartTime = in(-1);
    // An event that began a second ago displaces both coming ones, and no remaining seconds are
    // given for it.
    EXPECT_EQ(getCurActType(), (AdvertisedEvent{"boss", 3}));
    // This moves the clock one second past the start of the cross event, and the advertised event
    // changes from "boss" to "yuanzheng".
    passSeconds(101);
    EXPECT_EQ(getCurActType(), (AdvertisedEvent{"yuanzheng", 1}));
}

}  // namespace
