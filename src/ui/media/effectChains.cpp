/*
 * Builds ready-made effects as lists of tween steps, mostly run by `chain`. Each function first
 * reads the resting position it must return to, then puts the object in its starting state, and
 * leaves the rest to the tweens. Positions are therefore those at the time of the call, not those
 * after a delay.
 */
#include "ui/media/effectChains.h"

#include "platform/timer.h"
#include "ui/media/chain.h"

namespace animations {

void apply1(const Object& target, const WiggleOptions& options) {
    const auto turnTo = [&](double degrees) {
        return tween::Options{.time = 30ms + options.addTime, .rotation = degrees, .easing = easing::outExpo};
    };
    target->anchorX = 0.5;
    chain(target, {turnTo(-7), turnTo(7), turnTo(0)}, options.tag, options.listener);
}

void apply3(const Object& target, const PopInOptions& options) {
    target->isVisible = true;
    // At scale 0 the target stays unseen through the delay.
    target->setScale(0);
    const Steps steps{{.time = 200ms, .delay = options.delay, .scale = 1.1, .easing = easing::inQuad},
                      {.time = 75ms, .scale = 1}};
    chain(target, steps, options.tag, [options] {
        // Comes before the listener, so a tween that the listener starts with the same tag
        // survives.
        tween::cancelTag(options.tag);
        notify(options.listener);
    });
}

void apply8(const Object& target, const StampOptions& options) {
    const Object shaken = options.parent ? options.parent : target;
    // An `accelerate` of 20 gives steps of 30 ms, and anything from 40 up gives 10, so the time
    // never reaches 0.
    const Millis time{50 - std::min(options.accelerate, 40.0)};
    const Steps shake{
        {.time = time, .delay = time, .x = shaken->x + options.shakeRange, .y = shaken->y + options.shakeRange},
        {.time = time, .x = shaken->x, .y = shaken->y},
    };
    target->setScale(options.beginScale);
    target->alpha = options.beginAlpha;
    tween::to(target, {.time = options.beginTime,
                       .delay = options.delay,
                       .scale = options.scaleNum,
                       .rotation = options.rotation,
                       .alpha = 1,
                       .easing = options.notBeginEasing ? easing::linear : options.beginEasing,
                       .tag = options.tag,
                       .onComplete = [=] {
                           notify(options.midListener);
                           // The shake begins only once the stamp has landed, and ends by
                           // returning to the position read above.
                           chain(shaken, shake, options.tag, options.listener);
                       }});
}

void apply21(const Object& target, const SlideInOptions& options) {
    // Read before the target is moved away, as it is the goal of the slide.
    const double home = target->x;
    target->x = options.birthX.value_or(options.xSimbol == -1 ? -target->width() : SCREEN_W + target->width());
    chain(target, {{.time = options.time, .delay = options.delay, .x = home, .easing = options.transition}},
          options.tag, options.listener);
}

void apply22(const Object& target, const JoltOptions& options) {
    const auto moveBy = [&](std::optional<double> x, double y) {
        return tween::Options{.time = options.time, .x = x, .y = y, .delta = true, .easing = easing::outExpo};
    };
    const double range = options.range;
    // With a range of 5, y goes 5 down, back to 0, then to 3, while x returns to where it began.
    // The last step names y outright, so repeated runs do not drift.
    const Steps run{moveBy(-range, range),
                    moveBy(range, -range),
                    moveBy({}, 0.6 * range),
                    {.time = options.time, .y = target->y, .easing = easing::outExpo}};
    timer::after(target, options.delay,
                 [=] { chain(target, repeated(run, options.loop + 1), options.tag, options.listener); });
}

void tipMove(const TipMoveOptions& options) {
    const Object tip = options.effectGroup;
    const bool vanishes = options.y.has_value();
    const Steps flight{
        {.time = 400ms, .delay = options.delay, .x = tip->x, .easing = easing::outBack},
        {.time = 600ms,
         .delay = 1200ms,
         .x = options.x,
         .y = options.y.value_or(tip->y),
         .scale = vanishes ? 0.01 : 1,
         .alpha = vanishes ? 0.001 : 1,
         .easing = easing::inQuart},
    };
    // Must follow the building of `flight`, which takes the tip's present x as the place to land.
    tip->x = SCREEN_W + 150;
    chain(tip, flight, tipMoveTag, options.listener);
    // Sharing the tag lets one `cancelTag` stop the tip and the stars together.
    chain(options.starGroup,
          {{.time = 200ms, .delay = 1500ms, .alpha = 1}, {.time = 200ms, .delay = 1200ms, .alpha = 0}}, tipMoveTag);
}

}  // namespace animations
