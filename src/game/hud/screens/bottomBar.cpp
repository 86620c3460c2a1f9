/*
 * Builds the bar along the bottom edge: one switch between home and world, and a row of feature
 * buttons with badges. `build` must run first, since `change` and the badge refreshes use the
 * objects it creates. Map changes go through `goToMap`, while the features open as screens over
 * the current scene, except the alliance, which may do either.
 */
#include "game/hud/screens/bottomBar.h"

#include "game/alliance/model/allianceMod.h"
#include "game/common/mainUiMod.h"
#include "game/common/refreshRedPointMod.h"
#include "game/common/weatherMod.h"
#include "game/hud/mapScenes.h"
#include "game/hud/screens/hudParts.h"
#include "game/mail/sceneNames.h"
#include "game/shop/sceneNames.h"
#include "game/tasks/model/taskMod.h"
#include "game/trials/model/trialsMod.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/sceneChange.h"

namespace hud {
namespace {

constexpr double barHeight = 90;
/// The trials button, first of the row, stands where the tutorial points at it; the bag, fourth, where the awards fly.
constexpr double firstX = 191;
constexpr double bagX = 460;
// Three steps lie between the first and the fourth button: (460 - 191) / 3 is about 89.7, which
// puts the fifth at about 550.
constexpr double rowStep = (bagX - firstX) / 3;
/// Where the awards fly to the bag.
constexpr double rowY = SCREEN_H - 50;
constexpr double switchY = SCREEN_H - 63;

template <class Name>
void openFeature(const Name& scene) {
    openScreen(scene, scenes::Effect::fromBottom, 400ms);
}

}  // namespace

void BottomBar::build() {
    // Added before the buttons, so that it lies beneath them and catches the taps that miss them;
    // otherwise those would reach the map behind the bar.
    display::newTouchArea(this, {HALF_W, SCREEN_H - barHeight / 2}, {SCREEN_W, barHeight})->swallowInput();
    uiMod::anchored(imageMod::create(this, "box", 1, "box_main_ui_bottom", {HALF_W, SCREEN_H}), Anchor::bottom);

    // Both switches stand on the same spot, so `change` has to keep exactly one of them visible.
    const auto addSwitch = [this](const char* frame, const char* target) {
        const auto go = [this, target] {
            musicMod::play(sounds::sceneSwitch);
            goToMap(target);
        };
        return myWidget::createButton({.parent = this, .x = 64, .y = switchY, .defaultFile = frame, .onRelease = go});
    };
    toWorld_ = addSwitch("btn_main_world", mapScenes::world);
    toHome_ = addSwitch("btn_main_home", mapScenes::home);

    trialsBall_ = addFeature(1, "btn_defend", [] { trialsMod::gotoTrialsScene(); });
    taskBall_ = addFeature(2, "btn_mission", [] { openFeature(taskMod::missionSceneName); });
    mailBall_ = addFeature(3, "btn_mail", [] { openFeature(mailScenes::mailbox); });
    // The badge returned for the bag is not kept, so no refresh here touches it.
    addFeature(4, "btn_bag",
               [] { openScreen(shopScenes::bagShop, scenes::Effect::fromBottom, 400ms, {.showTabId = 1}); });
    allianceBall_ = addFeature(5, "btn_alliance", [this] { openAlliance(); });
    // Has to come after the four badges are assigned, as it passes all of them on.
    reflashAllRedBall();
}

// `place` counts from 1: place 3 gives x = 191 + 2 * 89.7, about 370, with the badge 28 to the
// right of the button's centre and 30 above it.
RedBall BottomBar::addFeature(int place, const char* frame, std::function<void()> open) {
    const auto press = [open = std::move(open)] {
        open();
        // Only a screen that did open will slide the HUD back.
        if (scenes::overlay()) mainUiMod::mainUiDynEffect(true);
    };
    const double x = firstX + (place - 1) * rowStep;
    myWidget::createButton({.parent = this, .x = x, .y = rowY, .defaultFile = frame, .onRelease = press});
    return gameUiMod::createRedBallGroup({.parent = this, .x = x + 28, .y = rowY - 30});
}

void BottomBar::goToMap(const char* sceneName) {
    // The weather is closed only when the city is left for a scene that exists, and half a second
    // late, while the scene change is under way.
    if (scenes::currentName() == mapScenes::home && scenes::isDefined(sceneName)) {
        timer::after(this, 500ms, weatherMod::close);
    }
    mainUiMod::mainUiDynEffect(true);
    gameUiMod::changeEffect(sceneName);
}

void BottomBar::openAlliance() {
    if (scenes::currentName() == mapScenes::alliance) return;
    // A player without an alliance gets the screen for the unorganized instead of the alliance's
    // map.
    allianceMod::getAllianceInfo() ? goToMap(mapScenes::alliance) : openFeature(allianceMod::unorganizedScene);
}

void BottomBar::change(const std::string& sceneName) {
    isVisible = sceneName != mapScenes::contest;
    toWorld_->isVisible = sceneName == mapScenes::home;
    // Everywhere but at home, the button that leads home is shown, on the alliance's map too.
    toHome_->isVisible = !toWorld_->isVisible;
    allianceBall_->show();
    // Comes after `show()`, which would otherwise undo it. Only the badge is hidden; the button
    // stays.
    if (sceneName == mapScenes::alliance) allianceBall_->isVisible = false;
}

void BottomBar::reflashAllRedBall() {
    refreshRedPointMod::reflashTrialsRedBall(trialsBall_);
    refreshRedPointMod::reflashTaskRedBall(taskBall_);
    refreshRedPointMod::reflashMailRedBall(mailBall_);
    refreshRedPointMod::reflashHelpRedBall(allianceBall_);
}

void BottomBar::reflashTaskBtnRedBall() {
    refreshRedPointMod::reflashTaskRedBall(taskBall_);
}

}  // namespace hud
