/*
 * Plays effects that bring their own pictures: hammers at a building, petals, a falling light and
 * sleep bubbles. The multi-stage ones advance by calling themselves from the listener of the stage
 * before, with `done` counting the stages, and call the caller's listener at the end. A hammer is
 * kept in a holder inside the parent and reused, whereas petals, lights and bubbles are made for
 * each run and remove themselves. Where no parent is given, the global group serves.
 */
#include "ui/media/sceneEffects.h"

#include "base/random.h"
#include "core/globals.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"

namespace animations {
namespace {

/// The building that the hammers are placed around.
constexpr Size site{330, 221};
constexpr Point upperRight{site.width / 4, -site.height * 0.4};
constexpr Point upperLeft{-site.width / 4, -site.height * 0.4};

Group orGlobal(const Group& parent) {
    return parent ? parent : globalGroup();
}

/// Marks the child that a parent keeps between calls.
template <class Handle>
struct HammerHolder : display::GroupObject {
    Handle hammerImg;
};

// Finds the holder by its type, so the sprite hammer and the image hammer have separate ones in
// the same parent. Repeated calls get the same holder, and with it the same hammer.
template <class Handle>
Shared<HammerHolder<Handle>> holderIn(const Group& parent) {
    for (const Object& child : parent->children()) {
        if (auto holder = child.as<HammerHolder<Handle>>()) return holder;
    }
    return display::make<HammerHolder<Handle>>(parent);
}

void placeHammer(const Object& hammer, const HammerOptions& options, Point offset, bool isMirrored) {
    hammer->setPosition(Point{options.x, options.y} + offset);
    hammer->setScale(isMirrored ? -options.scale : options.scale, options.scale);
}

// Strikes 0 to 2 fall on the left and 3 to 5, mirrored, on the right; at 6 the caller is told.
// Within a side the hammer is already opaque, so the fade-in serves merely as a pause. After the
// third strike of a side it fades out first, so that it is not seen jumping across.
void strike(const SpriteAnimation& hammer, const HammerOptions& options, int done, Millis delay) {
    constexpr int strikesPerSide = 3;
    if (done == 2 * strikesPerSide) return notify(options.listener);
    const bool isRight = done >= strikesPerSide;
    placeHammer(hammer, options, isRight ? upperRight : upperLeft, isRight);
    // Set before the fade-in, since the end of the played animation is what moves the sequence on.
    hammer->listener = [=] {
        if ((done + 1) % strikesPerSide != 0) return strike(hammer, options, done + 1, 200ms);
        chain(hammer, {{.time = 300ms, .delay = 100ms, .alpha = 0}}, options.tag,
              [=] { strike(hammer, options, done + 1, 500ms); });
    };
    chain(hammer, {{.time = 300ms, .delay = delay, .alpha = 1}}, options.tag, [hammer] { hammer->play(); });
}

// Visits three places, and hides the hammer when `done` reaches 3. At each it fades in, waits,
// swings and fades out. The places right of the centre mirror the hammer, which also reverses the
// swing, because `rotationEffect` follows the sign of the scale.
void tap(const Image& hammer, const HammerOptions& options, std::size_t done) {
    constexpr std::array<Point, 3> places{upperRight, Point{-site.width / 4, -site.height / 4},
                                          Point{site.width / 10, -20}};
    if (done == places.size()) {
        hammer->isVisible = false;
        return notify(options.listener);
    }
    placeHammer(hammer, options, places[done], places[done].x > 0);
    const auto fadeOut = [=] {
        chain(hammer, {{.time = 100ms, .delay = 300ms, .alpha = 0}}, options.tag,
              [=] { tap(hammer, options, done + 1); });
    };
    chain(hammer, {{.time = 100ms, .delay = done == 0 ? options.delay : 0ms, .alpha = 1}}, options.tag,
          [=] { rotationEffect(hammer, {.delay = 300ms, .tag = options.tag, .listener = fadeOut}); });
}

Millis randomMillis(int low, int high) {
    return Millis(rng::between(low, high));
}

void raiseBubble(const SleepOptions& options, Point start, double tilt, int done) {
    const Image bubble = imageMod::create(options.parent, "other", 1, "sleep", start);
    bubble->setScale(0.1);
    bubble->alpha = 0.3;
    // Runs after every step of the bubble. Without `chkIsShowFunc` the bubbles play to the end.
    const Listener check = [=] {
        if (!options.chkIsShowFunc || options.chkIsShowFunc()) return;
        bubble->removeSelf();
        notify(options.listener);
    };
    Steps steps{
        {.time = 400ms, .delay = done == 0 ? options.delay : 0ms, .scale = options.scale, .alpha = 1},
        {.time = 800ms, .x = start.x + 20.1, .y = start.y - 33.5, .rotation = 0.67 * tilt},
        {.time = 400ms, .x = start.x + 30, .y = start.y - 50, .rotation = tilt, .alpha = 0.3},
    };
    for (tween::Options& step : steps) step.onComplete = check;
    chain(bubble, steps, options.tag, [=] {
        // A bubble that the check has removed has already told the listener, so stopping here
        // prevents a second call and a further bubble.
        if (bubble->isRemoved()) return;
        bubble->removeSelf();
        if (done + 1 < options.loop) return raiseBubble(options, start, tilt, done + 1);
        notify(options.listener);
    });
}

}  // namespace

void buildingStrikeEffect(const HammerOptions& options) {
    const auto holder = holderIn<SpriteAnimation>(orGlobal(options.parent));
    if (!holder->hammerImg) {
        holder->hammerImg = sprNewMod::createSprite(holder, "hammer_hit", {},
                                                    {.time = options.playTime, .loopCount = 1, .removeAtEnd = false});
    }
    // An earlier run may have been cut short with the hammer showing; it has to start transparent
    // for the fade-in to work.
    holder->hammerImg->alpha = 0;
    strike(holder->hammerImg, options, 0, options.delay);
}

void buildingEffect(const HammerOptions& options) {
    const auto holder = holderIn<Image>(orGlobal(options.parent));
    if (!holder->hammerImg) {
        holder->hammerImg = imageMod::create(holder, "other", 1, "hammer1");
        holder->hammerImg->setAnchor(0.35, 0.65);
    }
    // `tap` hides the hammer when it finishes, so a reused one must be shown again.
    holder->hammerImg->isVisible = true;
    holder->hammerImg->alpha = 0;
    tap(holder->hammerImg, options, 0);
}

void slantFlyEffect(const PetalOptions& options) {
    constexpr double margin = 50;
    // The tangent of 30 degrees is 1 / sqrt 3, so this is the rise over the whole width plus both
    // margins.
    constexpr double climb = (SCREEN_W + 2 * margin) / std::numbers::sqrt3;  // at 30 degrees
    // Heights go in tens from 150 to about 300 below the screen; petals that start below it climb
    // into view.
    const Point start{-margin, 10.0 * rng::between(15, static_cast<int>((SCREEN_H + 300) / 10))};
    const auto name = fmt::format("fly_petal_{}", rng::between(1, 3));
    const Image petal = imageMod::create(orGlobal(options.parent), "weather", 1, name, start);
    const bool isNear = options.style == PetalSize::near;
    petal->setScale(isNear ? 2 : 1);
    const tween::Options flight{.time = isNear ? randomMillis(400, 500) : randomMillis(500, 700),
                                .delay = randomMillis(1, isNear ? 100 : 200),
                                .x = SCREEN_W + margin,
                                .y = start.y - climb,
                                .easing = isNear ? easing::inCubic : easing::linear,
                                .onComplete = [petal] { petal->removeSelf(); }};
    chain(petal, {flight}, options.tag, options.listener);
}

// The light drifts from one random ninth of the width to another for 10.2 to 10.7 s, and then
// takes its group with it. The group is returned so that a caller can move or remove it earlier.
Group createItemLight(const Group& parent) {
    const auto column = [] { return rng::between(1, 9) * SCREEN_W / 9; };
    const Group group = display::newGroup(parent);
    const auto name = fmt::format("tech_light{}", rng::between(1, 3));
    const Image light = imageMod::create(group, "other", 1, name, {column(), SCREEN_H - 60});
    chain(light, {{.time = 10s + randomMillis(200, 700), .x = column(), .y = 200, .alpha = 0.01}}, {},
          [group] { group->removeSelf(); });
    return group;
}

void sleepEffect(const SleepOptions& options) {
    SleepOptions placed = options;
    placed.parent = orGlobal(options.parent);
    const Point start{options.startX.value_or(placed.parent->x), options.startY.value_or(placed.parent->y)};
    // Drawn once and passed along, so that all bubbles of one sleeper lean the same way.
    const double tilt = rng::between(10, 40);
    raiseBubble(placed, start, rng::between(0, 1) == 0 ? tilt : -tilt, 0);
}

}  // namespace animations
