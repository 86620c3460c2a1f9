/*
 * Opens the shared popups, toasts, loading views and notice strips, and checks what they show,
 * when they block touches and how often their listeners are called. Most timing checks come in
 * pairs, one just before a moment and one just after, so a changed duration breaks one of the two.
 * Blocking is measured by a tap in the middle of the screen that either reaches the floor beneath
 * everything or does not. Notices are cleared at the end of their tests, because one with PlayTime
 * 0 goes on repeating.
 */
#include "ui/widgets/popups.h"

#include "core/globals.h"
#include "platform/timer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/loadingView.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/noticeMod.h"
#include "ui/widgets/toast.h"
#include "widgetTest.h"

namespace {

using Popups = WidgetTest;

// Each popup of the shared widgets knows which function opened it, whoever builds its options.
void askFromHere() {
    // This helper stands between the test and the dialog, so the dialog must name it and not the
    // test.
    gameUiMod::showConfirmDialog({.content = "一"});
}

TEST_F(Popups, APopupKnowsTheFunctionThatOpenedIt) {
    askFromHere();
    const auto bubble = gameUiMod::showBubblePopup({.title = "二"});
    const auto box = gameUiMod::createPopupBoxBg({.titleText = "三"});
    const Shape shape = uiMod::createMaskLayer();
    const auto* mask = dynamic_cast<const uiMod::MaskObject*>(shape.get());
    const Shape blocking = uiMod::createTouchBlocker();
    const auto* blocker = dynamic_cast<const uiMod::TouchBlockerObject*>(blocking.get());
    const Group plain = display::newGroup(globalGroup());
    const auto* confirm = dynamic_cast<const gameUiMod::ConfirmDialogObject*>(find("一")->object->parent().get());
    ASSERT_TRUE(confirm);
    // The bracket in the search text means that function_name() has to give a whole signature, not
    // just the bare name.
    EXPECT_NE(std::string_view(confirm->openedAt().function_name()).find("askFromHere("), std::string_view::npos);
    ASSERT_TRUE(mask);
    ASSERT_TRUE(blocker);
    for (const char* opener :
         {bubble->openedAt().function_name(), box->openedAt().function_name(), mask->openedAt().function_name(),
          blocker->openedAt().function_name(), plain->madeAt().function_name()}) {
        // The body of a gtest case is a method called TestBody; the name of the test is part of
        // the generated class, so it is found only in a qualified signature.
        EXPECT_NE(std::string_view(opener).find("APopupKnowsTheFunctionThatOpenedIt"), std::string_view::npos)
            << opener;
    }
}

TEST_F(Popups, AToastFitsItsTextAndBlocksUntilItGoesEvenAcrossALogout) {
    uiMod::prompt(std::string(60, 'W'));
    EXPECT_EQ(find("box_tips_1")->object->width(), find(std::string(60, 'W'))->object->width() + 100);
    // Cancelling the timers must not strand the toast: its blocking still ends between 1190 and
    // 1210 ms.
    timer::cancelAll();
    wait(1190ms);
    EXPECT_FALSE(touchesPass());
    wait(20ms);
    EXPECT_TRUE(touchesPass());
}

TEST_F(Popups, AToastVeilsTheScreenFaintlyAndMayLetTouchesThrough) {
    for (const auto touch : {uiMod::PromptTouch::blocked, uiMod::PromptTouch::canTouch}) {
        uiMod::prompt("验证成功", touch);
        // A new toast is the last child of the stage, and its veil is the first child of the
        // toast, beneath the box and the text.
        const auto toast = display::stage()->children().back()->asGroup();
        ASSERT_TRUE(toast);
        const auto& veil = toast->children().front();
        EXPECT_EQ(veil->fill, Color::black(0.02));
        EXPECT_EQ(veil->width(), SCREEN_W);
        EXPECT_EQ(veil->height(), SCREEN_H);
        EXPECT_EQ(touchesPass(), touch == uiMod::PromptTouch::canTouch);
        // Lets the toast go before the next round; a blocking one still up would stop the tap that
        // the canTouch round expects to pass.
        wait(1210ms);
    }
}

TEST_F(Popups, AMessageWaitsStandsAndRises) {
    gameUiMod::showMsgPopup({.text = "稍候", .showTime = 2500ms, .delay = 700ms, .canTouch = false});
    wait(690ms);
    EXPECT_FALSE(sees("稍候"));
    // Now at 690 + 2700 = 3390 ms, later than delay + showTime = 3200, and the message still
    // stands and blocks. It has risen by 3690 ms and lets touches through by 3710.
    wait(2700ms);
    EXPECT_EQ(find("box_tips_1")->bounds.center().y, HALF_H - 200);
    EXPECT_EQ(globalGroup()->children().back()->asGroup()->children().front()->fill, Color::black(0.02));
    EXPECT_FALSE(touchesPass());
    wait(300ms);
    EXPECT_LT(find("box_tips_1")->bounds.center().y, HALF_H - 330);
    wait(20ms);
    EXPECT_TRUE(touchesPass());
}

TEST_F(Popups, AConfirmDialogTakesOneAnswer) {
    gameUiMod::showConfirmDialog(
        {.content = "一二三四五", .cut = 4, .okListener = counter(), .cancelListener = counter()});
    // Names are matched whole, so the first line holds just two characters: a cut of 4 counts each
    // of these as two. The text splits into 一二, 三四 and 五, and the third line lies 70 below the
    // first.
    EXPECT_EQ(find("一二")->object->y, HALF_H - 110);
    EXPECT_EQ(find("五")->object->y, HALF_H - 40);
    // Both centres are looked up before the first touch is posted, and no step runs between the
    // taps, so the second button is hit although the first tap already answers the dialog.
    for (const Point button : {find("确   定")->bounds.center(), find("取   消")->bounds.center()}) {
        input::postTouch(TouchPhase::began, button);
        input::postTouch(TouchPhase::ended, button);
    }
    wait(5ms);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sees("提 示"));
}

// Two ways out tapped in one frame: the first closes the popup, and the closing popup hears the second no more, even
// where its content lies in a container above the box.
TEST_F(Popups, AClosingPopupHearsNoSecondWayOut) {
    // Posts both taps before the single step, so that they arrive in the same frame; the tap
    // helper of the fixture would step in between.
    const auto tapBoth = [](Point first, Point second) {
        for (const Point point : {first, second}) {
            input::postTouch(TouchPhase::began, point);
            input::postTouch(TouchPhase::ended, point);
        }
        engine::step(0ms);
    };
    int closed = 0;
    int confirmed = 0;
    const auto container = display::newGroup(view);
    const auto box = gameUiMod::createPopupBoxBg({.parent = container, .closeListener = [&] { ++closed; }});
    // The button is a sibling of the box inside the container, not a child of it, so closing the
    // box has to silence the container as well.
    myWidget::textButton({.parent = container, .x = HALF_W, .y = HALF_H, .text = "确   定", .onRelease = [&] {
                              ++confirmed;
                              box->removeGroup();
                          }});
    tapBoth(find("btn_rect_close")->bounds.center(), find("确   定")->bounds.center());
    wait(5ms);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(container->isRemoved());

    const auto bubble = gameUiMod::showBubblePopup({.closeFunc = counter()});
    myWidget::textButton(
        {.parent = bubble->content(), .x = HALF_W, .y = HALF_H, .text = "领   取", .onRelease = [&] { ++confirmed; }});
    // A bubble ignores taps while it is opening, so it needs this time before the first tap can
    // close it.
    wait(400ms);
    // The first tap falls near the top of the screen, off the button, and closes the bubble; the
    // second lands on the button in the middle.
    tapBoth({HALF_W, 60}, SCREEN_CENTER);
    wait(400ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(bubble->isRemoved());
}

TEST_F(Popups, AGreyOkButtonDoesNothing) {
    gameUiMod::showConfirmDialog({.haveCancel = false, .isGray = true, .okListener = counter()});
    EXPECT_NEAR(find("确   定")->bounds.center().x, HALF_W, 2);
    tap("确   定");
    wait(5ms);
    // Also proves that the grey button left the dialog open, since a tap by name fails when
    // nothing of that name is on screen.
    tap("btn_rect_close");
    wait(5ms);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(touchesPass());
}

TEST_F(Popups, APopupBoxTakesItsOwnContainerWithItButNoSharedOne) {
    // The fixture's view goes away with its box, while the global group has to survive because
    // other things live in it.
    for (const auto& parent : {view, globalGroup()}) {
        const auto box = gameUiMod::createPopupBoxBg({.parent = parent, .closeListener = counter()});
        tap("btn_rect_close");
        // A second removal after the tap must change nothing: the listener still counts once a
        // round, which gives 2 in the end.
        box->removeGroup();
        wait(5ms);
        EXPECT_TRUE(box->isRemoved());
        EXPECT_EQ(parent->isRemoved(), parent == view);
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(Popups, BubblesOpenedTogetherCanEachBeClosed) {
    const auto first = gameUiMod::showBubblePopup({.closeFunc = counter()});
    wait(100ms);
    const auto second = gameUiMod::showBubblePopup({.closeFunc = counter()});
    // The second bubble has only just opened and the first is 100 ms old; this early tap closes
    // neither.
    tap(SCREEN_CENTER);
    wait(400ms);
    EXPECT_EQ(calls, 0);
    // Newest first, since the tap goes to the bubble on top; the older one closes only with the
    // next tap.
    for (const auto& popup : {second, first}) {
        tap(SCREEN_CENTER);
        wait(220ms);
        EXPECT_TRUE(popup->isRemoved());
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(Popups, TheLoadingViewBlocksAtOnceAndSpinsLate) {
    constexpr auto spinner = "assets/unpack/sprites/common/loading.png";
    gameUiMod::createLoadingView();
    wait(700ms);
    // Asking again restarts the wait for the spinner: at 1400 ms in all it is still hidden, and it
    // shows by 1460, which is 760 after this call. One close then ends both requests.
    gameUiMod::createLoadingView();
    wait(700ms);
    EXPECT_FALSE(touchesPass() || sees(spinner));
    wait(60ms);
    EXPECT_TRUE(sees(spinner));
    gameUiMod::closeLoadingView();
    gameUiMod::createNoMaskLoadingView();
    EXPECT_TRUE(touchesPass());
    gameUiMod::closeNoMaskLoadingView();
}

TEST_F(Popups, AStripThatLostItsBackgroundIsBuiltAgainAndAlone) {
    // The count is captured here, before the first notice, so that strips() gives only what the
    // notices add to the global group.
    const auto strips = [before = globalGroup()->numChildren()] { return globalGroup()->numChildren() - before; };
    noticeMod::addNoticeData({.ContentList = {"A"}, .PlayTime = 1});
    noticeMod::addNoticeData({.ContentList = {"B"}, .PlayTime = 0});
    // Takes the background away under the running strip; the module has to notice this and replace
    // the strip instead of adding a second one.
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with("notice_bg")) item.object->removeSelf();
    }
    engine::stepFor(20s);
    EXPECT_TRUE(sees("notice_bg"));
    EXPECT_EQ(strips(), 1);
    noticeMod::clean();
}

TEST_F(Popups, UrgentNoticesGoAheadOfTheRunsLeft) {
    noticeMod::addNoticeData({.ContentList = {"A"}, .PlayTime = 2});
    noticeMod::addNoticeData({.ContentList = {"B"}});
    noticeMod::addNoticeData({.ContentList = {"C"}, .Priority = 1});
    noticeMod::addNoticeData({.ContentList = {"D"}, .Priority = 1});

    std::string order;
    Object last;
    for (int second = 0; second < 40; ++second) {
        engine::stepFor(1s);
        for (const auto& item : inspect::visibleItems()) {
            // Adds a name only when the text object differs from the last one seen, so a run that
            // spans several samples counts once.
            if (item.kind == inspect::Item::Kind::text && std::exchange(last, item.object) != item.object) {
                order += item.name;
            }
        }
    }
    // A finishes the run it has begun, then C and D go in order of arrival, then comes A's second
    // run and last B.
    EXPECT_EQ(order, "ACDAB");
    EXPECT_FALSE(sees("notice_bg"));

    noticeMod::addNoticeData({.ContentList = {"E"}, .PlayTime = 0});
    engine::stepFor(30s);
    EXPECT_TRUE(sees("notice_bg"));
    noticeMod::clean();
    EXPECT_FALSE(sees("notice_bg"));
}

}  // namespace
