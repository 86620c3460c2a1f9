/*
 * Builds a full-screen panel from a board and a row of tabs, and runs its entrance, exit and
 * closing. The entrance brings the title bar first and then the tabs; the exit takes the tabs away
 * first and then the title bar. Each stage starts from the end of the one before, so
 * `effect.finish` is reached by one last step, and the paths without tabs or without effects must
 * call it themselves. The shown list moves alongside on its own delay.
 */
#include "ui/widgets/tabPanel.h"

#include "core/runtime/runtime.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"

namespace tabPanel {
namespace {

constexpr double leftPadding = 25;
constexpr double topPadding = 100;
constexpr double tabPadding = 150;

constexpr Millis titleBarTime = 100ms;
constexpr Millis tabStagger = 150ms;

}  // namespace

Point tabPlace(int id) {
    // Ids count from 1, so tab 1 lies at 25 and tab 3 at 25 + 2 * 150 = 325.
    return {leftPadding + (id - 1) * tabPadding, topPadding};
}

void TabPanelObject::build(const TabPanelOptions& options) {
    closeListener = options.closeListener ? options.closeListener : gameUiMod::slideOverlayAway;
    hasCloseEffect_ = options.isCloseEffect;
    hidesTabs = options.isHideTab;
    tellsHiddenContent = true;

    board = gameUiMod::createBoardBg(
        {.parent = this, .bgImgPath = options.bgImgPath, .titleBgPath = options.titleBgPath, .closeListener = [this] {
             close();
         }});
    if (options.topType == TabBacking::secondBar)
        display::newImage(this, "assets/unpack/bg/scene_tab_top_1.jpg", {HALF_W, 115});

    const std::string frame = options.btnType == TabFrames::small ? "btn_stab" : "btn_tab";
    for (const auto& entry : options.tabCfg) {
        const Point place = tabPlace(tabCount() + 1) + Point{0, options.btnAddH};
        // The selected frame is found by name alone, so each frame used here needs a partner
        // ending in "_over" in the same sheet.
        auto& added = addFrameTab(place, frame, frame + "_over", sounds::tabClick.index);
        addLabel(added, entry.decTxt, entry.size, entry.size);
        addRedBall(added, {15, 10}, {1, -2});
    }

    if (!options.titleImg.empty()) {
        imageMod::create(board->topBgGroup, "text", options.textPackIndex, options.titleImg, {HALF_W, 25});
    }
    if (!options.isNotTopBg) display::newImage(this, "assets/unpack/bg/scene_top.jpg", {HALF_W, 160});
}

void TabPanelObject::build(const PictureTabPanelOptions& options) {
    closeListener = options.closeListener ? options.closeListener : gameUiMod::slideOverlayAway;
    gameUiMod::BoardOptions boardOptions{.parent = this, .closeListener = [this] { close(); }};
    if (!options.bgImgPath.empty()) boardOptions.bgImgPath = options.bgImgPath;
    board = gameUiMod::createBoardBg(boardOptions);

    // The place is worked out before the tab is added, so the count plus one is the new tab's id.
    for (const auto& entry : options.tabCfg) addRedBall(addPictureTab(tabPlace(tabCount() + 1), entry), {30, 15});
    if (!options.titleImg.empty()) display::newImage(this, options.titleImg, {HALF_W, 29});
}

void TabPanelObject::close() {
    // Holds a reference to the panel, so that it lives until the exit effect has ended. The
    // contents are told before `closeListener`, which may take the panel away.
    const auto finish = [self = TabPanel(this)] {
        self->removeAllTabContents();
        self->closeListener();
    };
    if (!hasCloseEffect_) return finish();
    // Entrance and exit move the same title bar and tabs, so this call has to come before the exit
    // starts.
    gameUiMod2::cancelViewEffect();
    exitEffect({.listener = finish});
}

void TabPanelObject::enterEffect(myWidget::ViewEffect effect) {
    if (runtime::ui.isSkipEnterEffect) return effect.finish();

    const Millis delay = effect.delay.value_or(400ms);
    const auto titleBar = board->topBgGroup;
    titleBar->isVisible = false;
    // The tabs wait unseen until the title bar is down and `flyTabsIn` starts them.
    for (int id = 1; id <= tabCount(); ++id) tab(id).group->isVisible = false;
    tween::from(titleBar, {.time = titleBarTime,
                           .delay = delay,
                           .y = titleBar->y - titleBar->height(),
                           .tag = myWidget::viewEffectTag,
                           .onStart = [titleBar] { titleBar->isVisible = true; },
                           .onComplete = [this, effect] { flyTabsIn(effect); }});
    // Timed to start with the first flying tab: 400 ms of delay and 100 ms for the title bar make
    // 500 ms.
    if (const auto list = shownList()) list->enterEffect({.delay = delay + titleBarTime});
}

void TabPanelObject::flyTabsIn(const myWidget::ViewEffect& effect) {
    // With no flight there is no landing to report the end, so it is reported here.
    if (tabCount() == 0 || hidesTabs) return effect.finish();
    for (int id = 1; id <= tabCount(); ++id) {
        const auto land = [this, id, effect] {
            revealTab(id);
            if (id == 1) effect.finish();
        };
        // Tab 1 flies even when it has disappeared, because its landing ends the effect;
        // `revealTab` then hides it again. It also starts last: of four tabs, tab 4 starts at once
        // and tab 1 after 450 ms.
        if (tab(id).hasDisappeared && id != 1) continue;
        myWidget::flyIn(tab(id).group, -SCREEN_W, (tabCount() - id) * tabStagger, land);
    }
}

void TabPanelObject::exitEffect(myWidget::ViewEffect effect) {
    if (runtime::ui.isSkipExitEffect) return effect.finish();

    const Millis delay = effect.delay.value_or(0ms);
    // Runs when the last tab is out, and its own end finishes the whole effect.
    const auto liftTitleBar = [titleBar = board->topBgGroup, effect] {
        const auto vanish = [titleBar, effect] {
            titleBar->isVisible = false;
            effect.finish();
        };
        tween::to(titleBar, {.time = titleBarTime,
                             .y = titleBar->y - 2 * titleBar->height(),
                             .tag = myWidget::viewEffectTag,
                             .onComplete = vanish});
    };
    // Tabs leave in the order of their ids, 150 ms apart. Hidden ones are not skipped, since the
    // last tab must fly for the title bar to follow.
    for (int id = 1; id <= tabCount(); ++id) {
        const auto next = id == tabCount() ? liftTitleBar : std::function<void()>();
        myWidget::flyOut(tab(id).group, -SCREEN_W, delay + (id - 1) * tabStagger, next);
    }
    // Without tabs nothing would set the title bar going.
    if (tabCount() == 0) liftTitleBar();
    if (const auto list = shownList()) list->exitEffect({.delay = delay});
}

TabPanel createTabPanel(const TabPanelOptions& options) {
    return display::make<TabPanelObject>(options.parent, options);
}

TabPanel createNewTabPanel(const PictureTabPanelOptions& options) {
    return display::make<TabPanelObject>(options.parent, options);
}

}  // namespace tabPanel
