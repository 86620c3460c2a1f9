#include "core/common/dates.h"
#include "game/account/model/sdkConfClass.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/contestMap.h"
#include "game/contest/screens/contestTasks.h"
#include "game/contest/screens/contestTopBars.h"
#include "game/rules/tableLookups.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

class ContestTopBarPins : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        pvpMod::setActivityId("77");
        view_ = display::newGroup(globalGroup());
        tasks_ = std::make_shared<ContestTasks>();
        map_ = pvpMapDialog::newMap(view_, tasks_);
    }
    void TearDown() override {
        display::remove(view_);
        pvpMod::cleanSave();
        sdkConfClass::setRouteData({});
        RequestTest::TearDown();
    }

    /// The ticks, counted from the bar's building, on which it asked anything.
    std::vector<int> asksOver(int ticks) {
        std::vector<int> asked;
        for (int tick = 1; tick <= ticks; ++tick) {
            tasks_->run();
            if (hasSent()) asked.push_back(tick);
            while (hasSent()) answer("{}", R"({"Stat": 0})");
        }
        return asked;
    }

    static double widthOf(std::string_view name) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with(name)) return item.object->width() * item.object->xScale;
        }
        return -1;
    }

    Group view_;
    ContestTaskList tasks_;
    ContestMap map_;
};

// While the contest runs, each bar asks once every fifth tick of the second: the hegemony the player's rank, the
// expedition the score comparison.
TEST_F(ContestTopBarPins, EachBarPollsOnEveryFifthTick) {
    const std::string end = common::secToDate(logicMod::getNowServerTime() + 3600);
    pvpMod::setPvpType(ContestKind::hegemony);
    pvpMod::setActivityStatus(ContestStatus::running);
    const auto hegemony = hegemonyMainUiDialog::create(view_, map_, {.EndTime = end});
    EXPECT_EQ(asksOver(11), (std::vector<int>{5, 10}));
    display::remove(hegemony);

    // A bar's tick goes with the scene's task list, so the next bar gets a list of its own.
    tasks_ = std::make_shared<ContestTasks>();
    map_ = pvpMapDialog::newMap(view_, tasks_);
    pvpMod::setPvpType(ContestKind::expedition);
    const auto expedition = crossRealmMainUiDialog::create(view_, map_, {.EndTime = end});
    EXPECT_EQ(asksOver(11), (std::vector<int>{5, 10}));
    display::remove(expedition);
}

// The two servers' bars share 422 points by their scores, own server on the left; with no score yet, or before the
// start, they stand at 211 each.
TEST_F(ContestTopBarPins, TheServersBarsShareTheFrameByTheirScores) {
    sdkConfClass::setRouteData(fromJson<RouteData>(R"({"Root": {"servers": [{"id": "3"}]}})"));
    pvpMod::setPvpType(ContestKind::expedition);
    struct Case {
        ContestStatus status;
        std::int64_t own, other;
        double ownWidth, otherWidth;
    };
    for (const auto& c : std::vector<Case>{{ContestStatus::running, 30, 10, 316.5, 105.5},
                                           {ContestStatus::running, 0, 0, 211, 211},
                                           {ContestStatus::starting, 30, 10, 211, 211}}) {
        pvpMod::setActivityStatus(c.status);
        // The opposing server comes first and is still drawn on the right.
        const auto bar = crossRealmMainUiDialog::create(
            view_, map_,
            {.ServerInfo = {{.Server = 7, .Score = c.other, .Num = 5}, {.Server = 3, .Score = c.own, .Num = 4}}});
        EXPECT_DOUBLE_EQ(widthOf("square_bar_green.png"), c.ownWidth) << c.own << " : " << c.other;
        EXPECT_DOUBLE_EQ(widthOf("square_bar_red.png"), c.otherWidth) << c.own << " : " << c.other;
        std::vector<std::string> texts;
        for (const auto& item : inspect::visibleItems()) texts.push_back(item.name);
        EXPECT_THAT(texts, testing::IsSupersetOf({"（本服4人）", "（7服5人）"}));
        display::remove(bar);
    }
}

}  // namespace
