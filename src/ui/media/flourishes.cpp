/*
 * Plays ready-made tween sequences on an object that the caller supplies. An effect sets the
 * starting state, builds its steps from the values that the object has at the call, and hands them
 * to `chain` with the caller's listener. Resting places are therefore read before the object is
 * moved to its start. The two rising effects share a table of remembered heights, so that a replay
 * in mid-air still comes home. Nothing here removes an object; what fades out is left at alpha 0.
 */
#include "ui/media/flourishes.h"

#include "platform/timer.h"
#include "ui/media/chain.h"

namespace animations {
namespace {

/// How far past its place a bouncing object lands at each step.
constexpr std::array<double, 5> bounceOffsets{20, -10, 2, -2, 0};

/// Five steps of bouncing along `axis` about `home`, for the caller to add to.
Steps bounce(std::optional<double> tween::Options::*axis, double home, Millis time, Millis delay) {
    // The delay belongs to the first step alone, so the later swings follow without a pause. With
    // a home of 100 the steps land on 120, 90, 102, 98 and 100; the last offset must stay 0 for
    // the object to rest at home.
    Steps steps{{.time = time, .delay = delay}, {.time = 150ms}, {.time = 100ms}, {.time = 100ms}, {.time = 100ms}};
    for (std::size_t step = 0; step < steps.size(); ++step) steps[step].*axis = home + bounceOffsets[step];
    return steps;
}

// Works on its own copy of the steps. A list longer than five would make `at` throw; those from
// `bounce` have exactly five.
Steps with(Steps steps, std::optional<double> tween::Options::*property, const std::array<double, 5>& values) {
    for (std::size_t step = 0; step < steps.size(); ++step) steps[step].*property = values.at(step);
    return steps;
}

void centre(const Object& target) {
    target->setAnchor(0.5, 0.5);
}

void scaleBy(const Object& target, double factor) {
    target->setScale(target->xScale * factor, target->yScale * factor);
}

struct Crossing {
    double from;
    double rest;
    double to;
};

// The rest is the delay of the second leg. Alpha is not cleared first, so a banner fades in only
// if the caller has made it transparent.
void crossScreen(const Object& target, Crossing path, Millis delay, const Listener& listener) {
    target->x = path.from;
    const Steps steps{{.time = 300ms, .x = path.rest, .alpha = 1},
                      {.time = 300ms, .delay = delay, .x = path.to, .alpha = 0, .easing = easing::inExpo}};
    chain(target, steps, {}, listener);
}

/// The object's y when it was first asked for.
double oldy(const Object& target) {
    // The weak keys keep no object alive, and ordering by owner stays valid after an object has
    // died, until the next call drops its entry. `try_emplace` leaves an existing entry alone, so
    // the first height wins.
    static std::map<std::weak_ptr<display::DisplayObject>, double, std::owner_less<>> stored;
    std::erase_if(stored, [](const auto& entry) { return entry.first.expired(); });
    return stored.try_emplace(target.pointer(), target->y).first->second;
}

/// For when the effect has played: fades away upwards, and is then put back where it first stood.
Listener riseAway(const Object& target, Millis delay, Millis time, const Listener& listener) {
    // Home is looked up when this listener is built, before the effect moves the object, but the
    // rise is measured from where the object is when the listener runs. An object at 300 that
    // `apply6` has lifted to 250 fades towards 230 and is then set back to 300.
    return [=, home = oldy(target)] {
        const Listener putBack = [=] { target->y = home; };
        chain(target, {{.time = time, .delay = delay, .y = target->y - 20, .alpha = 0, .onComplete = putBack}}, {},
              listener);
    };
}

Listener vanish(const Object& target) {
    return [target] { target->alpha = 0; };
}

// The distances are relative moves, so they must add up to 0 for the object to end where it began,
// as -10, 10, -20 and 20 do.
Steps shakes(const std::array<double, 4>& distances, Millis time) {
    Steps steps;
    for (double x : distances) steps.push_back({.time = time, .x = x, .delta = true, .easing = easing::outExpo});
    return steps;
}

// `loop` counts the runs after the first, hence the added 1: a loop of 1 plays the run twice. The
// delay sits in a timer because in the first step it would be repeated with each run.
void runShake(const Object& target, const Steps& run, const ShakeOptions& options) {
    timer::after(target, options.delay, [=] { chain(target, repeated(run, options.loop + 1), {}, options.listener); });
}

}  // namespace

void apply2(const Object& target, const BounceOptions& options) {
    // Has to come before y is overwritten, or the bounce would settle at -600.
    const Steps steps = bounce(&tween::Options::y, target->y, options.time, options.delay);
    target->alpha = 1;
    target->y = -600;
    chain(target, steps, {}, options.listener);
}

void apply15(const Object& target, const BounceOptions& options) {
    centre(target);
    const Steps steps = bounce(&tween::Options::x, target->x, options.time, options.delay);
    target->x += target->width();
    chain(target, with(steps, &tween::Options::alpha, {0.2, 0.4, 0.6, 0.8, 1}), {}, options.listener);
}

void apply16(const Object& target, const BounceOptions& options) {
    centre(target);
    const Steps steps = bounce(&tween::Options::x, target->x, options.time, options.delay);
    chain(target, with(steps, &tween::Options::alpha, {0.8, 0.6, 0.4, 0.2, 0}), {}, options.listener);
}

// Only the first step carries x, so the object reaches its column in one move and then bounces
// vertically. It starts at a tenth of its own scale, but the scales of the steps are absolute and
// end at 1.
void apply20(const Object& target, const CornerDropOptions& options) {
    Steps steps = bounce(&tween::Options::y, target->y, options.time, options.delay);
    steps.front().x = target->x;
    target->alpha = 1;
    scaleBy(target, 0.1);
    target->setPosition(options.birthX, options.birthY);
    chain(target, with(steps, &tween::Options::scale, {1.1, 0.9, 1.05, 0.95, 1}), {}, options.listener);
}

void apply4(const Object& target, const Listener& listener, Millis listenerDelay) {
    centre(target);
    const Steps steps{{.time = 150ms, .y = target->y + 20},
                      {.time = 150ms, .y = target->y - 30},
                      {.time = 250ms, .y = SCREEN_W + 50, .easing = easing::inExpo}};
    chain(target, steps, {}, [=] { timer::after(target, listenerDelay, [=] { notify(listener); }); });
}

void apply5(const Object& target, Millis delay, const Listener& listener) {
    crossScreen(target, {-HALF_W, SCREEN_W * 0.5, SCREEN_W}, delay, listener);
}

void apply5_1(const Object& target, Millis delay, const Listener& listener) {
    crossScreen(target, {-HALF_W, SCREEN_W * 0.28, SCREEN_W}, delay, listener);
}

void apply5_2(const Object& target, Millis delay, const Listener& listener) {
    crossScreen(target, {SCREEN_W, SCREEN_W * 0.35, 0}, delay, listener);
}

void apply5_3(const Object& target, Millis delay, const Listener& listener) {
    crossScreen(target, {-HALF_W, SCREEN_W * 0.04, SCREEN_W}, delay, listener);
}

void apply6(const Object& target, Millis delay, const Listener& listener) {
    target->alpha = 0;
    chain(target, {{.time = 150ms, .y = target->y - 50, .alpha = 1}}, {}, riseAway(target, delay, 100ms, listener));
}

// The hold is the delay of the rise: 200 ms of popping, 3 s of rest and 500 ms of rising.
void apply7(const Object& target, const Listener& listener) {
    chain(target, {{.time = 100ms, .scale = 1.5, .alpha = 1}, {.time = 100ms, .scale = 1}}, {},
          riseAway(target, 3s, 500ms, listener));
}

void apply9(const Object& target, const Listener& listener) {
    centre(target);
    const Steps steps{{.time = 100ms, .scale = 0.8, .easing = easing::outExpo},
                      {.time = 200ms, .scale = 1, .easing = easing::outExpo}};
    chain(target, steps, {}, listener);
}

void apply10(const Object& target, const Listener& listener) {
    centre(target);
    const Steps steps{{.time = 1500ms, .scale = 1.5, .easing = easing::outExpo},
                      {.time = 1s, .delay = 1s, .scale = 0.5, .alpha = 0, .easing = easing::outExpo}};
    chain(target, steps, {}, listener);
}

// The group needs both children, in this order. The flash lights up when the first step ends,
// after 500 ms, and goes out with the last, 1.3 s after the start.
void apply11(const Group& target, const Listener& listener) {
    const Object flash = target->child(0);
    const Object image = target->child(1);
    scaleBy(image, 0.3);
    target->alpha = 1;
    const Steps steps{
        {.time = 500ms, .scale = 0.5, .easing = easing::inExpo, .onComplete = [flash] { flash->alpha = 1; }},
        {.time = 300ms, .x = target->x + 5, .y = target->y + 5, .scale = 1, .alpha = 1},
        {.time = 500ms, .x = target->x - 5, .y = target->y - 5, .alpha = 0, .onComplete = vanish(flash)},
    };
    chain(image, steps, {}, listener);
}

void apply12(const Object& target, double moveY, const Listener& listener) {
    target->alpha = 1;
    chain(target, {{.time = 8s, .y = target->y - moveY}}, {}, listener);
}

void apply13(const Object& target, const GrowOptions& options) {
    target->alpha = 1;
    scaleBy(target, options.defxScale);
    const tween::Options grow{.time = options.time,
                              .delay = options.delay,
                              .y = target->y - options.moveY,
                              .scale = 1,
                              .onComplete = vanish(target)};
    chain(target, {grow}, {}, options.listener);
}

void apply14(const Object& target, const Listener& listener) {
    target->alpha = 1;
    target->setScale(0);
    centre(target);
    const Steps steps{{.time = 300ms, .scale = 1.1, .easing = easing::inQuad},
                      {.time = 100ms, .scale = 0.9},
                      {.time = 100ms, .delay = 200ms, .scale = 1, .alpha = 0}};
    chain(target, steps, {}, listener);
}

void apply17(const Object& target, const Listener& listener) {
    chain(target, {{.time = 800ms, .alpha = 1, .easing = easing::inQuad, .onComplete = vanish(target)}}, {}, listener);
}

void apply18(const Object& target, const ShakeOptions& options) {
    runShake(target, shakes({-10, 10, -20, 20}, options.time), options);
}

void apply19(const Object& target, const ShakeOptions& options) {
    // Captures by reference, so it must not be called after this function returns. The steps it
    // makes hold plain numbers, taken from the scale before any shaking.
    const auto scaleTo = [&](double factor, Millis delay = {}) {
        return tween::Options{.time = options.time,
                              .delay = delay,
                              .xScale = target->xScale * factor,
                              .yScale = target->yScale * factor,
                              .easing = easing::outExpo};
    };
    Steps run = shakes({-10, 10, -5, 5}, options.time);
    // A run ends swollen to 1.15, so the next one eases back to the original size beside its first
    // shake. An xScale of 2 goes to 1.8, then 2.3, and returns to 2 as the next run starts.
    run.front().onStart = [target, unswell = scaleTo(1)] { tween::to(target, unswell); };
    run.push_back(scaleTo(0.9, 40ms));
    run.push_back(scaleTo(1.15));
    runShake(target, run, options);
}

}  // namespace animations
