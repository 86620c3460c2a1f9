/*
 * Checks where grids, carousels, page strips, flying rows and accordions put their objects while
 * they move and once they rest. Plain rectangles stand in for the content, and the tests keep
 * handles to them to read places, scales and visibility. Time passes in small steps, so a check
 * can fall just before or after an animation ends. Pages and items are numbered from 1, whereas
 * the vectors of objects start at 0.
 */
#include "ui/widgets/accordion.h"
#include "ui/widgets/carousel.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/pageStrip.h"
#include "ui/widgets/placement.h"
#include "widgetTest.h"

namespace {

using Numbers = std::vector<double>;

// Three to a row from (98, 66), 148 across and 58 down: the fourth cell starts the second row.
TEST(Grid, FillsARowBeforeTheNext) {
    const uiMod::Grid grid{{98, 66}, {148, 58}, 3};
    struct Case {
        int index;
        Point place;
    };
    // Indexes start at 0. Cell 7 is in row 7 / 3 = 2 and column 7 % 3 = 1, so it lies at 98 + 148
    // = 246 and 66 + 2 * 58 = 182.
    for (const auto& [index, place] :
         {Case{0, {98, 66}}, Case{2, {394, 66}}, Case{3, {98, 124}}, Case{7, {246, 182}}}) {
        EXPECT_EQ(grid.at(index), place) << index;
    }
}

class Lists : public WidgetTest {
protected:
    /// Rectangles hanging from `firstY`, `step` apart.
    static std::vector<Object> rows(int count, double height, double step = 0, double firstY = 0) {
        std::vector<Object> made;
        for (int row = 0; row < count; ++row) {
            // Made without a parent, for the widget under test to take in. The top anchor makes
            // `y` the upper edge, so expected places need no half heights.
            made.push_back(uiMod::anchored(display::newRect({}, {0, firstY + row * step}, {90, height}), Anchor::top));
        }
        return made;
    }

    // The heights are the vertical positions, not the extents.
    static Numbers heightsOf(const std::vector<Object>& objects) {
        Numbers heights;
        for (const auto& object : objects) heights.push_back(object->y);
        return heights;
    }

    // A negative distance moves the finger left, towards the next page.
    static void swipe(double distance) { drag({{400, 150}, {400 + distance, 150}}); }

    std::function<void(int)> recorder() {
        return [this](int page) { pages.push_back(page); };
    }

    std::vector<int> pages;
};

TEST_F(Lists, ACarouselTurnsOnAFlickOrHalfAStep) {
    const auto objects = rows(4, 50);
    const auto carousel =
        myWidget::newSlideView({.parent = view, .objects = objects, .deltaWidth = 150, .finishListener = recorder()});
    // With a step of 150, half a step is 75. So -80 turns by distance and 50 either way as a
    // flick, while -30 springs back. The listener hears the page every time, even if it is still
    // page 1.
    for (const double distance : {50, -30, -50, -80, 50}) {
        swipe(distance);
        wait(1700ms);
    }
    EXPECT_EQ(pages, (std::vector{1, 1, 2, 3, 2}));
    EXPECT_EQ(objects[1]->x, HALF_W);
    EXPECT_DOUBLE_EQ(objects[2]->alpha, 0.6);
    EXPECT_EQ(objects[3]->alpha, 0);

    // Page 3 is locked, so neither a swipe past half a step nor `goNextPage` may leave page 2.
    carousel->setLock(3, true);
    swipe(-120);
    carousel->goNextPage();
    wait(900ms);
    EXPECT_EQ(carousel->getCurPageId(), 2);
}

TEST_F(Lists, ACarouselGlidesToItsPageLooksWithAnOvershootAndLeavesFarPagesAsTheyWere) {
    const auto objects = rows(4, 50);
    const auto carousel = myWidget::newSlideView({.parent = view, .objects = objects, .deltaWidth = 150});
    carousel->showPage(2);
    // Page 1 goes from one step beside the middle to more than two at once: it keeps its alpha there.
    touch(TouchPhase::began, {400, 150});
    touch(TouchPhase::moved, {200, 150});
    EXPECT_DOUBLE_EQ(objects[0]->alpha, 0.6);
    // Page 3 started 150 right of the middle and is now 50 left of it, a third of a step, so its
    // alpha is 1 - 0.4 / 3.
    EXPECT_DOUBLE_EQ(objects[2]->alpha, 1 - 0.4 * 50 / 150);
    touch(TouchPhase::ended, {200, 150});
    // The glide tweens the looks of page 3 with the same overshoot as its places.
    double largest = 0;
    // Looks at each of 60 frames, one second in all, because the peak above 1 is gone by the time
    // the page rests.
    for (int frame = 0; frame < 60; ++frame) {
        engine::step(1000ms / 60.0);
        largest = std::max(largest, objects[2]->xScale);
    }
    EXPECT_GT(largest, 1.0);
    EXPECT_EQ(carousel->getCurPageId(), 3);
    EXPECT_EQ(objects[2]->xScale, 1);
    EXPECT_EQ(objects[0]->alpha, 0);
}

TEST_F(Lists, ACarouselSlidesUnderAMaskThatNeverStays) {
    const auto carousel =
        myWidget::newSlideView({.parent = view, .objects = rows(4, 50), .finishListener = recorder()});
    carousel->slideToPage(4);
    // The slide takes 300 ms: at 290 the mask still catches touches, at 310 the page has been
    // reported.
    wait(290ms);
    EXPECT_FALSE(touchesPass());
    wait(20ms);
    EXPECT_EQ(pages, std::vector{4});

    carousel->slideToPage(1);
    // Removed in mid slide. The mask must go too, or it would block the screen with nothing left
    // to end it.
    carousel->removeSelf();
    wait(310ms);
    EXPECT_TRUE(touchesPass());
}

TEST_F(Lists, AStripInterpolatesAndTurnsOnePageAtMost) {
    const auto objects = rows(4, 50);
    myWidget::newSlideView1({.parent = view,
                             .x = HALF_W,
                             .y = 150,
                             .objects = objects,
                             .increaseX = 600,
                             .scaleList = {1, 0.8, 0.6},
                             .yList = {60, 0},
                             .listener = recorder()});
    touch(TouchPhase::began, {400, 150});
    // Moves half of the 600 step. Page 3 is then 1.5 steps away, midway between 0.8 and 0.6, which
    // gives 0.7; page 4, at 2.5, is past the list and keeps its last value.
    touch(TouchPhase::moved, {100, 150});
    EXPECT_DOUBLE_EQ(objects[2]->xScale, 0.7);
    EXPECT_DOUBLE_EQ(objects[3]->xScale, 0.6);
    touch(TouchPhase::ended, {50, 150});
    wait(1700ms);
    swipe(-100);
    wait(1700ms);
    EXPECT_EQ(pages, (std::vector{2, 3}));
    // Only the current page, 3, takes the first entry of `yList`; the others rest at the last one.
    EXPECT_EQ(heightsOf(objects), (Numbers{0, 0, 60, 0}));
}

TEST_F(Lists, OnlyRowsInViewFlyInAndARedrawDoesNotLeaveTheListLocked) {
    const auto list = myWidget::customScrollView({.parent = view, .x = HALF_W, .y = HALF_H, .height = 1050});
    const auto objects = rows(15, 90, 100);
    for (const auto& row : objects) list->insertInto(row);
    objects[10]->isVisible = false;
    list->enterEffect({.listener = counter()});
    // Row 11 starts at 1100, below the 1050 in view, so it does not fly and is not hidden. Row 9
    // is in view and stays hidden until its turn.
    EXPECT_TRUE(objects[11]->isVisible);
    wait(1430ms);
    EXPECT_TRUE(list->isLocked);
    EXPECT_EQ(objects[0]->x, 0);
    EXPECT_FALSE(objects[9]->isVisible);

    // Stands for a redraw during the flight. The lock must open although the rows are gone, and
    // the listener must still be called exactly once.
    list->content()->removeChildren();
    wait(20ms);
    EXPECT_FALSE(list->isLocked);
    wait(240ms);
    EXPECT_EQ(calls, 1);
}

// The band is the view's height from the content's position; a row lies in it by its anchor and its height, so a
// group counts from half its height above its origin whatever its children's place.
TEST_F(Lists, TheRowsThatFlyAreThoseWhoseAnchoredExtentTouchesTheBand) {
    const auto list = myWidget::customScrollView({.parent = view, .x = HALF_W, .y = HALF_H, .height = 1050});
    struct Case {
        double y;
        double childTop;  ///< Of a group's one child, from the group's origin; none for a picture anchored at its top.
        bool isGroup;
        bool flies;
    };
    // A group covers 45 on each side of its `y`: 1080 gives 1035 to 1125 and touches the band of 0
    // to 1050, while -60 gives -105 to -15 and misses it. A picture covers the 90 below its `y`.
    const std::vector<Case> cases{
        {1080, 0, true, true},    // its child lies below the band, its anchored extent reaches into it
        {-60, 0, true, false},    // its child reaches into the band, its anchored extent ends above it
        {1040, 0, false, true},   // a picture from its top edge
        {1060, 0, false, false},  //
        {-80, 0, false, true},    // its bottom edge at 10
        {500, -45, true, true},   //
    };
    std::vector<Object> made;
    for (const auto& [y, childTop, isGroup, flies] : cases) {
        Object row;
        if (isGroup) {
            const auto group = display::newGroup({});
            uiMod::anchored(display::newRect(group, {0, childTop}, {90, 90}), Anchor::top);
            group->y = y;
            row = group;
        } else {
            row = uiMod::anchored(display::newRect({}, {0, y}, {90, 90}), Anchor::top);
        }
        list->insertInto(row);
        made.push_back(row);
    }
    const auto flying = list->getEffectTable();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(std::ranges::find(flying, made[i]) != flying.end(), cases[i].flies) << i;
    }
}

TEST_F(Lists, AnAccordionShowsOneDetailAtATime) {
    const auto list = myWidget::newListView({.parent = view, .x = HALF_W, .y = HALF_H, .height = 200, .difY = 10});
    const auto headers = rows(3, 100, 100);
    const auto details = rows(3, 50, 100, 100);
    list->insertItems(headers, details);

    list->showSubItem(1);
    wait(500ms);
    // Opening item 1 pushes the later headers down by the detail's 50 and the gap of 10.
    EXPECT_EQ(heightsOf(headers), (Numbers{0, 160, 260}));
    list->showSubItem(2);
    wait(20ms);
    // Comes 20 ms into the change to item 2, so the accordion must drop that change halfway and
    // still end with item 3 alone open.
    list->showSubItem(3);
    wait(700ms);
    EXPECT_EQ(heightsOf(headers), (Numbers{0, 100, 200}));
    // Three headers and the open detail are 350 high in a view of 200, so the end of the list is
    // at -150.
    EXPECT_EQ(list->view->contentPosition().y, -150);
    EXPECT_EQ(list->view->scrollSize().height, 350);
    EXPECT_TRUE(details[2]->isVisible && !details[1]->isVisible && !details[0]->isVisible);

    // Showing the open item again closes it, and `openIndex` is then 0. The touch check makes sure
    // that nothing is left blocking the screen.
    list->showSubItem(3);
    wait(500ms);
    EXPECT_EQ(list->view->contentPosition().y, 0);
    EXPECT_EQ(list->openIndex(), 0);
    EXPECT_TRUE(touchesPass());
}

TEST_F(Lists, AFixedAccordionEndsEveryChangeInPlace) {
    const auto list = myWidget::newListView1({.parent = view, .x = HALF_W, .y = HALF_H, .height = 400});
    const auto headers = rows(4, 190, 190);
    list->insertItems(headers, rows(4, 80, 190, 190));

    // Each step holds the item, the headers' places and the scroll position. An open detail moves
    // later headers by 80. The opened header rests 50 below the view's top, 190 - 140 or 380 -
    // 330, except item 1, as the list cannot scroll above its start. The repeated 2 closes it.
    const std::tuple<int, Numbers, double> steps[] = {
        {2, {0, 190, 460, 650}, -140}, {2, {0, 190, 380, 570}, 0},    {1, {0, 270, 460, 650}, 0},
        {3, {0, 190, 380, 650}, -330}, {2, {0, 190, 460, 650}, -140},
    };
    for (const auto& [index, heights, position] : steps) {
        list->showSubItem(index, counter());
        wait(700ms);
        EXPECT_EQ(heightsOf(headers), heights) << "step " << calls;
        EXPECT_EQ(list->view->contentPosition().y, position) << "step " << calls;
    }
    // The closing step calls its listener as well. Until here `calls` also served as the step
    // number in the failure messages.
    EXPECT_EQ(calls, 5);
}

}  // namespace
