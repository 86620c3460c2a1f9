/*
 * Plays the scripted opening dungeon from entry to exit and checks the tables that drive it. The
 * fixture swaps the functions in localDungeonView for recorders, so a test reads the dialog as
 * text and counts calls instead of looking at the screen. Control runs from enterLocalDungeon,
 * which makes the script's rows available and shows the opening row, through tapSpeechBox, which
 * moves the dialog on, to engine::step, which lets delays pass. Script, hooks and role data are
 * global, so a test has to enter the dungeon before it reads rows, and cleanCfg drops them again.
 */
#include <numeric>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/dungeonPoints.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/dungeon/model/localDungeonView.h"
#include "game/world/model/mapDataMod.h"
#include "platform/timer.h"
#include "tests/support/requestTest.h"

namespace {

using namespace localDungeonMod;

// Fixture whose recorders outlive single calls but not the test: the hooks it installs capture the
// fixture itself, so they have to be replaced again before it is destroyed.
class Prologue : public RequestTest {
protected:
    // The base class is set up first and the view hooks are assigned after it, so the recorders
    // are what the script calls from the first row on. Hooks that a test doesn't look at become
    // empty functions, which keeps them callable.
    void SetUp() override {
        RequestTest::SetUp();
        localDungeonView::showMask = [this] { ++masks; };
        localDungeonView::removeMask = [] {};
        localDungeonView::showDialogRow = [this](DialogRow row) { lines.push_back(row.Content); };
        localDungeonView::removeSpeechBox = [] {};
        localDungeonView::forgetPortraits = [] {};
        localDungeonView::setIsShowTaskPanel = [](bool) {};
    }

    // Runs in the reverse order of SetUp. The script is dropped while the recorders are still in
    // place, then wireAll assigns the view's own functions, so no hook that captured this fixture
    // is left for the next test.
    void TearDown() override {
        cleanCfg();
        hookWiring::wireAll();
        RequestTest::TearDown();
    }

    // Number of calls to showMask since SetUp.
    int masks = 0;
    // Text of the rows shown so far, oldest first, so back() is the row now on screen. Calling
    // back() needs at least one row, which is why tests enter the dungeon before they use it.
    std::vector<std::string> lines;
};

// A server's instance may carry the field that starts the script: without the tables it must lay no mask.
TEST_F(Prologue, NothingStartsWhileTheScriptIsNotLoaded) {
    // Called without enterLocalDungeon before it, so there are no rows to look up.
    afterDataInit(1);
    EXPECT_EQ(masks, 0);
    EXPECT_TRUE(lines.empty());
    bool answered = false;
    // The answer callback must stay uncalled too: a march has no response row to be answered from.
    localDungeonMarch(1, [&](const auto&) { answered = true; });
    EXPECT_FALSE(answered);
}

// A dungeon without an opening dialog is entered at once with its own base row; the tables hold none but the first.
TEST_F(Prologue, ADungeonWithoutAnOpeningDialogIsEnteredByItsOwnRow) {
    std::vector<std::string> scenes;
    show::changeMap = [&](std::string scene, std::any) { scenes.push_back(scene); };
    // Id 2 has no row in the tables, so neither the map hook nor the dialog hook may be reached.
    enterLocalDungeon(2);
    EXPECT_TRUE(scenes.empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(Prologue, OpensWithItsDialogAndLeavesOnlyTheSpeechBoxToTouch) {
    // Row 1 of the pre-enter table names dialog row 0, which is shown without a tap.
    enterLocalDungeon(1);
    EXPECT_TRUE(checkDungeonIsDoing());
    EXPECT_EQ(masks, 1);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], "山道上怎么这般多的喽啰？看来锦胜城出事了。");
    tapSpeechBox();
    tapSpeechBox();
    EXPECT_NE(lines.back().find("少侠留步"), std::string::npos);
    // One entry and two taps give rows 0, 1 and 2. Rows 0 and 1 carry the same text, so comparing
    // texts wouldn't show that the first tap moved on; the count does.
    EXPECT_EQ(lines.size(), 3U);
    // Proves that the getters find their rows while the script is loaded, so that the empty
    // results after cleanCfg mean something.
    EXPECT_TRUE(getDialogCfg(0) && getBaseDungeonCfg(1) && getOtherFightRecordCfg(84));
    cleanCfg();
    EXPECT_FALSE(checkDungeonIsDoing());
    EXPECT_FALSE(getBaseDungeonCfg(1) || getPreEnterCfg(1) || getAfterExitCfg(1) || getExtraCfg(1) ||
                 getOtherFightRecordCfg(1) || getMarchResponseCfg(1) || getAtkResponseCfg(1) || getOtherArriveCfg(1) ||
                 getDialogCfg(0));
    EXPECT_TRUE(getFinishItemList().empty());
}

// Row 8 flings the map 600 ms after it is tapped and rests 600 ms more: the next row comes at once, and the speech
// box ignores taps until both delays are over.
TEST_F(Prologue, AFlingingRowAdvancesAtOnceAndHoldsTapsForItsTwoDelays) {
    // One frame is 50 ms here, so 20 frames make a second.
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame) engine::step(50ms);
    };
    const auto shows = [this](const char* piece) { return lines.back().find(piece) != std::string::npos; };
    enterLocalDungeon(1);
    // Brings up row 8, the one that the extra table names for this dungeon, in place of the
    // opening dialog.
    afterDataInit(1);
    ASSERT_TRUE(shows("群匪正从四面八方扑向锦胜城"));
    tapSpeechBox();
    EXPECT_TRUE(shows("黑风寨总部就在西北山头"));
    // 23 frames are 1150 ms, just short of the 600 + 600 ms of the two delays, so the tap that
    // follows must change nothing.
    frames(23);
    tapSpeechBox();
    EXPECT_TRUE(shows("黑风寨总部就在西北山头"));
    // Two more frames bring the total to 1250 ms, past the 1200 ms, and the same tap now works.
    frames(2);
    tapSpeechBox();
    EXPECT_TRUE(shows("我派出探子"));
}

// The spies' last march brings row 17 a second after it arrives, and the row leaves with 60 s to count: 60 down to 0 a
// second apart, the box closed a second after 0, then the awards; once they are shown the task bar comes back, the
// home city opens and the exit's dialog follows.
TEST_F(Prologue, TheExitCountsDownEverySecondAndShowsTheAwardsBeforeTheCity) {
    std::vector<int> seconds;
    int closings = 0;
    std::vector<bool> taskBar;
    std::vector<std::pair<int, std::int64_t>> awards;
    // Keeps the continuation handed to showAwards. The test calls it itself to play the end of the
    // awards, which lets it check the state before and after that moment separately.
    std::function<void()> awardsShown;
    std::vector<std::string> scenes;
    // These hooks replace the fixture's or add to them, and capture locals by reference; they are
    // set before the dungeon is entered so that no early call is missed.
    localDungeonView::showCountdown = [&](int left) { seconds.push_back(left); };
    localDungeonView::removeCountdown = [&] { ++closings; };
    localDungeonView::setIsShowTaskPanel = [&](bool isShown) { taskBar.push_back(isShown); };
    localDungeonView::showAwards = [&](Awards shown, std::function<void()> done) {
        for (const auto& award : shown) awards.emplace_back(static_cast<int>(award.Type), award.Count);
        awardsShown = std::move(done);
    };
    show::changeMap = [&](std::string scene, std::any) { scenes.push_back(scene); };
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame) engine::step(50ms);
    };

    enterLocalDungeon(1);
    afterDataInit(1);
    auto spy = makeRow<DungeonNpcMarch>({});
    spy->Id = "otherFight83";
    // The arrival is looked up by this number: arrival row 84 carries dialog row 17. The Id
    // couldn't decide it, since march rows 83 and 84 both have "otherFight83".
    spy->ResponseId = 84;
    handleAfterLocalDungeonFriendArrive(spy);
    // 19 frames are 950 ms, so the row must not be there yet; the next frame completes the second.
    frames(19);
    EXPECT_EQ(lines.back().find("探子回报"), std::string::npos);
    frames(1);
    ASSERT_NE(lines.back().find("探子回报"), std::string::npos);
    tapSpeechBox();
    std::vector<int> expected{60};
    // The first number appears with the tap itself, before any time passes.
    EXPECT_EQ(seconds, expected);
    // Steps one second at a time and compares the whole list, so a number that is skipped,
    // repeated or early fails at the second where it happens.
    for (int left = 59; left >= 0; --left) {
        frames(20);
        expected.push_back(left);
        EXPECT_EQ(seconds, expected);
    }
    // Showing 0 doesn't close the box: that takes one more second, and the awards wait for it.
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(awards.empty());
    frames(20);
    // The list still ends with 0, so the closing second adds no -1.
    EXPECT_EQ(seconds, expected);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(awards, (std::vector<std::pair<int, std::int64_t>>{{203, 50000}, {204, 50000}}));
    EXPECT_EQ(taskBar, std::vector{false});
    ASSERT_TRUE(awardsShown);
    awardsShown();
    // Just two calls so far: the bar was hidden once and comes back only when the awards'
    // continuation runs.
    EXPECT_EQ(taskBar, (std::vector{false, true}));
    EXPECT_EQ(scenes, std::vector<std::string>{mapScenes::home});
    // Allows 40 frames, two seconds, for the dialog that the after-exit table starts at row 20.
    frames(40);
    EXPECT_NE(lines.back().find("守军杀出来了"), std::string::npos);
    // The hook above writes to a local of this test, while TearDown runs cleanCfg after that local
    // is gone. An empty function makes a late call harmless.
    localDungeonView::removeCountdown = [] {};
}

// A name that looks like the placeholder is shown as it stands, and the dialog goes on.
TEST_F(Prologue, TheLinesNameTheRoleAsItIsNamed) {
    // A name holding the placeholder would be replaced again, or without end, if the result were
    // searched anew. The empty and the one-character name cover the short end.
    for (const std::string name : {"{role_name}", "{role_name}{role_name}", "", "月"}) {
        // Has to be set before the entry, since the row that uses it is built while the dialog
        // runs.
        runtime::data::Role.NickName = name;
        // The recorder lives as long as the fixture, so without this the count of three would hold
        // for the first name only.
        lines.clear();
        enterLocalDungeon(1);
        tapSpeechBox();
        tapSpeechBox();
        ASSERT_EQ(lines.size(), 3U) << name;
        EXPECT_EQ(lines.back(), name + "少侠留步！黑风寨纠集群匪围了锦胜城，城中守军快撑不住了！");
        // Ends the run so that the next name enters from row 0 again.
        cleanCfg();
    }
}

// Up to three marches may be out at once, and the list tells its rows apart by their ids.
TEST_F(Prologue, EachMarchOnAStrongholdHasItsOwnId) {
    enterLocalDungeon(1);
    std::vector<std::string> ids;
    for (int march = 0; march < 3; ++march) {
        // The callback is answered within the call: no frame is stepped, yet the three ids are
        // there right after the loop.
        localDungeonMarch(1, [&](const dungeonData::AttackReply& reply) {
            ids.push_back(reply.FightId.text());
            EXPECT_EQ(reply.ResponseId, 1);
            // The 15 seconds come from row 1 of the march response table, and ResponseId 1 points
            // to the attack response used when the march arrives.
            EXPECT_EQ(reply.EndTime, common::secToDate(serverClock::now() + 15));
        });
    }
    // An assertion rather than an expectation, because the lines below index into the list.
    ASSERT_EQ(ids.size(), 3U);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
}

// Follows a march to its end: the attack response row picked by ResponseId gives the way back its
// length and decides whether the target loses its garrison.
TEST_F(Prologue, TheHeadquartersFallsAndTheWholeArmyWalksBack) {
    enterLocalDungeon(1);
    // Read after the entry, as the base row exists once the script is loaded. The runtime and the
    // map data are then both filled from this one row, so they agree on the points.
    const auto reply = getScript().dungeonBaseCfg.at(1);
    dungeonMod::initDungeonRuntime(reply);
    mapDataMod::initDungeonMapData();
    mapDataMod::saveDungeonMapData(reply);
    auto march = makeRow<DungeonMarch>({});
    march->Id = "m";
    // Point (6, 6) is the headquarters, enemy point "16" of the base row.
    march->TargetX = 6;
    march->TargetY = 6;
    // Response row 2 has 20 seconds for the return and IsTargetLost set; row 1, used for the
    // outposts, takes 15 seconds and leaves the target standing.
    march->ResponseId = 2;
    // Ends now, so the march counts as having just arrived.
    march->EndTime = serverClock::nowText();
    march->ArmyTypeList = {1, 0, 0, 0, 0, 0};
    march->ArmyNumList = {10, 0, 0, 0, 0, 0};
    int releases = 0;
    handleAfterLocalDungeonFight(march, [&] { ++releases; });
    // The release callback has to run exactly once, neither skipped nor repeated.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(march->Status, enums::fightStatus::DUNGEON_RETURN);
    EXPECT_EQ(march->EndTime, common::secToDate(serverClock::now() + 20));
    EXPECT_EQ(mapDataMod::getPoint(6, 6)->discipleNum, 0);
    // The neighbouring outpost keeps its garrison of 1: losing a target empties that point and not
    // those around it.
    EXPECT_EQ(mapDataMod::getPoint(7, 7)->discipleNum, 1);
    dungeonMod::cleanDungeonRuntime();
}

// The rows that the prologue ships with, as they are written down for it; the rows that complete the run are ours.
TEST_F(Prologue, TheScriptShipsItsRows) {
    using enum enums::fightStatus;
    enterLocalDungeon(1);
    const PrologueScript& script = getScript();
    const DungeonReply& base = script.dungeonBaseCfg.at(1);
    EXPECT_EQ(base.DungeonId, "1");
    EXPECT_EQ(base.MapStyle, 5);
    EXPECT_EQ(std::tie(base.SelfFlagId, base.EmemyFlagId, base.OutArmyNum), (std::tuple(5, 7, 3)));
    EXPECT_EQ(
        std::tuple(base.FriendArmyTotalNum, base.FriendArmyRestNum, base.EnemyArmyTotalNum, base.EnemyArmyRestNum),
        std::tuple(1000, std::optional<std::int64_t>(10), 200, std::optional<std::int64_t>(10)));
    EXPECT_EQ(base.DungeonStartTime, "2015-12-11 10:44:59");
    EXPECT_EQ(base.DungeonEndTime, "");
    EXPECT_EQ(base.WinCdt.Condition, (DungeonConditions{{"KillArmyNum", 9000}}));
    EXPECT_EQ(base.HaveUnread, 0);
    EXPECT_TRUE(base.FightRecordList.empty() && base.SpyRecordList.empty());
    EXPECT_TRUE(base.IsLocal);
    EXPECT_EQ(base.ExtraCfgId, 1);
    const DungeonNpc& own = base.SelfNpcData;
    EXPECT_EQ(std::tie(own.Id, own.X, own.Y, own.Level, own.ImageType, own.ImageId), (std::tuple("1", 7, 9, 1, 1, 12)));
    using Troops = std::map<int, std::int64_t>;
    EXPECT_EQ(static_cast<const Troops&>(own.DiscipleData), (Troops{{1, 10}}));
    EXPECT_EQ(std::tie(own.Leadership, own.DeadArmyNum, own.FireEndTime), (std::tuple(1, 1, "2016-12-11 10:44:59")));

    using Point = std::tuple<std::string, int, int, std::string, int, int, int>;
    // Reduces a list to tuples that can be compared in one go, in list order. For friends the last
    // slot is filled with 0 instead of being read, so their MarchResponseId isn't checked. The
    // checks inside are EXPECT, since ASSERT can't be used in a function that returns a value.
    const auto points = [](const std::vector<DungeonNpc>& list, bool isEnemy) {
        std::vector<Point> shown;
        for (const auto& point : list) {
            EXPECT_EQ(point.ImageType, 1);
            EXPECT_EQ(point.DiscipleNum, 1);
            if (isEnemy) {
                EXPECT_EQ(point.FireEndTime, "1988-12-11 10:44:59");
            }
            shown.emplace_back(point.Id.text(), point.X, point.Y, point.Name, point.Level, point.ImageId,
                               isEnemy ? point.MarchResponseId : 0);
        }
        return shown;
    };
    const std::string outpost = "黑风寨据点";
    // The last number links a point to its march response: 1 for the eight outposts, 2 for the
    // headquarters.
    EXPECT_EQ(points(base.NpcData, true), (std::vector<Point>{{"3", 5, 6, outpost, 1, 102, 1},
                                                              {"4", 6, 7, outpost, 1, 102, 1},
                                                              {"5", 7, 7, outpost, 1, 102, 1},
                                                              {"6", 7, 6, outpost, 1, 102, 1},
                                                              {"7", 14, 8, "狮虎寨据点", 1, 102, 1},
                                                              {"9", 15, 13, "兽王寨据点", 1, 102, 1},
                                                              {"13", 7, 13, "阴风寨据点", 1, 102, 1},
                                                              {"14", 9, 14, "狮虎寨据点", 1, 102, 1},
                                                              {"16", 6, 6, "黑风寨总部", 20, 101, 2}}));
    // Ids repeat among friends: the city and its three posts share "4" and the fourteen clans
    // share "5", so position is what tells them apart.
    std::vector<Point> friends{{"4", 10, 11, "锦胜城", 30, 20, 0}};
    for (const auto& [x, y] : {std::pair{9, 11}, {11, 11}, {10, 12}})
        friends.emplace_back("4", x, y, "锦胜守军据点", 1, 100, 0);
    const std::tuple<int, int, std::string> clans[] = {
        {2, 5, "血沙谷分舵"}, {5, 3, "飞鹰堂分舵"}, {2, 3, "白虎门分舵"}, {4, 9, "游龙帮分舵"}, {6, 15, "七星坛分舵"},
        {11, 8, "锦绣山庄"},  {8, 16, "木蛟派"},    {9, 4, "圣甲派"},     {11, 17, "弈圣派"},   {17, 7, "断剑派"},
        {18, 13, "云秀山庄"}, {19, 16, "胭脂山庄"}, {12, 2, "皇极山庄"},  {16, 3, "天厨山庄"}};
    for (const auto& [x, y, name] : clans) friends.emplace_back("5", x, y, name, 1, 11, 0);
    EXPECT_EQ(points(base.FriendNpcData, false), friends);
    // The first four entries are the city and its posts; they have a later FireEndTime than the
    // clans after them.
    for (std::size_t index = 0; index < base.FriendNpcData.size(); ++index) {
        EXPECT_EQ(base.FriendNpcData[index].FireEndTime, index < 4 ? "2020-12-11 10:44:59" : "1988-12-11 10:44:59");
    }

    // Row, start, target, seconds and arrival row of the attacks.
    const std::array<int, 7> attacks[] = {
        {1, 5, 6, 10, 11, 18, 1},     {2, 6, 6, 10, 11, 18, 2},     {3, 6, 7, 10, 11, 15, 3},
        {4, 7, 6, 11, 11, 18, 4},     {5, 7, 7, 11, 11, 15, 5},     {6, 6, 11, 9, 11, 13, 6},
        {7, 7, 13, 10, 12, 12, 7},    {8, 9, 14, 10, 12, 12, 8},    {9, 15, 16, 10, 11, 16, 9},
        {10, 15, 13, 10, 11, 12, 10}, {11, 14, 10, 11, 11, 14, 11}, {12, 14, 8, 11, 11, 18, 12},
        {13, 2, 3, 5, 6, 10, 13},     {14, 2, 5, 6, 7, 8, 14},      {16, 5, 3, 7, 6, 13, 16},
        {17, 4, 9, 6, 7, 12, 17},     {18, 6, 15, 7, 13, 11, 18},   {19, 8, 16, 9, 14, 13, 19},
        {20, 11, 17, 9, 14, 15, 20},  {21, 19, 16, 7, 7, 18, 21},   {22, 18, 13, 15, 13, 10, 22},
        {23, 17, 7, 14, 8, 11, 23},   {24, 16, 3, 14, 8, 13, 24},   {25, 12, 2, 14, 8, 10, 25},
        {26, 11, 8, 7, 7, 12, 26},    {27, 9, 4, 7, 6, 15, 27},     {28, 7, 9, 6, 6, 8, 28},
        {29, 7, 9, 6, 7, 8, 29},      {30, 7, 9, 7, 7, 8, 30},      {31, 7, 9, 5, 6, 8, 31},
        {32, 7, 9, 7, 6, 8, 32}};
    using March = std::tuple<std::string, int, int, int, int, int, enums::fightStatus, std::optional<int>, bool>;
    // Expected marches keyed by table row, so that the comparison below also fails on a row too
    // many or too few.
    std::map<int, March> marches;
    for (const auto& [row, sx, sy, ex, ey, seconds, arrival] : attacks) {
        // An attack's Id is built from its row number, and its arrival row has the same number:
        // row 7 is "otherFight7" and arrives by row 7.
        marches[row] = {"otherFight" + std::to_string(row), sx, sy, ex, ey, seconds, DUNGEON_MARCH_NPC, arrival, false};
    }
    const std::pair<int, int> spied[] = {{2, 5}, {5, 3},   {2, 3},  {4, 9},   {6, 15},  {11, 8}, {8, 16},
                                         {9, 4}, {11, 17}, {17, 7}, {18, 13}, {19, 16}, {12, 2}, {16, 3}};
    // Rows 70 to 83 send a spy from the player's own point (7, 9) to the fourteen clans in turn:
    // row 70 goes to (2, 5), row 83 to (16, 3). They name no arrival row.
    for (int row = 70; row <= 83; ++row) {
        const auto [ex, ey] = spied[row - 70];
        marches[row] = {"otherFight" + std::to_string(row), 7, 9, ex, ey, 8, DUNGEON_GO_SPY, std::nullopt, true};
    }
    // Row 84 breaks the pattern: it reuses the Id of row 83, goes to the city at (10, 11) and is
    // the one spy march with an arrival row, which leads to the exit.
    marches[84] = {"otherFight83", 7, 9, 10, 11, 6, DUNGEON_GO_SPY, 84, true};
    std::map<int, March> shipped;
    for (const auto& [row, march] : script.otherFightRecordCfg) {
        shipped[row] = {march.Id,     march.SX,         march.SY,     march.EX, march.EY, march.MarchNeedTime,
                        march.Status, march.ResponseId, march.NoTorch};
    }
    EXPECT_EQ(shipped, marches);

    std::vector<int> arrivals;
    for (const auto& [row, arrival] : script.otherArriveCfg) {
        arrivals.push_back(row);
        EXPECT_FALSE(arrival.IsTargetLost) << row;
        EXPECT_FALSE(arrival.SetPhase) << row;
        // An arrival row up to 31 lists its own number, as an enemy march up to row 12 and as a
        // friendly one from row 13: row 5 gives {5} on the enemy side, row 20 gives {20} on the
        // friendly side. Row 84 lists none and carries a dialog instead.
        const std::vector<int> again = row == 84 ? std::vector<int>{} : std::vector{row};
        EXPECT_EQ(arrival.IsTargetOnFire, row != 84) << row;
        EXPECT_EQ(arrival.EnemyFightRecord, row <= 12 ? again : std::vector<int>{}) << row;
        EXPECT_EQ(arrival.FriendFightRecord, row > 12 ? again : std::vector<int>{}) << row;
        EXPECT_EQ(arrival.DialogId, row == 84 ? std::optional(17) : std::nullopt) << row;
    }
    // Builds 1 to 31, takes out 15 and appends 84. The order matches because the table is walked
    // by ascending row.
    std::vector<int> rows(31);
    std::iota(rows.begin(), rows.end(), 1);
    std::erase(rows, 15);
    rows.push_back(84);
    EXPECT_EQ(arrivals, rows);

    // Follows the link from a march response to its attack response and joins both in one tuple;
    // at() throws when either row doesn't exist, which fails the test.
    const auto answer = [&](int row) {
        const auto& march = script.marchResponseCfg.at(row);
        const auto& back = script.atkResponseCfg.at(march.ResponseId);
        return std::tuple(march.FightId, march.MarchNeedTime, march.Status, march.ResponseId, back.MarchNeedTime,
                          back.Status, back.IsTargetLost);
    };
    EXPECT_EQ(answer(1), (std::tuple("localFight1", 15, DUNGEON_MARCH_NPC, 1, 15, DUNGEON_RETURN, false)));
    EXPECT_EQ(answer(2), (std::tuple("localFight2", 20, DUNGEON_MARCH_NPC, 2, 20, DUNGEON_RETURN, true)));
    // Rows 1 and 2 were found in both tables above, so a total of four leaves room for no others.
    EXPECT_EQ(script.marchResponseCfg.size() + script.atkResponseCfg.size(), 4U);

    EXPECT_EQ(script.preEnterCfg.at(1).DialogId, 0);
    EXPECT_EQ(script.afterExitCfg.at(1).DialogId, 20);
    EXPECT_EQ(script.extraCfg.at(1).DialogId, 8);
    // The speakers: the player, the young woman and the bandit chief, each with a portrait and its corner.
    const auto speaker = [&](int row) {
        const DialogRow& line = script.dialogCfg.at(row);
        return std::tuple(line.IsRole, line.ImgId, line.Direction, line.DeltaX, line.DeltaY);
    };
    const auto role = std::tuple(true, 88, "right", 130, -30);
    const auto woman = std::tuple(false, 0, "left", 0, -34);
    const auto chief = std::tuple(false, 27, "left", -73, -34);
    // Rows grouped by who speaks them, so that a portrait and its offsets are written once for
    // several rows.
    const std::pair<std::vector<int>, std::tuple<bool, int, std::string, double, double>> speakers[] = {
        {{0, 1, 4, 22, 26}, role}, {{2, 23}, woman}, {{3, 5, 6, 20, 21}, chief}};
    for (const auto& [lines, who] : speakers) {
        for (const int row : lines) EXPECT_EQ(speaker(row), who) << row;
    }
    const auto next = [&](int row) { return script.dialogCfg.at(row).NextDialog; };
    // The opening dialog runs 0 to 6 and the exit's dialog 20, 21, 22, 23, 26, where the last step
    // jumps.
    for (const auto& [row, following] :
         {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {20, 21}, {21, 22}, {22, 23}, {23, 26}}) {
        EXPECT_EQ(next(row), following) << row;
    }
    // Neither row has a successor, which is how a dialog ends; row 26 also carries DungeonEnd.
    EXPECT_FALSE(next(6) || next(26));
    EXPECT_EQ(script.dialogCfg.at(0).Content, script.dialogCfg.at(1).Content);
    EXPECT_TRUE(script.dialogCfg.at(26).DungeonEnd);

    std::vector<std::tuple<int, int, std::int64_t>> awards;
    for (const auto& award : script.finishItemList) awards.emplace_back(award.Type, award.Id, award.Count);
    EXPECT_EQ(awards, (std::vector<std::tuple<int, int, std::int64_t>>{{203, 0, 50000}, {204, 0, 50000}}));
}

}  // namespace

// A new speaker's portrait pops in from 0.6 of its size over 200 ms, the first one since the script was loaded
// 100 ms late; a row with the same portrait keeps it as it stands.
TEST_F(Prologue, ANewPortraitPopsInAndTheFirstWaitsATenthOfASecond) {
    // Puts the view's own functions back in place of the recorders from SetUp, because this test
    // measures the picture that they draw.
    hookWiring::wireAll();
    // Clears the memory of earlier portraits, so that the first row below counts as the first
    // since loading and gets the 100 ms wait.
    localDungeonView::forgetPortraits();
    // Walks the display tree from the root and returns the scale of the image whose texture path
    // marks it as a portrait, or nothing if there is none. With several, the last one found wins.
    // The walk is a std::function because a lambda can't call itself by name.
    const auto portraitScale = [] {
        std::optional<double> scale;
        std::function<void(const Object&)> walk = [&](const Object& object) {
            if (const auto image = object.as<display::ImageObject>();
                image && image->frame().texture &&
                image->frame().texture->path().find("/npc/npc_") != std::string::npos)
                scale = image->xScale;
            if (const auto group = object.as<display::GroupObject>())
                for (const auto& child : group->children()) walk(child);
        };
        walk(globalGroup());
        return scale;
    };
    const auto row = [](int imgId) { return DialogRow{.Content = "……", .ImgId = imgId, .Direction = "left"}; };
    // Each step shows a row when its speaker differs or when it waits for nothing, then lets `after` pass.
    const struct {
        int imgId;
        // Time adds up over steps with the same speaker: 90 ms and then 310 ms make 400 ms, past
        // the 100 ms wait plus 200 ms of growth, so the scale has reached 1.
        Millis after;
        // Equal bounds demand a settled scale. The wide range at 90 ms catches the portrait on its
        // way and allows it to swing past 1.
        double least, most;
    } steps[] = {
        {27, 0ms, 0.6, 0.6}, {27, 90ms, 0.6, 0.6}, {27, 310ms, 1, 1},  // the first portrait waits 100 ms
        {27, 0ms, 1, 1},                                               // the same speaker again: no pop-in
        {0, 0ms, 0.6, 0.6},  {0, 90ms, 0.7, 1.2},  {0, 310ms, 1, 1},   // another speaker pops in at once
    };
    // Matches no image id in the steps, so the first step shows its row; 0 wouldn't do as a start,
    // being a speaker's id.
    int shownImage = -1;
    for (const auto& step : steps) {
        // Showing the row again with a 0 ms step tests the unchanged speaker; the other steps just
        // let time pass on the row already shown.
        if (step.imgId != shownImage || step.after == 0ms) localDungeonView::showDialogRow(row(step.imgId));
        shownImage = step.imgId;
        for (Millis passed{}; passed < step.after; passed += 10ms) engine::step(10ms);
        const auto scale = portraitScale();
        // Stops before the dereferences below when no portrait is on screen.
        ASSERT_TRUE(scale) << step.imgId;
        // The small margin absorbs floating-point rounding of the animated scale.
        EXPECT_GE(*scale, step.least - 1e-6) << step.imgId << " after " << step.after.count() << " ms";
        EXPECT_LE(*scale, step.most + 1e-6) << step.imgId << " after " << step.after.count() << " ms";
    }
    // Takes down the speech box that the real view has drawn, which the recorders in the other
    // tests never create.
    localDungeonView::removeSpeechBox();
}
