/*
 * Builds the home map's widget layer and checks what its widgets show for a given state of the
 * player's data. Each test sets that data, makes a layer, moves the map so that one widget is in
 * the middle of the screen, and then looks the shown items up by name. Widgets are reached by
 * their child index, so their order in the layer is part of what the tests rely on. Data changed
 * after the layer is built is followed by updateUi.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/city/screens/homeMapWidgets.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/modelTest.h"
#include "ui/widgets/colors.h"

namespace {

using namespace runtime::data;
using testing::Contains;
using testing::Not;
using HomeWidgets = ModelTest;

Shared<homeMapScene::WidgetLayer> newLayer() {
    return display::make<homeMapScene::WidgetLayer>(display::newGroup(), [] {});
}

/// The names of what is shown around that point of the map, once the map has been moved to bring it to the middle.
std::vector<inspect::Item> around(const Shared<homeMapScene::WidgetLayer>& layer, Point point) {
    // The position is absolute, so repeated calls do not add up: a child at the given point lands
    // on SCREEN_CENTER whatever the layer's place was before.
    layer->setPosition(SCREEN_CENTER.x - point.x, SCREEN_CENTER.y - point.y);
    engine::step(50ms);
    return inspect::visibleItems();
}

std::vector<std::string> namesAround(const Shared<homeMapScene::WidgetLayer>& layer, Point point) {
    std::vector<std::string> names;
    for (const auto& item : around(layer, point)) names.push_back(item.name);
    return names;
}

// The other tests pick widgets by these indexes, for instance 0 for the event banner, 2 for the
// award box and 3 for the sign-in tag, so a new widget put in between would shift them.
TEST_F(HomeWidgets, TheEightWidgetsStandAtTheirPointsOfTheMapInTheirOrder) {
    const auto layer = newLayer();
    ASSERT_EQ(layer->numChildren(), 8);
    // The broken-city flag and the pet call mark place their one picture rather than themselves.
    const std::vector<Point> points = {{197, 419},  {1980.5, 1033}, {2070, 820}, {1700, 1200},
                                       {1422, 727}, {1599, 588.5},  {1625, 935}, {615, 590}};
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        Object widget = layer->child(index);
        // These two groups are measured by their first child, which carries the map point.
        if (index == 4 || index == 7) widget = widget.as<display::GroupObject>()->child(0);
        EXPECT_EQ(widget->x, points[index].x);
        EXPECT_EQ(widget->y, points[index].y);
    }
}

TEST_F(HomeWidgets, TheBannerNamesTheRunningOrComingEvent) {
    // A start 60 seconds ago means a running event, one 90 seconds ahead a coming one. The target
    // is used by the compete rows alone: 0 gives the personal title, 1 the target title, and -1
    // leaves the field at its default.
    const struct {
        const char* field;
        int target;
        int seconds;
        const char* title;
    } cases[] = {
        {"cross", -1, -60, "荣耀远征进行中"},    {"longmen", -1, -60, "龙门争霸进行中"},
        {"boss", -1, -60, "魔王来袭进行中"},     {"compete", 0, -60, "个人赛事进行中"},
        {"compete", 1, -60, "目标赛事进行中"},   {"cross", -1, 90, "荣耀远征即将开启"},
        {"longmen", -1, 90, "龙门争霸即将开启"}, {"boss", -1, 90, "魔王来袭即将开启"},
        {"compete", 0, 90, "个人赛事即将开启"},  {"compete", 1, 90, "目标赛事即将开启"},
    };
    for (const auto& [field, target, seconds, title] : cases) {
        SCOPED_TRACE(title);
        auto& ui = runtime::ui;
        // Clears the start time set by the previous case, so that a single event is known at a
        // time.
        ui = {};
        if (target >= 0) ui.IsTargetActivity = target;
        // Made a std::string because comparing the bare pointers with == would compare addresses.
        // The chain below yields the chosen ui field itself, so the assignment writes into it.
        const std::string field_ = field;
        (field_ == "cross"     ? ui.LongMenCrossStartTime
         : field_ == "longmen" ? ui.LongMenStartTime
         : field_ == "boss"    ? ui.WorldBossStartTime
                               : ui.recentCompeteTime) = in(seconds);
        const auto layer = newLayer();
        // Runs 60 × 50 ms = 3 s of frames, after which the countdown is still expected to read the
        // full 1m30s.
        for (int frame = 0; frame < 60; ++frame) engine::step(50ms);
        const auto items = around(layer, {197, 419});
        const auto shown = std::ranges::find(items, std::string(title), &inspect::Item::name);
        ASSERT_NE(shown, items.end());
        EXPECT_EQ(shown->object->fill, uiMod::getNewColorParams(10));
        // The title sits 15 points higher while a countdown is shown with it, and in the middle
        // once the event runs.
        EXPECT_EQ(shown->object->y, seconds < 0 ? 0 : -15);
        EXPECT_EQ(shown->object.as<display::TextObject>()->fontSize(), 20 + addTxtSize);
        const auto countdown = std::ranges::find(items, "1m30s", &inspect::Item::name);
        // The countdown must be there for a coming event and absent for a running one, so finding
        // nothing is a valid result here.
        EXPECT_EQ(countdown != items.end(), seconds > 0);
        if (countdown != items.end()) {
            EXPECT_EQ(countdown->object->fill, uiMod::getNewColorParams(10));
            EXPECT_EQ(countdown->object.as<display::TextObject>()->fontSize(), 20 + addTxtSize);
        }
        engine::shutDown();
    }
    // With no start time set at all, the banner is hidden instead of showing an empty title.
    runtime::ui = {};
    const auto layer = newLayer();
    EXPECT_FALSE(layer->child(0)->isVisible);
}

TEST_F(HomeWidgets, TheOnlineAwardBoxCountsDownTheLastHourAndAHalf) {
    const struct {
        std::int64_t secondsLeft;
        bool isShown, isReady, isCounting;
    } cases[] = {
        {5400, true, false, true}, {5401, false, false, false}, {0, true, false, true}, {-1, true, true, false}};
    // The box appears at 5400 seconds left and is hidden at 5401. At 0 it still counts, and from
    // -1 on the ready button takes the place of the countdown's background.
    for (const auto& [secondsLeft, isShown, isReady, isCounting] : cases) {
        SCOPED_TRACE(secondsLeft);
        role.NextOnlineAwardTime = in(secondsLeft);
        const auto layer = newLayer();
        const auto names = namesAround(layer, {2070, 820});
        // Visibility is read from the widget itself, since at 5401 neither picture is found and
        // the names alone would not tell a hidden box from an empty one.
        EXPECT_EQ(layer->child(2)->isVisible, isShown);
        EXPECT_EQ(std::ranges::count(names, "btn_box") == 1, isReady && isShown);
        EXPECT_EQ(std::ranges::count(names, "box_online_award_bg") == 1, isCounting);
        engine::shutDown();
    }
    role.NextOnlineAwardTime = in(5400);
    const auto layer = newLayer();
    const auto items = around(layer, {2070, 820});
    const auto time = std::ranges::find(items, "1h30m0s", &inspect::Item::name);
    ASSERT_NE(time, items.end());
    EXPECT_EQ(time->object->fill, uiMod::getNewColorParams(16));
    EXPECT_EQ(time->object.as<display::TextObject>()->fontSize(), 24 + addTxtSize);
    engine::shutDown();
    // A time of None means that no award is due, which hides the box just as a wait that is too
    // long does.
    role.NextOnlineAwardTime = "None";
    EXPECT_FALSE(newLayer()->child(2)->isVisible);
}

TEST_F(HomeWidgets, TheSignInTagShowsUntilTheLordHasSignedToday) {
    runtime::ui.isSignInToday = 0;
    const auto layer = newLayer();
    const auto items = around(layer, {1700, 1200});
    const auto tag = std::ranges::find(items, "每日签到", &inspect::Item::name);
    ASSERT_NE(tag, items.end());
    EXPECT_EQ(tag->object->fill, uiMod::getNewColorParams(10));
    EXPECT_EQ(tag->object.as<display::TextObject>()->fontSize(), 20 + addTxtSize);
    runtime::ui.isSignInToday = 1;
    // The same layer is kept, so this shows that a refresh hides the tag without building the
    // widgets anew.
    layer->updateUi();
    EXPECT_FALSE(layer->child(3)->isVisible);
}

TEST_F(HomeWidgets, TheInnLabelShowsItsRedPointWhenTheChampionMayBeWorshipped) {
    const auto layer = newLayer();
    // Taken before the flag is set, to prove that the point comes from the flag and is not part of
    // the label.
    EXPECT_THAT(namesAround(layer, {1625, 935}), Not(Contains("num_red_point")));
    CanWorship = 1;
    layer->updateUi();
    const auto items = around(layer, {1625, 935});
    const auto point = std::ranges::find(items, "num_red_point", &inspect::Item::name);
    ASSERT_NE(point, items.end());
    // At four fifths of its size, 85 points left of the label's middle.
    EXPECT_EQ(point->object->position(), Point(-85, 0));
    EXPECT_EQ(point->object->xScale, 0.8);
    const auto board = std::ranges::find(items, "box_text_bg_3", &inspect::Item::name);
    ASSERT_NE(board, items.end());
    // The board at the origin is what the point's offset of -85 is measured from.
    EXPECT_EQ(board->object->position(), Point(0, 0));
    // The flag lives outside the layer, so it is put back for whatever runs next.
    CanWorship = 0;
}

}  // namespace
