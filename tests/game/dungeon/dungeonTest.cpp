/*
 * Tests a dungeon instance from its opening reply to its end: marches and their settlement, guard
 * counts, reports, win conditions and what the screens draw from them. The fixture loads two
 * dungeons and starts "d1", and the tests then feed replies either straight to the handlers or
 * through requests that answer() completes. Tests that care about the scene call showMap() before
 * they act, and read afterwards what NotingMap was told to show. Several cases sit right on a
 * limit, such as the last second before a fire or the ends of the 64-bit range.
 */
#include <fmt/format.h>

#include <array>
#include <limits>

#include "core/tables/getSettingMod.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/dungeonSettlement.h"
#include "game/dungeon/model/worldBossActions.h"
#include "game/dungeon/screens/dungeonUi.h"
#include "game/dungeon/screens/marchList.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "tests/support/requestTest.h"

namespace {

using namespace dungeonMod;
using testing::Contains;
using testing::ElementsAre;

/// A map with one enemy stronghold, which notes what it is told to show.
class NotingMap : public scenes::Scene, public DungeonMap {
public:
    void updateWorldMap() override {}
    void moveMap(double, double) override {}
    void gotoPos(int, int) override {}
    void removeRoadById(const std::string&) override {}
    // Only lighting is noted; putting a fire out leaves no trace in the list.
    void setPlayerOnFire(int x, int y, bool on) override {
        if (on) fires.emplace_back(x, y);
    }
    void showDungeonFinishBox(bool isPassed) override { shows.push_back(isPassed ? "won" : "lost"); }
    void setDungeonAllDie(int, int, bool on) override { shows.push_back(on ? "dead" : "alive"); }
    void createEleSmoke(int, int) override { shows.push_back("smoke"); }
    void setDungeonFallen(int, int, bool isOwnSide) override { shows.push_back(isOwnSide ? "fallen" : "taken"); }
    void drawScriptedMarch(const Row<DungeonNpcMarch>& march, bool) override { shows.push_back(march->Id); }
    // The one stronghold stands on the tile at which the fixture's spy and army are aimed, so a
    // fight there finds guards.
    std::vector<std::pair<int, int>> enemyTiles() const override { return {{5, 6}}; }
    // One number is kept whatever the tile, which is enough for a map with a single stronghold.
    void setGuardsAt(int, int, std::int64_t number) override { guards = number; }
    // Any x other than 5 has no guards on record. The test of the lost attack uses this to aim an
    // army at a target the map does not know.
    std::optional<std::int64_t> guardsAt(int x, int) const override {
        return x == 5 ? std::optional(guards) : std::nullopt;
    }

    // Enough for two fights in a row: 30 killed leaves 40, and 40 more leaves none.
    std::int64_t guards = 70;
    std::vector<std::string> shows;
    std::vector<std::pair<int, int>> fires;
};

const scenes::Entry<NotingMap> entry{"test.dungeonMap"};

class Dungeon : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        load(runtime::data::DungeonList, R"([{"CfgId": 1, "DungeonId": "d1"}, {"CfgId": 2, "DungeonId": "d2"}])");
        // The friends' remaining number is left out while the enemy's is given as 800, to tell a
        // filled-in value from a read one. Of the enemy marches the latest is listed first, and
        // two share the earliest time.
        const auto reply = fromJson<DungeonReply>(R"({"DungeonId": "d1", "FriendArmyTotalNum": 700,
            "EnemyArmyTotalNum": 900, "EnemyArmyRestNum": 800, "SelfNpcData": {"DiscipleData": {"3": 500}},
            "SpyRecordList": [{"Id": "spy", "TargetX": 5, "TargetY": 6, "EndTime": "2024-03-10 11:00:00"}],
            "FightRecordList": [{"Id": "army", "TargetX": 5, "TargetY": 6, "ArmyTypeList": [3, 3], "ArmyNumList": [150, 50]}],
            "DungeonEnemyFightRecord": [{"Id": "late", "ET": "2024-03-10 13:00:00"},
                {"Id": "first", "ET": "2024-03-10 12:30:00"}, {"Id": "second", "ET": "2024-03-10 12:30:00"}]})");
        initDungeonRuntime(reply);
        saveSelfDungeonData(reply.SelfNpcData);
    }

    // Has to run before the settlement under test, as the marks go to the scene that is current at
    // that moment.
    static Shared<NotingMap> showMap() {
        scenes::gotoScene("test.dungeonMap");
        return scenes::current().as<NotingMap>();
    }

    // Settles the fixture's army: 80 of its 200 guards die and 120 come back in slot 2. A stat of
    // 0 is a win and 1 a loss. The number killed is also the report's id, so two fights with
    // different numbers give two separate reports.
    static void fight(int stat, int killed) {
        auto reply = fromJson<dungeonData::AttackArrival>(fmt::format(
            R"({{"ReturnArmy": [{{"pos": 2, "type": 3, "num": 120}}],
                "BattleShortReport": {{"Id": {0}, "ADeadNum": 80, "DDeadNum": {0}}}}})",
            killed));
        reply.Stat = stat;
        handleAfterDungeonFight(reply, getDungeonFightRecordById("army"));
    }
};

TEST_F(Dungeon, AnInstanceFillsInWhatItsReplyLeavesOut) {
    // With no remaining number in the reply, the side counts as whole.
    EXPECT_EQ(getFriendArmyRestNum(), 700);
    EXPECT_EQ(getEnemyArmyRestNum(), 800);
    // Without a fire in the reply, its end is set ten seconds back, so nothing burns at the start.
    EXPECT_EQ(getSelfFireEndTime(), in(-10));
    EXPECT_EQ(getDungeonFightRecord().at(1)->Id, "spy");
    // The earliest arrival wins over the list's order, and of two with the same time the one
    // listed first.
    EXPECT_EQ(getDungeonRecentEenmyFight()->Id, "first");
    EXPECT_FALSE(getDungeonRecentFriendFight());
}

TEST_F(Dungeon, AWonAttackTurnsBackWithItsSurvivors) {
    const auto map = showMap();
    fight(0, 30);
    const auto march = getDungeonFightRecordById("army");
    // The survivors are laid out anew over six slots by their position, counted from 1, so
    // position 2 fills the second slot and the old 150 and 50 are gone.
    EXPECT_THAT(march->ArmyNumList, ElementsAre(0, 120, 0, 0, 0, 0));
    // 500 at home and the 120 on their way back.
    EXPECT_EQ(getDungeonDiscipleInfo(3)->Total, 620);
    EXPECT_EQ(getFriendArmyRestNum(), 620);
    EXPECT_EQ(getEnemyArmyRestNum(), 770);
    // The second fight takes the last 40 guards, and only then is the stronghold marked as dead.
    fight(0, 40);
    EXPECT_THAT(map->shows, ElementsAre("smoke", "alive", "dead"));

    // Count holds the guards at home, so it takes in the 120 only now, while Total had them all
    // along. The entry for troop 9, which the own side does not have, must not stop the rest of
    // the return.
    handleAfterDungeonReturn(fromJson<dungeonData::AttackReturn>(R"({"ReturnArmy": {"3": 120, "9": 1}})"), march);
    EXPECT_EQ(getDungeonDiscipleInfo(3)->Count, 620);
    EXPECT_FALSE(getDungeonFightRecordById("army"));
}

TEST_F(Dungeon, ALostAttackIsGoneEvenWhenItsTargetIsUnknown) {
    const auto map = showMap();
    // The map has no guards for x 19. The loss must still be settled in full, though nothing is
    // drawn.
    getDungeonFightRecordById("army")->TargetX = 19;
    fight(1, 30);
    EXPECT_FALSE(getDungeonFightRecordById("army"));
    // A lost army brings no one back, even though this reply lists 120 survivors: the total falls
    // to the 500 at home.
    EXPECT_EQ(getDungeonDiscipleInfo(3)->Total, 500);
    EXPECT_EQ(getSelfDeadArmyNum(), 80);
    EXPECT_EQ(getDungeonFightReportList().at(0)->IsWinner, 0);
    EXPECT_THAT(map->shows, ElementsAre());
}

// The server's figures are held to 2^53 as they are read, but settlements add them up for as long as the instance runs.
TEST_F(Dungeon, GuardsAddedUpFromTheEndsOfTheRangeHoldAtItsEnds) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    // A sum past either end stays at that end instead of wrapping round. Adding the two ends
    // together does not overflow and must come out exactly, as -1.
    for (const auto& [number, more, sum] : std::vector<std::array<std::int64_t, 3>>{
             {500, 120, 620}, {500, -620, -120}, {most, 1, most}, {least, -1, least}, {most, least, -1}}) {
        EXPECT_EQ(addGuards(number, more), sum) << number << " + " << more;
    }
    const auto march = getDungeonFightRecordById("army");
    // Each return adds 2^53, as the huge figure is cut to that on reading, and 1024 of them reach
    // the top of the range, so 2000 go well past it. The same march is handed in each time,
    // although the first return takes it off the list.
    for (int i = 0; i < 2000; ++i) {
        handleAfterDungeonReturn(fromJson<dungeonData::AttackReturn>(R"({"ReturnArmy": {"3": 1e300}})"), march);
    }
    EXPECT_EQ(getDungeonDiscipleInfo(3)->Count, most);
    updateDiscipleTotal();
    EXPECT_EQ(getDungeonDiscipleInfo(3)->Total, most);
}

// Each march of an instance gets a line on the map and the own ones a row of the list, however many the reply lists.
TEST_F(Dungeon, AnInstanceHoldsEveryEntryOfEachList) {
    std::string marches;
    // The comma goes before each entry but the first, which keeps the joined text valid JSON.
    for (int i = 0; i < 150; ++i)
        marches += fmt::format(R"({}{{"Id": "m{}", "ET": "2024-03-10 12:30:00"}})", i ? "," : "", i);
    initDungeonRuntime(fromJson<DungeonReply>(fmt::format(R"({{"FightRecordList": [{0}], "SpyRecordList": [{0}],
        "DungeonEnemyFightRecord": [{0}], "DungeonFriendFightRecord": [{{"Id": "f"}}]}})",
                                                          marches)));
    // The spy marches follow the own armies in the one list.
    EXPECT_EQ(getDungeonFightRecord().size(), 300u);
    // Places 0 to 149 are the armies, so the last of them stands just before the first spy.
    EXPECT_EQ(getDungeonFightRecord().at(149)->Id, "m149");
    EXPECT_EQ(getDungeonEnemyFightRecord().size(), 150u);
    EXPECT_EQ(getDungeonFriendFightRecord().size(), 1u);

    std::string troops;
    for (int i = 1; i <= 150; ++i) troops += fmt::format(R"({}"{}": 10)", i > 1 ? "," : "", i);
    saveSelfDungeonData(fromJson<DungeonNpc>(fmt::format(R"({{"DiscipleData": {{{}}}}})", troops)));
    EXPECT_EQ(getSelfDiscipleData().size(), 150u);
}

// The information box draws a line for each condition of the progress, however many the reply names.
TEST_F(Dungeon, WinConditionsAndProgressKeepEveryCondition) {
    // The conditions are named in another order here than in the expected list, and the comparison
    // must hold all the same.
    const auto goal = fromJson<DungeonReply>(
        R"({"WinCdt": {"Condition": {"KillArmyNum": 600, "Durability": 5, "DefendCount": 3, "RestDiscipleNum": 100}}})");
    EXPECT_EQ(
        goal.WinCdt.Condition,
        (DungeonConditions{{"DefendCount", 3}, {"Durability", 5}, {"KillArmyNum", 600}, {"RestDiscipleNum", 100}}));
    std::string many;
    for (int i = 0; i < 12; ++i) many += fmt::format(R"({}"c{}": {})", i ? "," : "", i, i);
    EXPECT_EQ(
        fromJson<DungeonReply>(fmt::format(R"({{"WinCdt": {{"Condition": {{{}}}}}}})", many)).WinCdt.Condition.size(),
        12u);
    EXPECT_EQ(
        fromJson<dungeonData::ProgressReply>(fmt::format(R"({{"Type": 1, "Progress": {{{}}}}})", many)).Progress.size(),
        12u);
    EXPECT_EQ(fromJson<dungeonData::ProgressReply>(R"({"Progress": {"KillArmyNum": 12}})").Progress.at("KillArmyNum"),
              12);
}

// Which reports a page holds is the server's: the tab draws every one that comes back.
TEST_F(Dungeon, AReportPageHoldsWhatTheServerSends) {
    std::string reports;
    for (int i = 0; i < 12; ++i) reports += fmt::format(R"({}{{"Id": "r{}"}})", i ? "," : "", i);
    std::size_t fights = 0;
    // Ten are asked for and twelve come back; the number asked for must not cut the page.
    dungeonData::request_11331({.NeedShowNum = 10}, [&](const auto& page) { fights = page.ReportList.size(); });
    answer(R"({"actionId": 11331, "NeedShowNum": 10})", fmt::format(R"({{"Stat": 0, "ReportList": [{}]}})", reports));
    EXPECT_EQ(fights, 12u);
}

// The next page is asked from the last report in the form its id came: a number as a number, a text as a text.
TEST_F(Dungeon, AReportIdGoesBackInTheFormItCame) {
    // Each id is a piece of JSON, quotes included, so it can be set unchanged both into the reply
    // and into the request expected afterwards. That way the number 7 and the text "7" stay apart.
    for (const std::string id : {"7", R"("7")", R"("r7")"}) {
        const auto list = fmt::format(R"({{"ReportList": [{{"Id": 1}}, {{"Id": {}}}]}})", id);
        const auto fights = fromJson<dungeonData::FightReportPage>(list);
        // The list's last report is the one the next page starts from; the one before it has id 1
        // and would show up at once if the wrong end were used.
        dungeonData::request_11331({.NeedShowNum = 10, .LastReportId = fights.ReportList.back().Id}, {});
        answer(fmt::format(R"({{"actionId": 11331, "LastReportId": {}}})", id));
        const auto spies = fromJson<dungeonData::SpyReportPage>(list);
        dungeonData::request_11332({.NeedShowNum = 10, .LastReportId = spies.ReportList.back().Id}, {});
        answer(fmt::format(R"({{"actionId": 11332, "LastReportId": {}}})", id));
    }
    // 7 and "7" name one report.
    EXPECT_FALSE(insertNewDungeonSpyReport({.Id = Value(7)}, true));
    EXPECT_TRUE(insertNewDungeonSpyReport({.Id = "7"}, true));
}

TEST_F(Dungeon, ADungeonIdGoesBackInTheFormItCame) {
    load(runtime::data::DungeonList, R"([{"CfgId": 1, "DungeonId": 41}])");
    enterDungeon(getDungeonList()[0]->DungeonId);
    answer(R"({"actionId": 11302, "DungeonId": 41})", R"({"Stat": 1, "Info": "不行"})");

    initDungeonRuntime(fromJson<DungeonReply>(R"({"DungeonId": 52})"));
    askDungeonProgress({});
    answer(R"({"actionId": 11303, "DungeonId": 52})");
    // The list holds the number 41 and the end names the text "41". The pass must still find and
    // remove the entry, even though the running instance is 52.
    finishDungeon({.DungeonId = "41", .IsPass = 1});
    EXPECT_TRUE(getDungeonList().empty()) << "41 and \"41\" name one instance";
}

TEST_F(Dungeon, OnlyANewReportGoesFirstAndCountsAsUnread) {
    // An older report fetched without the flag is stored but not counted as unread, and announcing
    // it again as new does not change that.
    EXPECT_FALSE(insertNewDungeonSpyReport({.Id = "old"}));
    EXPECT_TRUE(insertNewDungeonSpyReport({.Id = "old"}, true));
    EXPECT_EQ(getReportHaveUnread(), 0);

    const auto spy = getDungeonFightRecordById("spy");
    // This reply has no end time, yet the turn back still starts at the spy's old end, and the
    // report still gets its tile.
    handleAfterDungeonSpyArrive(fromJson<dungeonData::SpyArrival>(R"({"SpyShortReport": {"Id": "new"}})"), spy);
    EXPECT_EQ(spy->StartTime, "2024-03-10 11:00:00");
    EXPECT_EQ(getDungeonSpyReportList().at(0)->TargetY, 6);
    EXPECT_EQ(getReportHaveUnread(), 1);
}

// A refusal is shown, and frees the lock as well: otherwise the march list would stand still for good.
TEST_F(Dungeon, EachSettlementReadsItsStatusesItsOwnWayAndAlwaysReleases) {
    std::string steps;
    // Both callbacks write to one text, so their order is checked too: the change has to be
    // applied before the lock is freed.
    const auto apply = [&](const Reply&) { steps += "apply "; };
    const auto release = [&] { steps += "release"; };
    // One status means different things to different actions. Status 1 still applies for 11315,
    // where it is a lost attack, but for 11314 and 11317 it only releases; status 2 applies for
    // 11317, is passed over in silence for 11315 and shows a prompt for 11314.
    const std::tuple<int, int, std::string, std::size_t> cases[] = {
        {11314, 0, "apply release", 0}, {11314, 1, "release", 0}, {11314, 2, "release", 1},
        {11315, 1, "apply release", 0}, {11315, 2, "release", 0}, {11316, 1, "release", 0},
        {11317, 2, "apply release", 0}, {11317, 1, "release", 0}, {11317, 3, "release", 1},
    };
    for (const auto& [action, stat, expected, promptCount] : cases) {
        steps.clear();
        prompts.clear();
        if (action == 11314) dungeonData::request_11314("m", apply, release);
        if (action == 11315) dungeonData::request_11315("m", apply, release);
        if (action == 11316) dungeonData::request_11316("m", apply, release);
        if (action == 11317) dungeonData::request_11317("m", apply, release);
        answer(fmt::format(R"({{"actionId": {}}})", action), fmt::format(R"({{"Stat": {}, "Info": "不行"}})", stat));
        EXPECT_EQ(steps, expected) << action << " " << stat;
        EXPECT_EQ(prompts.size(), promptCount) << action << " " << stat;
    }
}

// The settlements run by the clock and the boss's rankings every ten seconds: neither may cover the screen.
TEST_F(Dungeon, SettlementsAndRankPollsGoWithoutTheLoadingView) {
    int masks = 0;
    // Only showing the view is counted. The hiding that may follow is not, so one covered request
    // gives exactly 1.
    hooks.setLoadingView = [&](bool shown) { masks += shown ? 1 : 0; };
    // The last two requests do raise the view, which shows that the hook is reached and that the
    // zeros above mean something.
    const std::tuple<std::function<void()>, const char*, int> cases[] = {
        {[] { dungeonData::request_11314("s", {}, {}); }, R"({"actionId": 11314, "SpyRecordId": "s"})", 0},
        {[] { dungeonData::request_11315("f", {}, {}); }, R"({"actionId": 11315, "FightId": "f"})", 0},
        {[] { dungeonData::request_11316("s", {}, {}); }, R"({"actionId": 11316, "SpyRecordId": "s"})", 0},
        {[] { dungeonData::request_11317("f", {}, {}); }, R"({"actionId": 11317, "FightId": "f"})", 0},
        {[] { actions::worldBoss::askRanks("b"); }, R"({"actionId": 12507, "BossId": "b"})", 0},
        {[] { dungeonData::request_11303("d1", {}); }, R"({"actionId": 11303, "DungeonId": "d1"})", 1},
        {[] { dungeonData::spy("n", {}); }, R"({"actionId": 11311, "NpcId": "n"})", 1},
    };
    for (const auto& [ask, expected, maskCount] : cases) {
        masks = 0;
        ask();
        answer(expected, R"({"Stat": 1, "Info": "不行"})");
        EXPECT_EQ(masks, maskCount) << expected;
    }
}

TEST_F(Dungeon, AMarchIsSettledByTheActionOfItsStatus) {
    int releases = 0;
    const auto march = getDungeonFightRecordById("army");
    // An army on its way home is settled by 11317, which brings its 200 guards back to the 500
    // already there.
    march->Status = enums::fightStatus::DUNGEON_RECALL_RETURN;
    settleMarch(march, [&] { ++releases; });
    answer(R"({"actionId": 11317, "FightId": "army"})", R"({"Stat": 0, "ReturnArmy": {"3": 200}})");
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(getDungeonDiscipleInfo(3)->Count, 700);

    // A status that has nothing to settle frees the lock at once, and asks nothing.
    const auto spy = getDungeonFightRecordById("spy");
    spy->Status = enums::fightStatus::GO_SPY;
    settleMarch(spy, [&] { ++releases; });
    EXPECT_EQ(releases, 2);
}

// Ten fetched of eleven, and one fresh: the total must grow too, or the oldest could no longer be fetched.
TEST_F(Dungeon, AFreshReportRaisesTheTotal) {
    setFightReportNum(11);
    // Paged reports come without the flag and leave the total alone, as the server's 11 already
    // includes them.
    for (int id = 1; id <= 10; ++id) insertNewDungeonFightReport({.Id = std::to_string(id)});
    insertNewDungeonFightReport({.Id = "fresh"}, true);
    EXPECT_EQ(getFightReportNum(), 12);
    // The same report announced twice must count once, or the total would promise a report that
    // does not exist.
    insertNewDungeonFightReport({.Id = "fresh"}, true);
    EXPECT_EQ(getFightReportNum(), 12);
    insertNewDungeonSpyReport({.Id = "paged"});
    EXPECT_EQ(getSpyReportNum(), 0);
}

// Passed or failed, the end in the scene marks every enemy stronghold; only a pass removes the dungeon.
TEST_F(Dungeon, TheEndInTheSceneMarksTheEnemyAndOnlyAPassRemovesTheDungeon) {
    const auto map = showMap();
    // The dungeon named here is not the running one, so its success is announced, but the running
    // instance goes on and its map gets no marks.
    finishDungeon({.DungeonId = "d2", .IsPass = 1, .Name = "黑风寨"});
    EXPECT_THAT(shown(), Contains("黑风寨挑战成功"));
    EXPECT_FALSE(checkDungeonIsFinish());
    EXPECT_THAT(map->shows, ElementsAre());

    finishDungeon({.DungeonId = "d1", .IsPass = 0});
    EXPECT_TRUE(checkDungeonIsFinish());
    ASSERT_EQ(getDungeonList().size(), 1U);
    // After a failure the entry stays in the list and only its instance id is cleared.
    EXPECT_TRUE(getDungeonList()[0]->DungeonId.empty());
    EXPECT_THAT(map->shows, ElementsAre("lost", "dead"));
    map->shows.clear();
    // The id has to be put back by hand, as the failure cleared it and the pass could no longer
    // find its entry.
    getDungeonList()[0]->DungeonId = "d1";
    finishDungeon({.DungeonId = "d1", .IsPass = 1});
    EXPECT_THAT(map->shows, ElementsAre("won", "dead"));
    EXPECT_TRUE(getDungeonList().empty());
}

// An attack on its way sets its target burning once fewer than four seconds are left; a spy never does.
TEST_F(Dungeon, AnAttackSetsItsTargetBurningInItsLastSeconds) {
    const auto map = showMap();
    // The clock stands at 12:00:00, so the end times are 5, 4, 3 and 0 seconds away. Exactly four
    // is still too early, and none left still burns.
    const struct {
        int status;
        const char* end;
        bool burns;
    } cases[] = {{21, "2024-03-10 12:00:05", false},
                 {21, "2024-03-10 12:00:04", false},
                 {21, "2024-03-10 12:00:03", true},
                 {21, "2024-03-10 12:00:00", true},
                 {24, "2024-03-10 12:00:01", false}};
    for (const auto& [status, end, burns] : cases) {
        SCOPED_TRACE(end);
        // The instance is started afresh for each case, with a single march, so any fire noted
        // comes from that march alone.
        initDungeonRuntime(fromJson<DungeonReply>(fmt::format(
            R"({{"DungeonId": "d1", "FightRecordList": [{{"Id": "army", "TargetX": 5, "TargetY": 6, "Status": {},
                "StartTime": "2024-03-10 11:59:00", "EndTime": "{}"}}]}})",
            status, end)));
        map->fires.clear();
        const auto hud = display::newGroup(map);
        // Building the item is enough for the check; no tick has to pass first.
        dungeonUi::newDungeonItem(hud);
        EXPECT_EQ(map->fires.size(), burns ? 1U : 0U);
        if (burns) {
            EXPECT_EQ(map->fires.front(), std::pair(5, 6));
        }
        // Removed before the next round, so that an earlier item cannot light a fire for a later
        // case.
        hud->removeSelf();
    }
}

// The own stronghold's troops of one unlock level stand on one card, 115 apart in their order; a troop with no guard
// left shows neither count and lies under the fallen mark.
TEST_F(Dungeon, TroopsOfALevelStandSideBySideOnOneCard) {
    // Troops 1 and 2 still have guards and troop 3 has none, so the card shows two totals and one
    // mark, in that order from left to right.
    const auto reply = fromJson<DungeonReply>(
        R"({"DungeonId": "d1", "SelfNpcData": {"DiscipleData": {"1": 100, "2": 50, "3": 0}, "Leadership": 4}})");
    initDungeonRuntime(reply);
    saveSelfDungeonData(reply.SelfNpcData);
    dungeonUi::groupDetailInfoDialog();
    // A few short frames let the dialog be laid out before places are read from it.
    for (int frame = 0; frame < 5; ++frame) engine::step(2ms);
    std::map<std::string, Point> places;
    std::vector<Point> fallen;
    for (const auto& item : inspect::visibleItems()) {
        // Names are the shown texts. A text that appears twice keeps only its last place, which is
        // why the three troops have different numbers.
        places[item.name] = item.bounds.center();
        if (item.name.ends_with("zhenwang")) fallen.push_back(item.bounds.center());
    }
    ASSERT_TRUE(places.contains("总: 100") && places.contains("总: 50"));
    EXPECT_NEAR(places["总: 50"].x - places["总: 100"].x, 115, 0.5);
    EXPECT_NEAR(places["总: 50"].y, places["总: 100"].y, 0.5);
    EXPECT_FALSE(places.contains("总: 0"));
    ASSERT_EQ(fallen.size(), 1U);
    // The mark keeps the third troop's place, one step of 115 beyond the second, so an emptied
    // troop does not let the others close up.
    EXPECT_NEAR(fallen.front().x - places["总: 50"].x, 115, 0.5);
}

}  // namespace

namespace {

// A spy takes its base time and its time per tile of the straight way from the own stronghold, rounded up to whole
// seconds.
TEST_F(Dungeon, ASpysTimeIsItsBaseAndItsWayInTilesRoundedUp) {
    Value settings;
    // Starts from the shipped table and changes only two entries, since replaceTable() puts in a
    // whole table and the other settings would otherwise be lost.
    if (const auto shipped = getSettingMod::getTable("ConfigEnvSet")) settings = *shipped;
    settings["DungeonSpyMoveTimeBaseNpc"] = 10;
    settings["DungeonSpyMoveUnitTimeNpc"] = 2.5;
    getSettingMod::replaceTable("ConfigEnvSet", settings);
    // The own stronghold's tile is where the way is measured from. To 11, 13 it is 3 across and 4
    // down, so 5 tiles: 10 + 5 * 2.5 = 22.5, which becomes 23. The stronghold's own tile costs the
    // base alone.
    saveSelfDungeonData(fromJson<DungeonNpc>(R"({"Id": "own", "X": 8, "Y": 9})"));
    const struct {
        int x, y;
        std::int64_t seconds;
    } cases[]{{11, 13, 23}, {12, 10, 21}, {8, 9, 10}, {9, 9, 13}};  // 22.5, 20.31, 10 and 12.5 seconds
    for (const auto& target : cases) {
        EXPECT_EQ(getDungeonSpyTime(target.x, target.y), target.seconds) << target.x << "," << target.y;
    }
}

}  // namespace
