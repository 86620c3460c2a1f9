/*
 * Fills a few screens with widgets, steps the engine until their opening movements are well under
 * way or over, and captures each screen. These tests assert little, as the pictures are meant for
 * the eye. The rest measure instead: where formation slots stand, whether the clouds leave a gap,
 * and whether display objects remain after a visit. `addPanel` serves both kinds.
 */
#include <filesystem>

#include "game/common/alliancePop.h"
#include "game/common/armyFormation.h"
#include "game/common/buildingPanel.h"
#include "game/common/itemPopup.h"
#include "platform/scene.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/chestButton.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/loadingView.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/noticeMod.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/smallTabPanel.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"
#include "widgetTest.h"

// Shows that every widget finds its pictures, and leaves build/shots/widgets-*.png to look at.
namespace {

using namespace gameUiMod;

class Gallery : public WidgetTest {
protected:
    // The path is relative to the directory the test runs in. Creating a directory that already
    // exists does no harm, so every shot can ask for it; a capture that cannot be saved fails the
    // test.
    static void shoot(std::string_view name) {
        std::filesystem::create_directories("build/shots");
        EXPECT_TRUE(engine::saveCapture(fmt::format("build/shots/widgets-{}.png", name)));
    }

    // Puts a large and a small tab panel in `view`. Each gets the content of a tab before that tab
    // is shown, and the badges cover a short count, a bare ball and a count above 99.
    void addPanel() {
        const auto panel =
            tabPanel::createTabPanel({.parent = view, .tabCfg = {{"背 包"}, {"商 店"}, {"邮 件"}, {"战 报"}}});
        panel->addTabContent(1, display::newGroup());
        panel->showTabContent(1);
        panel->setRoundNum(2, 12);
        panel->setRoundNum(3, bareRedBall);
        const auto small = smallTabPanel::createSmallTabGroup(
            {.parent = view, .tabCfg = {{"资 源"}, {"加 速"}, {"战 争"}, {"其 他"}}});
        small->addTabContent(2, display::newGroup());
        small->showTabContent(2);
        small->setRoundNum(1, 150);
    }
};

// The destination that `changeEffect` is given by name further down. It stands at namespace scope
// so that it exists before the test that needs it.
const scenes::Entry<scenes::Scene> emptyScene{"test.gallery"};

TEST_F(Gallery, Controls) {
    addPanel();
    // Three buttons at x 100, 300 and 500, with `scaleNum` 1, 2 and 3: the first plain, the second
    // red, the third grey.
    for (int length = 1; length <= 3; ++length) {
        myWidget::textButton({.parent = view,
                              .x = 200 * length - 100,
                              .y = 260,
                              .text = "领 取",
                              .isRed = length == 2,
                              .scaleNum = length,
                              .isInk = myWidget::Backing::ink,
                              .isGray = length == 3});
    }
    gameUiMod2::awardBoxClick({.parent = view, .x = 80, .y = 360});
    uiMod::numberUsingImage({.parent = view, .x = 160, .y = 360, .value = "+12.5/30"});
    uiMod::strokeLine({.parent = view, .x1 = 340, .y1 = 360, .x2 = 460, .color1 = 13});
    gameUiMod2::createSpriteNum(display::newGroup(view, {580, 360}), "scene_loading_num", 507);

    createCutProgressBar({.parent = view, .x = 30, .y = 440, .barName = "bar_green"})->setBarScale(0.6);
    createNewProgressBar({.parent = view, .x = 360, .y = 440})->setBarScale(0.6);
    createMainProgressBar({.parent = view, .x = 30, .y = 500, .buttonName = "btn_add"})->setBarScale(1);
    createNewProgressBar({.parent = view, .x = 380, .y = 500, .barType = 4})->setBarScale(0.6);
    createMaskProgressBar({.parent = view, .x = 70, .y = 570})->setBarScale(0.6);
    createSceneLoadingBar(view, {120, 620})->setBarScale(0.6);

    uiMod::createRegularNinePatchImage({.parent = view, .x = HALF_W, .y = 800, .width = 590, .height = 280});
    uiMod::mulColorText({.parent = view,
                         .x = 60,
                         .y = 720,
                         .strs = {"少侠可愿花费", "120元宝", "立即完成正殿的升级?建成后可招募更多弟子。"},
                         .colors = {10, 9, 10},
                         .width = 490});
    createMySlider({.parent = view, .x = HALF_W, .y = 800, .haveSliderTxt = true})->setCurValue(25);
    createMySlider({.parent = view, .x = HALF_W, .y = 890, .maxValue = 120000, .showNum = true})->setCurValue(80000);
    // No ended phase follows, so the slider is still held when the picture is taken and its bubble
    // can be seen.
    touch(TouchPhase::began, find("btn_slider2")->bounds.center());
    createNoMaskLoadingView();
    engine::stepFor(800ms);
    shoot("controls");
}

TEST_F(Gallery, Dialogs) {
    addPanel();
    showConfirmDialog({.content = "遣散后将无法找回,确定要遣散这些弟子吗?"});
    noticeMod::addNoticeData({.ContentList = {"恭喜", "张无忌", "夺得武林盟主之位!"}, .ColorList = {1, 19, 1}});
    // The dialog and the notice get these 3 s and the next 600 ms; the prompt and the message made
    // in between are only 600 ms old in the picture.
    engine::stepFor(3s);
    uiMod::prompt("资源不足", uiMod::PromptTouch::blocked, 900);
    showMsgPopup({.posy = 1020});
    engine::stepFor(600ms);
    shoot("dialog");
    // The notice was given no parent, so it does not hang on `view` and has to be cleared by hand.
    noticeMod::clean();
}

TEST_F(Gallery, Boxes) {
    createBoardBg({.parent = view});
    createPopupBoxBg({.y = 330, .height = 300, .titleText = "使用道具"});
    const auto bubble = showBubblePopup({.y = 760, .height = 360, .title = "玩法说明", .alpha = 0.01});
    uiMod::plainText({.parent = bubble->content(), .x = HALF_W, .y = HALF_H, .str = "点击任意处关闭", .color = 10});
    createLoadingView();
    engine::stepFor(800ms);
    shoot("boxes");
}

TEST_F(Gallery, FeatureWidgets) {
    tabPanel::createHideTabPanel({.parent = view});
    // Mixes ordinary entries with a count of 0 and an id of 9999, so the picture also shows how
    // such slots look.
    createArmyFormation({.parent = view, .y = 560, .formation = {{1, 500, 1}, {2, 0, 2}, {9999, 30, 3}, {3, 1200, 5}}});
    showItemPopup({{.Type = enums::goodsType::GAME_GOLD, .Count = 100}}, 450);
    engine::stepFor(750ms);
    shoot("building");
    engine::stepFor(1s);

    createAlliancePop(true, counter());
    engine::stepFor(500ms);
    shoot("alliance");
    // Found by its label, whose inner spaces must match exactly. One tap has to call the listener
    // and take the popup away within 30 ms.
    tap("加   入");
    wait(30ms);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sees("加   入"));
}

// Slots 1 to 3 fill the upper row at y 95 and 4 to 6 the lower at 355, with columns 180 apart. The
// entries come as 1, 5, 3 but the children follow slot order: child 4 starts slot 3 at the upper
// right, child 7 slot 5 in the lower middle.
TEST_F(Gallery, FormationSlotsStandInTwoRowsOfThree) {
    const auto formation = createArmyFormation({.parent = view, .formation = {{1, 500, 1}, {5, 1200, 5}, {3, 7, 3}}});
    // The box, then a card, its name and its count for each slot taken.
    ASSERT_EQ(formation->numChildren(), 10);
    EXPECT_EQ(formation->child(1)->position(), (Point{HALF_W - 180, 95}));
    EXPECT_EQ(formation->child(4)->position(), (Point{HALF_W + 180, 95}));
    EXPECT_EQ(formation->child(7)->position(), (Point{HALF_W, 355}));
    EXPECT_EQ(formation->child(9)->position(), (Point{HALF_W, 355 + 90}));
}

TEST_F(Gallery, TheCloudsCoverTheWholeScreen) {
    // Pure black has no green, so any sample above 0.2 must come from a cloud. The view goes to
    // the back to let the clouds be drawn over it.
    display::newRect(view, SCREEN_CENTER, SCREEN_SIZE, Color::black());
    view->toBack();
    changeEffect("test.gallery");
    const auto expectEverywhere = [](bool isCloudy) {
        const auto screen = engine::capture().value();
        for (int y = 0; y < screen.height; y += 15) {
            // Samples every 9 across and 15 down. The assertion leaves only the lambda, so a gap
            // is reported once, at its first point, and the test goes on.
            for (int x = 0; x < screen.width; x += 9) ASSERT_EQ(screen.at(x, y).g > 0.2, isCloudy) << x << ", " << y;
        }
    };
    expectEverywhere(false);
    wait(210ms);
    expectEverywhere(true);
    shoot("clouds");
}

// Objects that are made once and kept would spoil a comparison with zero, so the first visit sets
// the measure and the second must add nothing to it.
TEST_F(Gallery, NothingIsLeftOnceTheWidgetsAreGone) {
    const auto visit = [this] {
        addPanel();
        // The callback holds a handle to the group that holds the slider. Unless removal lets go
        // of such a loop, the count grows with each visit.
        createMySlider({.parent = view, .updateUi = [group = view](std::int64_t) {}});
        uiMod::numberUsingImage({.parent = view, .value = 7});
        showBubblePopup({.parent = view})->removeGroup();
        showConfirmDialog({.parent = view, .okListener = [group = view] {}});
        tabPanel::createHideTabPanel({.parent = view, .tabCfg = {{"甲"}}});
        showMsgPopup("好");
        // The message was given no parent, so `removeChildren` does not reach it; it has this time
        // to go by itself.
        engine::stepFor(3s);
        view->removeChildren();
        engine::step();
        return display::DisplayObject::liveCount();
    };
    const auto afterFirstVisit = visit();
    EXPECT_EQ(visit(), afterFirstVisit);
}

}  // namespace
