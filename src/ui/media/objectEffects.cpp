/*
 * Animates objects that the caller already has, mostly by turning an options struct into steps for
 * `chain`. Delays, tags and listeners are passed on, so cancelling a tag stops the effect that
 * carries it. Three work differently: `imgBtnEffect` blocks input and finishes on a timer of its
 * own, `giftDynEffect` restarts itself without end, and `moveAngle` sets positions from a timer
 * instead of tweening.
 */
#include "ui/media/objectEffects.h"

#include "base/random.h"
#include "core/globals.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/maskLayer.h"

namespace animations {
namespace {

// Each round starts the next from its final listener, so the loop lasts as long as rounds are
// allowed to finish.
void loopForEver(const Object& target, const Steps& steps, const std::string& tag) {
    chain(target, steps, tag, [=] { loopForEver(target, steps, tag); });
}

}  // namespace

void imgBtnEffect(const Object& target, const Listener& finishListener) {
    constexpr Millis halfTime = 100ms;
    const double xScale = target->xScale;
    const double yScale = target->yScale;
    const Object mask = uiMod::createTouchBlocker(globalGroup());

    // The address of the mask makes the tag unique to this press. The timer's closure holds the
    // mask, so the address is not reused before the tag is cancelled.
    const auto tag = fmt::format("press{}", static_cast<const void*>(mask.get()));
    const Steps squeeze{
        {.time = halfTime,
         .xScale = 0.8 * xScale,
         .yScale = 0.8 * yScale,
         .easing = easing::outExpo,
         .onComplete = [target] { target->rotation = 0; }},
        {.time = halfTime, .xScale = xScale, .yScale = yScale, .easing = easing::inExpo},
    };
    chain(target, squeeze, tag);

    // The mask keeps its own time, so that it goes whatever becomes of the target and its tweens.
    timer::exempt(timer::after(mask, 2 * halfTime, [=] {
        mask->removeSelf();
        // Whatever is left of the squeeze must be cancelled before the scale is restored, or a
        // late tween could overwrite it. The listener is told last, and not at all if the target
        // has been removed meanwhile.
        tween::cancelTag(tag);
        target->setScale(xScale, yScale);
        target->rotation = 0;
        if (!target->isRemoved()) notify(finishListener);
    }));
}

// A coin toss decides which side comes first; the swing then goes to 10, -10, 10 and 0 degrees, or
// the mirror image.
void waggleEffect(const Object& target, const WaggleOptions& options) {
    const double swing = rng::between(0, 1) == 0 ? 10 : -10;
    const Steps steps{{.time = 150ms, .delay = options.delay, .rotation = swing},
                      {.time = 200ms, .rotation = -swing},
                      {.time = 200ms, .rotation = swing},
                      {.time = 100ms, .rotation = 0}};
    chain(target, steps, options.tag, options.listener);
}

void giftDynEffect(const Object& effectGroup, const BobOptions& options) {
    const double top = effectGroup->y - options.moveDis / 2;
    const double bottom = effectGroup->y + options.moveDis / 2;
    // Half of the height gained or lost by a vertical scale, for an object anchored at its centre.
    // Shifting y by it holds one edge still. With a height of 100, y 200 and the default options,
    // the bottom is 207.5; squashing to 0.8 moves y to 217.5, and the lower edge stays at 257.5.
    const auto growth = [&](double yScale) { return effectGroup->height() * (yScale - 1) / 2; };
    const Steps steps{
        {.time = 600ms, .y = effectGroup->y + options.moveDis / 4, .yScale = 1},
        {.time = 400ms, .y = bottom - growth(options.shortYScale), .xScale = 1, .yScale = options.shortYScale},
        {.time = 600ms, .y = top + growth(options.longYScale), .xScale = 1, .yScale = options.longYScale},
        {.time = 300ms, .y = top, .yScale = 1},
    };
    // Rounds end at the top, so starting there avoids a jump between the first and the second.
    effectGroup->y = top;
    loopForEver(effectGroup, steps, options.tag);
}

void rotate_animation(const Object& target, const Listener& listener, bool withSound) {
    chain(target, {{.time = 100ms, .xScale = -1}, {.time = 100ms, .xScale = 1}}, {}, [=] {
        notify(listener);
        if (withSound) musicMod::play(sounds::levelUp);
        target->isVisible = false;
    });
}

void shadowStampEffect(const Object& target, const ShadowStampOptions& options) {
    options.targetShadow->isVisible = false;
    // Copies the options because it runs at the impact, after this function has returned. The
    // shadow spreads in a tween of its own, and `listener` follows `apply8` without waiting for
    // it.
    const auto spreadShadow = [options] {
        options.targetShadow->isVisible = true;
        tween::to(options.targetShadow, {.scale = options.shadowScaleNum, .alpha = 0, .tag = options.tag});
        notify(options.midListener);
    };
    apply8(target, {.parent = options.parent,
                    .delay = options.delay,
                    .tag = options.tag,
                    .scaleNum = options.scaleNum,
                    .midListener = spreadShadow,
                    .listener = options.listener});
}

void stepByStepFlyEffect(const std::vector<Object>& animationsGroup, const SwarmOptions& options) {
    for (const Object& object : animationsGroup) {
        // Only the last object carries the listener. The comparison is by address, so the loop
        // variable must remain a reference; with an empty list `back` is never reached.
        chain(object, {{.time = options.time, .x = options.endX, .y = options.endY}}, options.tag,
              &object == &animationsGroup.back() ? options.listener : nullptr);
    }
}

void suspendEffect(const Object& target, const BreathOptions& options) {
    const Millis time = options.time / 4;
    const Steps steps{{.time = time, .delay = options.delay, .scale = options.maxScale, .alpha = 1},
                      {.time = time, .scale = 1, .alpha = 0.9},
                      {.time = time, .scale = options.minScale, .alpha = 0.5},
                      {.time = time, .scale = 1, .alpha = 0.9}};
    chain(target, steps, options.tag, options.listener);
}

void rotationEffect(const Object& target, const SwingOptions& options) {
    // One swing is two tweens, out and back: 400 ms with a loop of 2 gives 100 ms for each.
    const Millis time = options.time / std::max(options.loop, 1) / 2;
    const Steps swing{{.time = time, .rotation = std::copysign(40, target->xScale)}, {.time = time, .rotation = 0}};
    Steps steps = repeated(swing, options.loop);
    steps.front().delay = options.delay;
    chain(target, steps, options.tag, options.listener);
}

void overturnEffect(const Object& target, const OverturnOptions& options) {
    const Millis time = options.time / 2;
    // The listener belongs to the first half, so a caller can change the card's face while it is
    // too thin to see.
    const Steps steps{{.time = time, .delay = options.delay, .xScale = -0.01, .onComplete = options.listener},
                      {.time = time, .xScale = 1}};
    chain(target, steps, options.tag, options.finishlistener);
}

void fadeEffect(const Object& target, const FadeOptions& options) {
    target->alpha = options.isFadeOut ? 1 : 0;
    // The goal is the opposite of the alpha just set, 0 to 1 or 1 to 0. That starting alpha
    // applies at once, even during the delay.
    chain(target, {{.time = options.time, .delay = options.delay, .alpha = 1 - target->alpha}}, options.tag,
          options.listener);
}

void flashFloatEffect(const Object& target, const PulseOptions& options) {
    const Millis time = options.time / 2;
    chain(target, {{.time = time, .scale = options.maxScale}, {.time = time, .scale = options.minScale}}, {},
          options.finishlistener);
}

void moveAngle(const Object& target, const ArcOptions& options) {
    constexpr Millis interval = 20ms;
    // At least one firing, so the division below is never by zero. The default second gives 50.
    const int firings = std::max(1, static_cast<int>(std::lround(options.time / interval)));
    // Positions are computed from the start rather than added up, so rounding does not accumulate.
    // With an `r` of 100, a quarter turn ends 100 sideways and 100 up.
    timer::times(target, interval, firings, [=, start = target->position()](int firing) {
        const double angle = options.angle * firing / firings;
        const double sideways = options.r * (1 - std::cos(angle));
        target->setPosition(start + Point{options.isRight ? sideways : -sideways, -options.r * std::sin(angle)});
    });
}

}  // namespace animations
