/*
 * Shows one sect at a time on two linked strips, large figures and small portraits, over a
 * background with drifting particles. Whichever strip is swiped sets `curRoleIndex`, slides the
 * other along and moves the chosen frame. During a swipe the effects, arrows and captions fade
 * out; afterwards they return, with the captions of the sect then chosen. Sects are numbered from
 * 1 while `sects_` is indexed from 0, and it must be filled before the strips are made.
 */
#include "game/common/sectChooser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/random.h"
#include "core/tables/controlSetting.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/maskLayer.h"

namespace gameUiMod2 {
namespace {

constexpr Millis fadeTime = 400ms;
constexpr int particleCount = 15;

struct SectLayout {
    /// Within its page.
    Point figure;
    double scale = 1;
    bool isMirrored = false;
    /// From the middle of the screen.
    Point name;
    Point description;
};

// The name stands 262 right of and 270 above the screen's middle, the description 66 further left
// and 35 lower. `facingLeft` keeps that gap but moves both 12 to the left.
constexpr SectLayout facingRight(double figureX) {
    return {{figureX, 0}, 0.82, false, {262, -270}, {196, -235}};
}

constexpr SectLayout facingLeft(double figureX) {
    return {{figureX, 0}, 0.82, true, {250, -270}, {184, -235}};
}

constexpr std::array layouts{facingLeft(-50),  facingRight(60), facingLeft(-35), facingRight(45),
                             facingRight(-60), facingLeft(-50), facingLeft(-20), facingRight(15)};

std::string artPath(std::string_view kind, int sect) {
    return fmt::format("assets/unpack/role/{}_{}.png", kind, sect);
}

void fadeIn(const Object& element) {
    // Starts only from full transparency, so an element still fading out is left to
    // `returnIfReleased`.
    if (element->alpha == 0) tween::to(element, {.time = fadeTime, .alpha = 1});
}

/// Rises from a random point, flickers out, and starts again.
void floatUp(const Object& particle) {
    // Resetting position and scale undoes the last flight, since the same particle is used again
    // and again. Started at a height of 800, it rises to 760, then flickers up to 740.
    particle->setPosition(rng::between(50, 590), rng::between(400, 1166));
    particle->setScale(1);
    const auto flicker = [particle] {
        const auto pulse =
            timer::times(particle, 80ms, 0, [particle](int beat) { particle->setScale(beat % 2 ? 0.3 : 0.5); });
        const auto restart = [particle, pulse] {
            // Every flight starts a new pulse, so the old one must stop here or the timers would
            // pile up.
            timer::cancel(pulse);
            floatUp(particle);
        };
        tween::to(particle, {.time = Millis(rng::between(800, 900)),
                             .y = particle->y - 20,
                             .easing = easing::outQuad,
                             .onComplete = restart});
    };
    tween::to(particle,
              {.time = Millis(rng::between(400, 600)), .y = particle->y - 40, .yScale = 0.5, .onComplete = flicker});
}

}  // namespace

void SectChooser::build(double maskAlpha) {
    uiMod::createMaskLayer({.parent = this, .alpha = maskAlpha});
    display::newImage(this, "assets/unpack/bg/role_choose_bg.jpg", SCREEN_CENTER);
    effects_ = display::newGroup(this);
    uiMod::anchored(sprNewMod::playSprite(effects_, "headEffect", {HALF_W, 0}), Anchor::top);
    sprNewMod::playSprite(effects_, "fazhenEffect", {HALF_W, 900});

    // Bounds the table's number by the layouts at hand: 12 gives 8 and 0 gives 1, so sect 1,
    // chosen at first, is in range.
    const int count = std::clamp<int>(controlSetting->maxRegionId, 1, layouts.size());
    for (int sect = 1; sect <= count; ++sect) {
        const auto captions = display::newGroup(this, SCREEN_CENTER);
        display::newImage(captions, artPath("name", sect), nth(layouts, sect).name);
        display::newImage(captions, artPath("pos", sect), nth(layouts, sect).description);
        captions->alpha = sect == curRoleIndex ? 1 : 0;
        sects_.push_back({.captions = captions});
    }
    addStrips(count);
    markChosen(curRoleIndex);
    arrows_ = dialogParts::addSideArrows(this, 640, HALF_W - 30);
    timer::times(this, 100ms, particleCount,
                 [this](int) { floatUp(display::newImage(this, "assets/unpack/other/particle_blue.png")); });
}

Object SectChooser::addFigure(int sect) {
    const SectLayout layout = nth(layouts, sect);
    const auto page = display::newGroup(this);
    display::newImage(page, artPath("role_whole", sect), layout.figure)
        ->setScale(layout.isMirrored ? -layout.scale : layout.scale, layout.scale);
    return page;
}

Object SectChooser::addPortrait(int sect) {
    const auto portrait = display::newGroup(this);
    auto& shown = sects_.at(sect - 1);
    shown.frame = imageMod::create(portrait, "box", 1, "sect_frame");
    shown.chosenFrame = imageMod::create(portrait, "box", 1, "sect_frame_chosen");
    shown.chosenFrame->setScale(1.1);
    headMod::newRoleHead({.parent = portrait,
                          .x = -headMod::rolePhotoOffset.x,
                          .y = -headMod::rolePhotoOffset.y,
                          .masterId = sect,
                          .notBg = true});
    return portrait;
}

void SectChooser::addStrips(int count) {
    myWidget::PageStripOptions figures{.parent = this, .x = HALF_W, .y = 600, .increaseX = 600, .touchHeight = 700};
    myWidget::PageStripOptions portraits{
        .parent = this, .x = HALF_W, .y = 100, .increaseX = 110, .touchHeight = 200, .scaleList = {1, 0.8}};
    for (int sect = 1; sect <= count; ++sect) {
        figures.objects.push_back(addFigure(sect));
        portraits.objects.push_back(addPortrait(sect));
    }
    figures.beganListener = portraits.beganListener = [this] { beginSwipe(); };
    figures.endedListener = portraits.endedListener = [this] { endSwipe(); };
    figures_ = myWidget::newSlideView1(figures);
    portraits_ = myWidget::newSlideView1(portraits);

    // Copies the follower into the listener, so both strips must exist by now. As each leads the
    // other, the slide is silent: a follower that reported it would lead the first strip in turn.
    const auto leading = [this](const PageStrip& follower) {
        return [this, follower](int sect) {
            curRoleIndex = sect;
            follower->slideToPage(sect, {.isSilent = true});
            markChosen(sect);
        };
    };
    figures_->listener = leading(portraits_);
    portraits_->listener = leading(figures_);
}

void SectChooser::markChosen(int sect) {
    for (int each = 1; const auto& shown : sects_) {
        shown.chosenFrame->isVisible = each == sect;
        shown.frame->isVisible = each != sect;
        ++each;
    }
}

void SectChooser::beginSwipe() {
    isSwiping_ = true;
    sectAtSwipe_ = curRoleIndex;
    // No sect has the number 0, so this clears every chosen frame until a strip's listener marks
    // one.
    markChosen(0);
    fadeOut(effects_);
    fadeOut(arrows_);
    fadeOut(sects_.at(curRoleIndex - 1).captions);
}

void SectChooser::endSwipe() {
    isSwiping_ = false;
    fadeIn(effects_);
    fadeIn(arrows_);
    // Needs `curRoleIndex` to hold the new sect already. The former captions' fade-out is
    // cancelled, because its end would find the swipe over and fade them in on top of the new
    // ones.
    if (curRoleIndex != sectAtSwipe_) {
        const auto& former = sects_.at(sectAtSwipe_ - 1).captions;
        tween::cancel(former);
        former->alpha = 0;
    }
    fadeIn(sects_.at(curRoleIndex - 1).captions);
}

void SectChooser::fadeOut(const Object& element) {
    if (element->alpha != 1) return;
    // Covers a swipe shorter than the fade: released after 100 ms, the element is still partly
    // visible and `fadeIn` passes it by, so the end of the fade-out at 400 ms brings it back.
    const auto returnIfReleased = [this, element] {
        if (!isSwiping_) fadeIn(element);
    };
    tween::cancel(element);
    tween::to(element, {.time = fadeTime, .alpha = 0, .onComplete = returnIfReleased});
}

Shared<SectChooser> createRoleImgView(const Group& parent, double maskAlpha) {
    return display::make<SectChooser>(parent, maskAlpha);
}

}  // namespace gameUiMod2
