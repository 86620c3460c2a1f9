/*
 * Drives the contest's screens and their helpers and checks what they build: words, colours,
 * frames, positions, timing and requests. A typical test sets the state in pvpMod, builds a view,
 * answers the request that it sends or moves time on, and then reads the result from the visible
 * items or from a walk of the display tree. Smaller helpers, such as the cooldown's fill and the
 * award labels, are called directly with tables of values. The fixture has no teardown of its own,
 * and both pvpMod and the global group are shared state, so many tests end by removing what they
 * built.
 */
#include <set>

#include "base/json.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/accusation.h"
#include "game/contest/screens/contestAttack.h"
#include "game/contest/screens/contestEffects.h"
#include "game/contest/screens/contestOverlay.h"
#include "game/contest/screens/contestPanels.h"
#include "game/contest/screens/contestScene.h"
#include "game/contest/screens/contestTasks.h"
#include "game/contest/screens/crossRealmEnter.h"
#include "game/contest/screens/crossRealmRank.h"
#include "game/contest/screens/manorInfoBox.h"
#include "game/contest/screens/manorItem.h"
#include "game/contest/screens/noticeText.h"
#include "game/contest/screens/pageLoader.h"
#include "game/contest/screens/rankPopups.h"
#include "game/contest/screens/swordfightBoard.h"
#include "game/rules/tableLookups.h"
#include "platform/inspect.h"
#include "tests/support/displayTree.h"
#include "tests/support/requestTest.h"

namespace {

using testing::ElementsAre;

class ContestScreens : public RequestTest {};

TEST_F(ContestScreens, NoticesReadByTheirEventType) {
    using pvpUi::NoticeStyle;
    // Takes the notice by value so that manor 1 can be filled in for every case, which is why the
    // expected words end in or begin with 听雨庄LV.1. The style is the list's unless a case names
    // another.
    const auto runs = [](ContestNotice notice, NoticeStyle style = NoticeStyle::list) {
        notice.ManorId = 1;
        return pvpUi::noticeRuns(notice, style);
    };
    const auto won =
        runs({.EventType = 1, .AName = "萧不凡", .AAlliance = "青龙", .DName = "楚天阔", .DAlliance = "天鹰"});
    EXPECT_THAT(won.texts, ElementsAre("(青龙)萧不凡", "战胜了", "(天鹰)楚天阔", "并占领了", "听雨庄LV.1"));
    EXPECT_THAT(won.colors, ElementsAre(9, 11, 9, 11, 7));
    EXPECT_THAT(runs({.EventType = 0, .AName = "萧不凡"}).texts, ElementsAre("萧不凡", "占领了", "听雨庄LV.1"));
    // A taking with no name still has its first run, an empty string, so the places of the runs
    // after it do not shift.
    EXPECT_THAT(runs({.EventType = 0}).texts.front(), "");
    // An alliance's short name that is there is written in its parentheses, even when it is empty.
    const auto read = [&runs](const char* json) { return runs(record::read<ContestNotice>(*json::decode(json))); };
    EXPECT_EQ(read(R"({"EventType": 0, "AName": "萧不凡", "AAlliance": ""})").texts.front(), "()萧不凡");
    // With the key absent there is no alliance at all, and the parentheses go with it. Reading the
    // notice from JSON lets the test tell this case from the empty name above.
    EXPECT_EQ(read(R"({"EventType": 0, "AName": "萧不凡"})").texts.front(), "萧不凡");
    // The first run of event 3 is the guards' words, so the one driven out stands at index 1.
    EXPECT_EQ(read(R"({"EventType": 3, "DName": "燕南飞", "DAlliance": ""})").texts[1], "()燕南飞");
    // Types 2 and 9 give no runs at all rather than a run of empty text, so a caller can meet a
    // notice with nothing to write.
    EXPECT_TRUE(runs({.EventType = 2}).texts.empty());
    EXPECT_TRUE(runs({.EventType = 9}).texts.empty());
    EXPECT_EQ(runs({.EventType = 7, .DName = "燕南飞"}).texts, runs({.EventType = 3, .DName = "燕南飞"}).texts);
    EXPECT_THAT(runs({.EventType = 5}).colors, ElementsAre(7, 11, 9));
    EXPECT_THAT(runs({.EventType = 5}, NoticeStyle::banner).colors, ElementsAre(6, 3, 8));
    EXPECT_THAT(runs({.EventType = 6}, NoticeStyle::buffTip).texts, ElementsAre("听雨庄LV.1", "已获得神武之力增益"));
}

TEST_F(ContestScreens, AChatLineFliesAsOneLineOfThirtyUnitsInTheFirstColour) {
    // Builds a line, checks the colour of its texts and returns their words in order. Only direct
    // children are read and those that are not texts are passed over, so a text nested in a deeper
    // group would be missed.
    const auto texts = [](const std::string& content) {
        const auto line = pvpUi::barrageLine({.Content = {.text = content}});
        std::vector<std::string> shown;
        for (const auto& child : line->children()) {
            const auto text = child.as<display::TextObject>();
            if (!text) continue;
            EXPECT_EQ(text->fill, uiMod::getNewColorParams(1)) << text->text();
            shown.push_back(text->text());
        }
        display::remove(line);
        return shown;
    };
    EXPECT_THAT(texts("为本服而战！"), ElementsAre("为本服而战！"));
    // The line break is dropped, and each of these characters, the commas too, counts as two
    // units. Fifteen of them make 30, so the cut falls after 诸 and the dots follow as a text of
    // their own. The six characters of the case above make 12 units and stay whole.
    EXPECT_THAT(texts("七区来也，\n今日定要拿下此城，诸位随我冲锋陷阵"),
                ElementsAre("七区来也，今日定要拿下此城，诸", "..."));
}

// The effect may be set on a group and not on the object drawn, so the object and all its parents
// up to the root are looked at. The handle is a copy, so climbing does not change the caller's,
// and a null one gives false.
bool isGrey(Object object) {
    for (; object; object = object->parent()) {
        if (object->effect == display::Effect::grayscale) return true;
    }
    return false;
}

TEST_F(ContestScreens, ServerCardsTakeTwoStylesAndGreyAllButTheirTexts) {
    // Before the start the entry board greys both cards and the emblem between them; their texts keep their colours.
    pvpMod::setPvpType(ContestKind::expedition);
    const auto board = crossRealmEnterDialog::newView(
        {.ActivityStatus = ContestStatus::starting,
         .ServerInfo = {{.Server = 7, .Name = "七区", .Score = 40}, {.Server = 1, .Name = "本区", .Score = 30}}});
    engine::step(400ms);
    std::vector<std::string> greyImages;
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind == inspect::Item::Kind::text) {
            EXPECT_FALSE(isGrey(item.object)) << item.name;
        } else if (isGrey(item.object)) {
            greyImages.push_back(item.name);
        }
    }
    // The match is exact apart from the order: a sixth grey image fails the test just as a missing
    // one does. Texts were already checked one by one in the loop.
    EXPECT_THAT(greyImages, testing::UnorderedElementsAre(
                                "assets/unpack/box/cross_server_card_2.png", "cross_server_flag_2",
                                "assets/unpack/box/cross_server_card_1.png", "cross_server_flag_1", "pvp_vs"));
    display::remove(board);
}

TEST_F(ContestScreens, TheWinnersAwardIsDrawnInLargerIcons) {
    pvpMod::setPvpType(ContestKind::expedition);
    const auto panel = crossRealmRankDialog::newView(nullptr, std::make_shared<ContestTasks>());
    // Building the panel sends this request, so the answer can only come after newView. The award
    // and the servers that the panel draws arrive with the reply.
    answer(R"({"actionId": 12607})", R"({"Stat": 0, "ServerFirstAward": [[3, 1, 2], [3, 2, 1]],
        "ServerInfo": [{"Server": 1, "Name": "本区"}, {"Server": 7, "Name": "七区"}]})");
    engine::step(400ms);
    std::vector<double> sizes;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.find("icon/frame") != std::string::npos) sizes.push_back(item.object->width());
    }
    // The frames are picked by their path and measured by width. Both checks are needed: the first
    // finds the larger size, and the second makes sure that no icon here is drawn at 110.
    EXPECT_THAT(sizes, testing::Contains(120.0));
    EXPECT_THAT(sizes, testing::Not(testing::Contains(110.0)));
    display::remove(panel);
}

TEST_F(ContestScreens, TheHistoryBoardKeepsTouchesOffWhatLiesAboveItWhileItSlides) {
    const auto board = crossRealmHistoryDialog::newView();
    // Tells whether the board, or anything inside it, is among the objects at a point 100 below
    // the top. What is hit may be a deep child, so each hit is followed up through its parents
    // until the board is met or the root is passed.
    const auto takenByBoard = [board] {
        const auto objects = inspect::objectsAt({HALF_W, 100});
        for (Object object : objects) {
            for (; object; object = object->parent()) {
                if (object == Object(board)) return true;
            }
        }
        return false;
    };
    engine::step(100ms);
    // After 100 ms the board is still more than 200 points down, so the point at 100 is above its
    // position and yet belongs to it. By 400 ms in all it has come to rest at 0.
    EXPECT_GT(board->y, 200);
    EXPECT_TRUE(takenByBoard());
    engine::step(300ms);
    EXPECT_EQ(board->y, 0);
    display::remove(board);
}

TEST_F(ContestScreens, TheCloudsStandAboveTheTopAndAboveTheBottom) {
    const auto clouds = pvpApplyDialog::createCloud(true);
    // Stops here unless there are exactly two clouds, since both are taken by index below.
    ASSERT_EQ(clouds->children().size(), 2u);
    const auto& upper = clouds->child(0);
    const auto& lower = clouds->child(1);
    EXPECT_EQ(upper->position(), (Point{SCREEN_W, -45}));
    // A scale of -1 on both axes is a half turn. The turned cloud is placed from the right edge,
    // while the lower one is placed from x 0.
    EXPECT_EQ(upper->xScale, -1);
    EXPECT_EQ(upper->yScale, -1);
    EXPECT_EQ(lower->position(), (Point{0, SCREEN_H - 45}));
    pvpApplyDialog::changeEffectClean();
    display::remove(clouds);
}

TEST_F(ContestScreens, AwardTiersAreLabelledByTheirRanks) {
    // A tier is given by one rank or by its first and last. Equal ends read as a single rank, so
    // {4, 4} is labelled like {4}, and only a real span such as {4, 10} gets the dash.
    EXPECT_EQ(rankPopups::tierLabel({4}), "第4名");
    EXPECT_EQ(rankPopups::tierLabel({4, 4}), "第4名");
    EXPECT_EQ(rankPopups::tierLabel({4, 10}), "第4名-10名");
    // The nickname is used when there is one, and a row without it falls back to the alliance's
    // full name. The short name goes in parentheses before either of them, and nothing is added
    // when it is absent.
    EXPECT_EQ(rankPopups::rankedName({.NickName = "萧不凡"}), "萧不凡");
    EXPECT_EQ(rankPopups::rankedName({.NickName = "萧不凡", .AllianceShortName = "青龙"}), "(青龙)萧不凡");
    EXPECT_EQ(rankPopups::rankedName({.AllianceName = "青龙会", .AllianceShortName = "青龙"}), "(青龙)青龙会");
}

TEST_F(ContestScreens, TheHubsEventsMoveOnByTheClockAndTheBannerPlaysBackAndForth) {
    using namespace swordfightDialog;
    const auto now = logicMod::getNowServerTime();
    // This event began 60 seconds ago and ends in the present second. Both ends belong to it: it
    // runs at now and at now - 60, has ended at now + 1, and has one second to wait at now - 61.
    const jianghuzhiMod::Occurrence event{in(-60), in(0)};
    EXPECT_EQ(clockOf(event, now).state, EventState::running);
    EXPECT_EQ(clockOf(event, now + 1).state, EventState::ended);
    EXPECT_EQ(clockOf(event, now - 60).state, EventState::running);
    EXPECT_EQ(clockOf(event, now - 61).seconds, 1);
    EXPECT_EQ(clockOf({}, now).state, EventState::notOpen);

    // Once a second an upcoming line runs when its wait reaches 0, and a running one ends when its time left does.
    const jianghuzhiMod::Occurrence coming{in(1), in(61)};
    // Each row gives the state shown, the event, the second of the tick, then the state and
    // seconds expected. A late tick loses nothing: at now + 5 an upcoming line goes straight to
    // running with 61 - 5 = 56 seconds left. A running line ends as soon as nothing is left, so
    // the event that ends at now is ended here although clockOf still calls that second running.
    // Lines that have ended or are not open stay so.
    const std::tuple<EventState, jianghuzhiMod::Occurrence, std::int64_t, EventState, std::int64_t> ticks[] = {
        {EventState::upcoming, coming, now, EventState::upcoming, 1},
        {EventState::upcoming, coming, now + 1, EventState::running, 60},
        {EventState::upcoming, coming, now + 5, EventState::running, 56},
        {EventState::running, coming, now + 60, EventState::running, 1},
        {EventState::running, coming, now + 61, EventState::ended, 0},
        {EventState::running, event, now, EventState::ended, 0},
        {EventState::ended, coming, now + 2, EventState::ended, 0},
        {EventState::notOpen, coming, now + 2, EventState::notOpen, 0},
    };
    for (const auto& [shown, occurrence, at, state, seconds] : ticks) {
        const auto next = advance(shown, occurrence, at);
        EXPECT_EQ(next.state, state) << int(shown) << " at " << at - now;
        EXPECT_EQ(next.seconds, seconds) << int(shown) << " at " << at - now;
    }
    // The list holds the stops after number 1, up to the last and back again: 2, 3, 2, 1 for
    // three. A lone entry has nowhere to go and gives an empty list, which a caller must allow
    // for.
    EXPECT_THAT(pingPong(3), ElementsAre(2, 3, 2, 1));
    EXPECT_THAT(pingPong(2), ElementsAre(2, 1));
    EXPECT_TRUE(pingPong(1).empty());
}

TEST_F(ContestScreens, TheNoticePageOpensOnlyWebAddresses) {
    using crossRealmWebNoticeDialog::noticeAddress;
    EXPECT_EQ(noticeAddress("https://a.example/n.html"), "https://a.example/n.html");
    EXPECT_EQ(noticeAddress("http://a.example/n.html"), "http://a.example/n.html");
    // Only the scheme of the fallback is checked, so its address can change without touching this
    // test.
    const auto fallback = noticeAddress("");
    EXPECT_TRUE(fallback.starts_with("https://"));
    // The whole result is compared with the fallback, so nothing of the given address may be
    // carried over into it.
    for (const char* unsafe : {"javascript:alert(1)", "file:///etc/passwd", "ftp://a.example", "data:text/html,x"}) {
        EXPECT_EQ(noticeAddress(unsafe), fallback) << unsafe;
    }
}

TEST(ContestCooldown, TheFillGrowsWithThePassingSecondsOfAnyCooldown) {
    // The full width is 163, and the fill is the share of the cooldown already passed. With 10 of
    // 30 seconds left it is 163 × 20 / 30, about 108.7. The result stays between 0 and 163: more
    // time left than the cooldown gives 0, and an end already passed, as in the last row, gives
    // the full width.
    const std::tuple<int, std::int64_t, double> cases[] = {
        {30, 11, 163.0 * 19 / 30},
        {30, 10, 163.0 * 20 / 30},
        {30, 1, 163.0 * 29 / 30},
        {30, 30, 0},
        {30, 3600, 0},  // an end beyond the cooldown starts empty
        {0, 5, 0},      // a cooldown of no length divides nothing
        {-30, 5, 0},
        {1, -4, 163},
    };
    for (const auto& [cooldown, left, width] : cases) {
        EXPECT_DOUBLE_EQ(cooldownFill(cooldown, left), width) << cooldown << " " << left;
    }
}

TEST_F(ContestScreens, ATickRemovedDuringAPassIsNotCalled) {
    ContestTasks tasks;
    std::vector<int> calls;
    // Declared before the first tick because that tick removes it. The callback holds both handles
    // by reference and reads them when it runs, so both must be filled in before the first run,
    // and add must not call a tick at once.
    ContestTasks::Tick second = 0;
    ContestTasks::Tick first = tasks.add([&] {
        calls.push_back(1);
        tasks.remove(second);
        tasks.remove(first);
    });
    second = tasks.add([&] { calls.push_back(2); });
    tasks.add([&] { calls.push_back(3); });
    tasks.run();
    tasks.run();
    // In the first pass tick 1 removes tick 2 and itself, so tick 2 is skipped although it was
    // there when the pass began, and tick 3 still gets its turn. The second pass finds only tick
    // 3.
    EXPECT_THAT(calls, ElementsAre(1, 3, 3));
}

TEST_F(ContestScreens, OlderPagesStopAtAnEmptyCursor) {
    using Loader = contestPages::PageLoader<ContestNotices>;
    const auto list = widget::newScrollView({.width = SCREEN_W, .height = 950});
    // Keeps the cursor of every page asked for, with no value for the first page. The two
    // functions below it hold the callbacks of the latest request, so the test decides when a page
    // arrives or is refused.
    std::vector<std::optional<WireId>> asked;
    std::function<void(const ContestNotices&)> deliver;
    std::function<void()> refuse;
    std::size_t rows = 0;
    const Loader::Options options{.list = list,
                                  .askPage =
                                      [&](const std::optional<WireId>& lastId, auto onPage, auto onFail) {
                                          asked.push_back(lastId);
                                          deliver = std::move(onPage);
                                          refuse = std::move(onFail);
                                      },
                                  .addRow = [](const ContestNotice&, double) {},
                                  .onCount = [&](std::size_t count) { rows = count; }};
    // Makes a page of blank rows with a cursor to the next older page. An empty cursor means that
    // there is none.
    const auto page = [](std::size_t count, std::string lastId) {
        ContestNotices notices;
        notices.Message.resize(count);
        notices.LastId = std::move(lastId);
        return notices;
    };
    // Plays the three events of a pull at the bottom: the touch begins, the list reports its
    // limit, and the touch ends 400 points higher. That is more than the 300 needed, so only the
    // loader's own state can hold the request back.
    const auto pullUp = [&] {
        list->content()->y = -1e6;  // the end in view
        list->listener({.phase = TouchPhase::began, .point = {HALF_W, 900}});
        list->listener({.limitReached = widget::Edge::bottom});
        list->listener({.phase = TouchPhase::ended, .point = {HALF_W, 500}});
    };
    const auto saysNoMore = [] { return std::ranges::count(shown(), std::string("没有更早的记录了")) > 0; };

    auto loader = std::make_unique<Loader>(options);
    loader->loadFirst();
    deliver(page(6, ""));
    pullUp();
    // The one request is the first page's. The empty cursor stops the pull before anything is
    // sent, and the message tells the player so.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(saysNoMore());

    asked.clear();
    // Gives the message from the part above time to go, since a later check expects that none is
    // shown.
    engine::stepFor(5s);
    // The new loader is made before the assignment destroys the old one, so for a moment both work
    // on the same list. loadFirst is called only when the old one is gone.
    loader = std::make_unique<Loader>(options);
    loader->loadFirst();
    deliver(page(60, "a"));
    pullUp();
    refuse();  // a refused page leaves the list loading: no further page until it is opened again
    EXPECT_TRUE(loader->isLoading());
    pullUp();
    // The second pull, made after the refusal, adds no entry. Here loading means that no further
    // request can go out, not that one is still on its way.
    EXPECT_THAT(asked, ElementsAre(std::nullopt, "a"));

    asked.clear();
    loader = std::make_unique<Loader>(options);
    loader->loadFirst();
    deliver(page(60, "a"));
    pullUp();
    deliver(page(60, "b"));
    // The count reported is the running total, 60 + 60, and not the size of the latest page.
    EXPECT_EQ(rows, 120u);  // every row of every page
    EXPECT_FALSE(saysNoMore());
    pullUp();
    // An empty page with an empty cursor brings the message as it is delivered, with no further
    // pull.
    deliver(page(0, ""));
    EXPECT_THAT(asked, ElementsAre(std::nullopt, "a", "b"));
    EXPECT_TRUE(saysNoMore());
    loader.reset();
    display::remove(list);
}

TEST_F(ContestScreens, AnOlderPageIsAskedOnlyFromFiveRowsWithTheirEndInViewAndAPullOfMoreThan300) {
    using Loader = contestPages::PageLoader<ContestNotices>;
    // One first page and one pull. The fields are the rows delivered, the content's position at
    // the time of the pull, the length of the pull, and whether an older page must be asked for.
    struct Case {
        std::size_t rows;
        double contentY;  // the end of five rows lies 30 points below the view's reach
        double pulled;
        bool asks;
    };
    // The cases stand in pairs on both sides of each limit: 4 and 5 rows, pulls of 300 and 301,
    // positions -30 and -31. A sixth row moves the last limit from -30 to -200, so a row is 170
    // points high. The position of -1e6 puts the end far inside the view, which leaves the other
    // two conditions to decide.
    for (const Case& c :
         {Case{4, -1e6, 500, false}, Case{5, -1e6, 500, true}, Case{5, -1e6, 300, false}, Case{5, -1e6, 301, true},
          Case{5, -30, 500, false}, Case{5, -31, 500, true}, Case{6, -200, 500, false}, Case{6, -201, 500, true}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows at " << c.contentY << ", pulled " << c.pulled);
        const auto list = widget::newScrollView({.width = SCREEN_W, .height = 950});
        int asked = 0;
        std::function<void(const ContestNotices&)> deliver;
        auto loader =
            std::make_unique<Loader>(Loader::Options{.list = list,
                                                     .askPage =
                                                         [&](const std::optional<WireId>&, auto onPage, auto) {
                                                             ++asked;
                                                             deliver = std::move(onPage);
                                                         },
                                                     .addRow = [](const ContestNotice&, double) {},
                                                     .onCount = [](std::size_t) {}});
        loader->loadFirst();
        ContestNotices first;
        first.Message.resize(c.rows);
        // A cursor that is not empty, so that a missing older page is never the reason for not
        // asking.
        first.LastId = "older";
        deliver(first);
        list->content()->y = c.contentY;
        list->listener({.phase = TouchPhase::began, .point = {HALF_W, 900}});
        list->listener({.limitReached = widget::Edge::bottom});
        list->listener({.phase = TouchPhase::ended, .point = {HALF_W, 900 - c.pulled}});
        // The first page already counts as one request, so an older page makes two. It is not
        // delivered here, which is why the loader is still loading in just those cases.
        EXPECT_EQ(asked, c.asks ? 2 : 1);
        EXPECT_EQ(loader->isLoading(), c.asks);
        loader.reset();
        display::remove(list);
    }
}

TEST_F(ContestScreens, TheAccusationLimitFollowsTheTimesAccused) {
    EXPECT_EQ(pvpUi::accuseLimit(0), 10);
    EXPECT_EQ(pvpUi::accuseLimit(1), 20);
    // The steps are not equal: going on by tens from 10 and 20 would give 60 after five times, but
    // 80 is expected.
    EXPECT_EQ(pvpUi::accuseLimit(5), 80);
}

TEST_F(ContestScreens, AManorStandsOnTheGroundPlateAndShieldOfTheUncompressedSheet) {
    const auto manor =
        display::make<ManorItemObject>(nullptr, pvpMod::getPvpManorCfg(3), std::make_shared<ContestTasks>());
    // Maps the name of each image frame to the path of its sheet. The walk is a std::function
    // because it calls itself for the children of groups, and images whose frame has no texture
    // are left out.
    std::map<std::string, std::string> sheets;
    std::function<void(const Object&)> walk = [&](const Object& object) {
        if (const auto image = object.as<display::ImageObject>()) {
            if (image->frame().texture) sheets[image->frame().name] = image->frame().texture->path();
        }
        if (const auto group = object.as<display::GroupObject>()) {
            for (const auto& child : group->children()) walk(child);
        }
    };
    walk(manor);
    for (const char* name : {"world_player_terrain", "world_map_element_name_bg", "war_protect"}) {
        // A name that was never drawn reads as an empty path from the map, so a missing image
        // fails this comparison as a wrong sheet would.
        EXPECT_EQ(sheets[name], "assets/pack/uncompressed.png") << name;
    }
}

// A buff record that names both an income and an attack buff is the income buff, as its kind is: its title, its
// effect line and its end time; the attack's are passed over.
TEST_F(ContestScreens, TheBuffPanelReadsTheIncomeBuffBeforeTheAttackBuff) {
    // The time left is written in its two largest units: 100 seconds as 1m40s, 59 as 0m59s and
    // 7200 as 2h0m. An income buff that has ended, or has no end time, still hides the running
    // attack buff, and the panel says that there is none.
    const struct {
        ManorBuff buff;
        std::vector<std::string> texts;
    } cases[] = {
        {{.Score = 2, .ScoreEndTime = in(100), .Attack = 20, .AttackEndTime = in(7200)},
         {"富饶之城", "持续 : ", "1m40s", "占领", "收益翻倍"}},
        {{.Score = 0.5, .ScoreEndTime = in(59), .Attack = 20, .AttackEndTime = in(7200)},
         {"腐败", "持续 : ", "0m59s", "占领", "收益减少50%"}},
        {{.Attack = 20, .AttackEndTime = in(7200)}, {"神武之力", "持续 : ", "2h0m", "联盟成员增加", "20%", "攻击"}},
        {{.Score = 2, .ScoreEndTime = in(-5), .Attack = 20, .AttackEndTime = in(7200)}, {"暂无增益信息"}},
        {{.Score = 2, .Attack = 20, .AttackEndTime = in(7200)}, {"暂无增益信息"}},
        {{}, {"暂无增益信息"}},
    };
    for (const auto& [buff, expected] : cases) {
        std::function<void()> refresh;
        const auto panel = pvpUi::createBuffPanel(display::newGroup(globalGroup()), buff, SCREEN_CENTER, refresh);
        std::vector<std::string> texts;
        std::function<void(const Object&)> walk = [&](const Object& object) {
            // Hidden objects are skipped with all that lies under them, and empty texts are left
            // out. The list therefore holds just what can be read on the panel, in the order of
            // the tree, and the comparison checks that order too.
            if (!object->isVisible) return;
            if (const auto text = object.as<display::TextObject>(); text && !text->text().empty()) {
                texts.push_back(text->text());
            }
            if (const auto group = object.as<display::GroupObject>()) {
                for (const auto& child : group->children()) walk(child);
            }
        };
        walk(panel);
        EXPECT_EQ(texts, expected) << buff.ScoreEndTime << " " << buff.AttackEndTime;
        display::remove(panel);
    }
}

// The shapes under an object, hidden ones too.
std::vector<Shared<display::ShapeObject>> shapesUnder(const Object& root) {
    return objectsUnder<display::ShapeObject>(root);
}

// The end ceremony darkens the screen at nine tenths; the fight's result box keeps a mask of a hundredth that one tap
// anywhere closes.
TEST_F(ContestScreens, TheEndCeremonyDarkensAtNineTenthsAndTheResultBoxAtAHundredth) {
    // An empty reply is enough here, as the ceremony must open even when no winner or rank is
    // named.
    pvpUi::showHegemonyEndEffect(ContestReply{});
    const auto ceremony = shapesUnder(display::stage());
    const auto dark = std::ranges::find_if(ceremony, [](const auto& shape) { return shape->width() >= SCREEN_W; });
    ASSERT_NE(dark, ceremony.end());
    EXPECT_NEAR((*dark)->alpha, 0.9, 0.001);
    globalGroup()->removeChildren();

    pvpUi::battleResult(ContestBattle{.result = {.winner = "A"}});
    pass(500ms);
    std::vector<double> masks;
    for (const auto& shape : shapesUnder(display::stage())) {
        // Any shape at least as wide as the screen counts as a mask. Rounding to thousandths
        // removes the small error of a stored alpha, so that the exact comparison with 0.01 below
        // can hold.
        if (shape->width() >= SCREEN_W) masks.push_back(std::round(shape->alpha * 1000) / 1000);
    }
    EXPECT_THAT(masks, testing::Each(0.01));
    // Each also passes on an empty list, so this line is what proves that a mask was found.
    EXPECT_FALSE(masks.empty());
    EXPECT_THAT(shown(), testing::Contains("击退敌方侍卫 : 0"));
    // The point is near a corner, away from the middle of the screen, to show that the tap need
    // not land on the box.
    input::postTouch(TouchPhase::began, {40, 40});
    input::postTouch(TouchPhase::ended, {40, 40});
    pass(500ms);
    EXPECT_THAT(shown(), testing::Not(testing::Contains("击退敌方侍卫 : 0")));
}

// The red flash waits three seconds, rises to full in 200 ms and falls in 600 ms; a new call starts it afresh.
TEST_F(ContestScreens, TheRedFlashComesThreeSecondsAfterTheLastAttack) {
    pvpUi::createRedScreen();
    // The newest child of the global group is taken to be the flash. The same handle is read after
    // the second call, so that call must start the same image again and not put another in its
    // place.
    const auto red = globalGroup()->children().back();
    ASSERT_TRUE(red.as<display::ImageObject>());
    EXPECT_EQ(red->x, HALF_W);
    EXPECT_EQ(red->y, HALF_H);
    pass(1000ms);
    pvpUi::createRedScreen();
    pass(2990ms);
    EXPECT_NEAR(red->alpha, 0, 0.001);
    // Counted from the second call, this is 3100 ms: half of the 200 ms rise, so 0.5. The next
    // checks fall at 3200 ms, full, at 3500 ms, halfway down the 600 ms fall, and at 3810 ms,
    // gone. A flash still timed from the first call would be over by now and show 0.
    pass(110ms);
    EXPECT_NEAR(red->alpha, 0.5, 0.1);
    pass(100ms);
    EXPECT_NEAR(red->alpha, 1, 0.02);
    pass(300ms);
    EXPECT_NEAR(red->alpha, 0.5, 0.05);
    pass(310ms);
    EXPECT_NEAR(red->alpha, 0, 0.02);
    pvpUi::cleanRedScreen();
}

// The detailed ranking and the contributions show a medal for ranks 1 to 3 and the number from rank 4 on.
TEST_F(ContestScreens, RankPopupsShowMedalsForTheFirstThreeAndNumbersBeyond) {
    std::vector<ContestStanding> rows;
    // The scores run from 701 to 705 and the names carry words besides their digit. No other text
    // in a row equals a bare rank, so the counts below speak of the ranks alone.
    for (int i = 1; i <= 5; ++i) rows.push_back({.NickName = ShownName(fmt::format("侠客{}", i)), .Score = 700 + i});
    const std::vector<std::pair<std::function<void()>, const char*>> popups{
        {[&] { rankPopups::showDetailedRanking("个人", rows); }, "个人详细排名"},
        {[&] { rankPopups::showContributions(rows); }, "成员贡献排名"},
    };
    for (const auto& [open, title] : popups) {
        SCOPED_TRACE(title);
        open();
        const auto names = shown();
        const auto count = [&names](const std::string& name) { return std::ranges::count(names, name); };
        EXPECT_EQ(count(title), 1);
        // Each of the first three ranks must have its medal once and must not be written as a
        // number as well.
        for (int rank = 1; rank <= 3; ++rank) {
            EXPECT_EQ(count("rank_" + std::to_string(rank)), 1) << rank;
            EXPECT_EQ(count(std::to_string(rank)), 0) << rank;
        }
        EXPECT_EQ(count("4"), 1);
        EXPECT_EQ(count("5"), 1);
        EXPECT_EQ(count("侠客5"), 1);
        // The next popup is counted from an empty screen. With the first still open, the medals
        // and numbers would be found twice.
        globalGroup()->removeChildren();
    }
}

// A notice in the list wraps at 400 points with no line limit; the banner's stands on one line of 500 points, cut with
// "..."; a buff's short form wraps at 400. A row breaks after the character that runs past its width.
TEST_F(ContestScreens, NoticesWrapAtTheirStylesWidths) {
    const ContestNotice notice{.EventType = 1,
                               .ManorId = 1,
                               .AName = "萧不凡萧不凡萧不凡萧不凡",
                               .AAlliance = "青龙青龙",
                               .DName = "燕南飞燕南飞燕南飞燕南飞",
                               .DAlliance = "天鹰天鹰"};
    // Measures a laid-out notice: how far its visible text reaches from the left edge of the
    // group, on how many lines, and with which words. Lines are counted by the different heights
    // of the pieces' centres, rounded so that a fraction of a point does not split one line in
    // two.
    const auto laidOut = [](const Group& text) {
        double width = 0;
        std::set<double> lines;
        std::vector<std::string> words;
        display::forEachLeaf(text, [&](display::DisplayObject& leaf) {
            const auto* run = dynamic_cast<const display::TextObject*>(&leaf);
            if (!run || !leaf.isVisible) return;
            const auto bounds = leaf.contentBounds();
            width = std::max(width, bounds.xMax - text->contentBounds().xMin);
            lines.insert(std::round(bounds.center().y));
            words.push_back(run->text());
        });
        return std::tuple{width, lines.size(), words};
    };
    const auto parent = display::newGroup(globalGroup());
    const auto [listWidth, listLines, listWords] =
        laidOut(pvpUi::createHegemonyNoticeText(parent, notice, pvpUi::NoticeStyle::list));
    // The width may pass 400, because a row takes in the character that crosses the limit before
    // it breaks. The bounds leave room for that, and the banner's do the same about 500.
    EXPECT_GT(listWidth, 380);
    EXPECT_LT(listWidth, 460);
    EXPECT_GE(listLines, 2U);
    const auto [bannerWidth, bannerLines, bannerWords] =
        laidOut(pvpUi::createHegemonyNoticeText(parent, notice, pvpUi::NoticeStyle::banner));
    EXPECT_GT(bannerWidth, 480);
    EXPECT_LT(bannerWidth, 560);
    EXPECT_EQ(bannerLines, 1U);
    ASSERT_FALSE(bannerWords.empty());
    EXPECT_TRUE(bannerWords.back().ends_with("...")) << bannerWords.back();
    const ContestNotice buff{.EventType = 6, .ManorId = 1};
    const auto [tipWidth, tipLines, tipWords] =
        laidOut(pvpUi::createHegemonyNoticeText(parent, buff, pvpUi::NoticeStyle::buffTip));
    // Only an upper bound is checked, since this short form need not fill a row.
    EXPECT_LT(tipWidth, 460);
    display::remove(parent);
}

// A raid made at once with the saved line-up counts one more raid, an attack none; a free manor taken without a
// fight takes the saved troops in and toasts the taking.
TEST_F(ContestScreens, ARaidCountsOneMoreRaidAndAManorTakenWithoutAFightTakesTheSavedTroops) {
    pvpMod::setPvpType(ContestKind::hegemony);
    pvpMod::setActivityId("77");
    // Without the quick attack the launch would wait for the battle preparation and send nothing,
    // and there would be no request to answer.
    pvpMod::setIfQuickAct(true);
    pvpMod::setDisciple({{.type = 2, .num = 30, .pos = 1}});
    const auto tasks = std::make_shared<ContestTasks>();
    const auto view = display::newGroup(globalGroup());
    const auto map = display::make<ContestMapObject>(view, view, tasks);
    for (const auto type : {pvpUi::AttackType::raid, pvpUi::AttackType::attack}) {
        const bool isRaid = type == pvpUi::AttackType::raid;
        SCOPED_TRACE(isRaid);
        // Both rounds start from the same state, with no manor held and two raids made, so the
        // second does not build on the first. Holding no manor also makes the launch send 12205,
        // the plain attack.
        pvpMod::setPvpRoleData({.Occupy = 0, .RaidTimes = 2});
        pvpUi::launchContestAttack({.attackType = type, .id = 6, .mapGroup = map});
        // The doubled braces are fmt's way to write a single one. The reply reports success with
        // no fight result, which makes this a taking without a battle.
        answer(fmt::format(R"({{"actionId": 12205, "ManorId": 6, "IsRaid": {}}})", isRaid ? 1 : 0),
               R"({"Stat": 0, "Status": 1, "NextAttackTime": "2024-05-15 10:05:00"})");
        const auto role = pvpMod::getPvpRoleData();
        EXPECT_EQ(role.RaidTimes, isRaid ? 3 : 2);
        EXPECT_EQ(role.Occupy, 6);
        ASSERT_TRUE(role.ManorDisciple);
        // The troops are keyed by type: the saved line-up of 30 of type 2 is now in the manor, and
        // the home is present but empty.
        EXPECT_EQ(role.ManorDisciple->at(2), 30);
        ASSERT_TRUE(role.HomeDisciple);
        EXPECT_TRUE(role.HomeDisciple->empty());
        EXPECT_EQ(role.NextAttackTime, "2024-05-15 10:05:00");
        EXPECT_THAT(shown(), testing::Contains("占领成功！"));
        pvpMod::setPvpRoleData({.Occupy = 0});
    }
    display::remove(view);
    pvpMod::cleanSave();
}

// A buff's tip, its short form beside the buff's icon at half size, stands for two and a half seconds.
TEST_F(ContestScreens, ABuffsTipStandsForTwoAndAHalfSeconds) {
    pvpMod::setPvpType(ContestKind::hegemony);
    const auto tasks = std::make_shared<ContestTasks>();
    const auto view = display::newGroup(globalGroup());
    const auto map = display::make<ContestMapObject>(view, view, tasks);
    const auto overlay = display::make<ContestOverlayObject>(view, map);
    overlay->buffTips({.EventType = 4, .ManorId = 3});
    const auto tipShown = [] {
        const auto items = inspect::visibleItems();
        // A text is listed under its own words, so this looks for the buff's words and wants them
        // exactly once.
        return std::ranges::count(items, std::string("获得富饶之城增益"), &inspect::Item::name) == 1;
    };
    // A popup stands its time and 200 ms more, then rises away in 300 ms.
    pass(2650ms);
    EXPECT_TRUE(tipShown());
    // The first check, at 2650 ms, comes before the popup starts to leave at 2500 + 200 = 2700 ms.
    // The second, at 3050 ms, comes after it is gone at 3000 ms.
    pass(400ms);
    EXPECT_FALSE(tipShown());
    display::remove(view);
}

TEST_F(ContestScreens, ANewerRecordEndsTheGuardsCountdown) {
    const auto tasks = std::make_shared<ContestTasks>();
    const auto manor = display::make<ManorItemObject>(nullptr, pvpMod::getPvpManorCfg(3), tasks);
    manor->updateState({.ManorId = 3, .Status = ManorStatus::guarded, .Extra = {.EndTime = in(2)}});
    EXPECT_EQ(manor->holderText(), "御林军");
    manor->updateState({.ManorId = 3, .Status = ManorStatus::held, .Extra = {.Owner = "rival", .NickName = "萧不凡"}});
    // The manor counts down through the shared tasks, and one run stands for one second. Four runs
    // pass the guards' two seconds, so a countdown left over from the first record would have
    // shown the manor as free.
    for (int second = 0; second < 4; ++second) tasks->run();
    EXPECT_EQ(manor->holderText(), "萧不凡");

    manor->updateState({.ManorId = 3, .Status = ManorStatus::guarded, .Extra = {.EndTime = in(2)}});
    manor->updateState({.ManorId = 3, .Status = ManorStatus::guarded, .Extra = {.EndTime = in(5)}});
    // Three runs are past the first end of two seconds but not the second of five, so the guards
    // must still stand. Three more make six, and the manor turns free.
    for (int second = 0; second < 3; ++second) tasks->run();
    EXPECT_EQ(manor->holderText(), "御林军");
    for (int second = 0; second < 3; ++second) tasks->run();
    EXPECT_EQ(manor->holderText(), "无人占领");

    // The name and the holder stand on their plate without an outline.
    std::vector<std::string> texts;
    std::function<void(const Object&)> walk = [&](const Object& object) {
        if (const auto text = object.as<display::TextObject>()) {
            EXPECT_EQ(text->outlineWidth, 0) << text->text();
            texts.push_back(text->text());
        }
        if (const auto group = object.as<display::GroupObject>()) {
            for (const auto& child : group->children()) walk(child);
        }
    };
    walk(manor);
    // Other texts may stand on the manor too, but its name and the holder must be among those
    // walked, or the outline check above would have proved nothing about them.
    EXPECT_THAT(texts, testing::IsSupersetOf(std::vector<std::string>{pvpMod::getPvpManorCfg(3)->Name, "无人占领"}));
    display::remove(manor);
}

}  // namespace
