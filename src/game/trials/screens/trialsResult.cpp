// The result of a fight, and the effect of a chapter that it has opened.
#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/awardGain.h"
#include "game/common/convertMod.h"
#include "game/common/goodsIcon.h"
#include "game/common/mapScenes.h"
#include "game/shop/model/goodsMod.h"
#include "game/trials/screens/trialsScene.h"
#include "game/trials/screens/trialsUi.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace trialsUi {
namespace {

constexpr auto unlockTag = "trialsUnlockEffect";
constexpr double unlockDigitStep = 55;
constexpr double awardPitch = 150;
constexpr Point homeView{-300, -40};

/// "第 n 章节开启", in the plain or the lit frames.
Group unlockLine(const Group& parent, int chapter, bool isLit) {
    const std::string light = isLit ? "_light" : "";
    auto line = display::newGroup(parent);
    // The offsets leave room for one more digit. Chapter 7 puts the number at -40 and the closing
    // word at 80, while chapter 12 puts them at -62 and 120. A third digit has no layout of its
    // own and would use the two-digit one.
    const bool twoDigits = chapter >= 10;
    imageMod::create(line, "text", 1, "text_trials_chapter_di" + light, {-150, 0});
    uiMod::numberUsingPackImage({.parent = line,
                                 .x = twoDigits ? -62 : -40,
                                 .value = chapter,
                                 .set = "trials_unlock" + light,
                                 .anchorX = 0.5,
                                 .step = unlockDigitStep});
    imageMod::create(line, "text", 1, "text_trials_section_open" + light, {twoDigits ? 120.0 : 80.0, 0});
    // Lines start hidden, and chapterUnlockEffect() shows them at different moments: the main one
    // at once, the ghost and the lit one in the middle of the stamp animation.
    line->isVisible = false;
    return line;
}

// Last step of the unlock effect. The view is asked for again because the overlay may have closed
// during the flight; the button is then not selected, but the light still plays and leads to the
// chapter.
void finishUnlock(const Group& effect, int chapter, Point button) {
    auto light = sprNewMod::playSprite(effect, "trials_unlock_light", button);
    if (auto* view = trialsView()) view->selectChapterBtn(chapter);
    // The listener holds the group by value, so the effect stays reachable until it removes itself
    // here. Removing it also takes away the touch blocker that chapterUnlockEffect() put in it.
    light->listener = [effect, chapter] {
        effect->removeSelf();
        trialsMod::gotoTrialsScene(chapter);
    };
}

void flyToButton(const Group& effect, const Image& banner, const Group& main, int chapter) {
    auto* view = trialsView();
    // Without the overlay there is no button to fly to. The effect must still be removed, or its
    // touch blocker would stay on the screen.
    if (!view) return effect->removeSelf();
    // The strip has to scroll first, since the button's place on the screen is known only once it
    // has come to rest. Everything that follows hangs on that callback.
    view->scrollChapter(chapter, 200ms, [effect, banner, main, chapter](Point button) {
        tween::to(banner, {.time = 200ms, .x = SCREEN_W + banner->width(), .tag = unlockTag});
        // This flight takes 300ms against the banner's 200ms, so the banner has left the screen
        // before finishUnlock() runs.
        tween::to(main, {.time = 300ms,
                         .x = button.x,
                         .y = button.y,
                         .scale = 0.1,
                         .tag = unlockTag,
                         .onComplete = [effect, main, chapter, button] {
                             main->isVisible = false;
                             finishUnlock(effect, chapter, button);
                         }});
    });
}

// Shared way out of the result screen. The award effect shows only with awards and no opened
// chapter, so leaveForHome() passes neither and gets no banner.
void closeResult(const Group& screen, const Awards& awards, std::optional<int> openedChapter) {
    if (!openedChapter && !awards.empty()) gameUiMod::showNewGettAwardEffect({.itemList = awards});
    trialsMod::cleanShowLostInfo();
    screen->removeSelf();
}

void addAwards(const Group& screen, const Awards& awards, double top) {
    uiMod::strokeText(
        {.parent = screen, .x = 60, .y = top, .str = "● 奖励", .size = 24, .color1 = 3, .anchor = Anchor::left});
    display::newRect(screen, {HALF_W, top + 26}, {520, 2}, Color::rgb(190, 150, 90));
    // Centres the row: with three awards the first cell stands 150 left of the middle, with two
    // 75. std::ssize is signed, so subtracting one from a small count can't wrap, and the product
    // is a double, so halving drops nothing.
    const double first = HALF_W - awardPitch * (std::ssize(awards) - 1) / 2;
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const auto& award = awards[index];
        const double x = first + awardPitch * static_cast<double>(index);
        goodsMod::addAwardCell(
            {.parent = screen, .x = x, .y = top + 110, .goods = award, .nameAt = {0, 78}, .outline = Color::black()});
    }
}

// The change of scene waits until the clouds cover the screen, so the player doesn't see the map
// jump. They part again from the didHide() of the trials overlay once it is hidden.
void leaveForHome(const Group& screen) {
    closeResult(screen, {}, {});
    trialsChangeEffectShow([] {
        convertMod::goto_({.sceneName = mapScenes::home});
        convertMod::goto_({.pos = homeView});
        scenes::hideOverlay();
    });
}

}  // namespace

// Runs as a chain of callbacks: the stamp animation, then flyToButton(), then finishUnlock(). The
// view pointer is used only during this call; the later steps fetch it anew.
void chapterUnlockEffect(int chapter) {
    auto* view = trialsView();
    if (!view) return;
    auto effect = display::newGroup(globalGroup());
    // Nearly invisible, it keeps touches from the map while the effect runs. It is a child of the
    // effect and goes with it.
    uiMod::createTouchBlocker(effect)->alpha = 0.01;
    auto banner = imageMod::create(effect, "box", 1, "box_trials_unlock_bg", {HALF_W, 330});
    // Three copies of one line at one spot: the ghost swells and fades, the main one is stamped in
    // and flies to the button, and the lit one flashes over it.
    auto ghost = unlockLine(effect, chapter, false);
    auto main = unlockLine(effect, chapter, false);
    auto lit = unlockLine(effect, chapter, true);
    for (const auto& line : {ghost, main, lit}) line->setPosition(HALF_W, 330);
    ghost->setScale(1.2, 1.2);
    ghost->alpha = 0.7;
    main->isVisible = true;
    animations::apply8(main,
                       {.parent = view->viewGroup(),
                        .tag = unlockTag,
                        .shakeRange = 10,
                        .accelerate = 20,
                        .midListener =
                            [ghost, lit] {
                                ghost->isVisible = true;
                                lit->isVisible = true;
                                lit->alpha = 0;
                                tween::to(ghost, {.time = 500ms, .scale = 1.6, .alpha = 0, .tag = unlockTag});
                                // The flash rises in 200ms and falls in 300ms, so it ends together
                                // with the ghost's 500ms fade.
                                tween::to(lit, {.time = 200ms, .alpha = 1, .tag = unlockTag, .onComplete = [lit] {
                                                    tween::to(lit, {.time = 300ms, .alpha = 0, .tag = unlockTag});
                                                }});
                            },
                        .listener = [effect, banner, main, chapter] { flyToButton(effect, banner, main, chapter); }});
}

// Entry for a settled fight, also called by the overlay's didShow(). While checkIsPlayBattle()
// holds, it builds no screen and just sets the flag.
void showTrialsFightResult(bool won, const Awards& awards, std::optional<int> openedChapter) {
    if (trialsMod::checkIsPlayBattle()) return trialsMod::setShowLostFlag(false);

    auto screen = display::newGroup(globalGroup());
    auto backdrop = display::newRect(screen, SCREEN_CENTER, {SCREEN_W, SCREEN_H}, Color::black());
    backdrop->alpha = 0.9;
    screen->swallowInput();
    imageMod::create(screen, "battle", 1, won ? "win" : "lose", {HALF_W, 300});
    musicMod::play(won ? sounds::victory : sounds::defeat);

    // The losses are summed now, before closeResult() calls cleanShowLostInfo(). The total has 64
    // bits, and an empty list gives 0.
    std::int64_t wounded = 0;
    for (const auto& loss : trialsMod::getLostInfo()) wounded += loss.HurtNum;
    imageMod::create(screen, "box", 1, "box_trials_hurt_disciple_bg", {HALF_W, 500});
    uiMod::numberUsingPackImage(
        {.parent = screen, .x = HALF_W + 60, .y = 500, .value = wounded, .set = "trials_lost_red", .step = 20});

    if (!awards.empty()) addAwards(screen, awards, 600);
    if (!won) {
        uiMod::strokeText({.parent = screen,
                           .x = HALF_W,
                           .y = 880,
                           .str = "城主不要气馁,提升实力后继续挑战",
                           .size = 24,
                           .color1 = 3});
        // A second way out, offered after a defeat only: it goes to the home map instead of back
        // to the trials.
        auto develop = imageMod::create(screen, "button", 1, "button_build_dev", {HALF_W, 980});
        gameUiMod2::btnClick(develop, [screen] { leaveForHome(screen); });
    }
    backdrop->onTap([screen, awards, openedChapter] {
        // The short timer lets the tap handler return before the screen that it belongs to is
        // removed. The lambdas hold copies of the awards and the chapter, as the caller's
        // references are gone by then.
        timer::after(screen, 1ms, [screen, awards, openedChapter] {
            closeResult(screen, awards, openedChapter);
            // Starts after the result has been removed, so the two don't overlap.
            if (openedChapter) chapterUnlockEffect(*openedChapter);
        });
    });
}

}  // namespace trialsUi
