/*
 * Draws the moving and still parts of the weather: clouds and an eagle over the map, rain over the
 * screen, and a burning city's fires and cracks. `Sky::build` must come first, because journeys
 * are measured from the map's width. Each `Rain::burst` starts five waves of drops, one splash and
 * perhaps some clouds in the `Sky` it is given. Drops are reused from a pool in which visibility
 * marks those in use, while drifting clouds, the eagle and splashes are made for one passage and
 * removed when their chain of steps ends.
 */
#include "game/common/weatherEffects.h"

#include <fmt/format.h>

#include <map>
#include <numbers>

#include "base/random.h"
#include "core/common/numbers.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/placement.h"

namespace weatherMod {

struct RainStyle {
    /// The drops of a wave that start within one stretch of the screen's width.
    struct Band {
        int drops;
        double fromX;
        double toX;
        double rotation = 0;
    };

    std::vector<Band> bands;
    Size drop;
    Millis fallTime;
    double veil = 0.2;
    double highCloudChance = 30;
    double lowCloudChance = 10;
};

namespace {

constexpr auto tweenTag = "weather";
// A drop is taken for at most 500 ms of delay and 550 ms of fall in the sideling rain. Six waves
// 200 ms apart can overlap in that time, and at 20 drops each they need 120.
constexpr int pooledDrops = 120;
constexpr int wavesInBurst = 5;
constexpr double groundY = SCREEN_H - 100;

// The rows fill `RainStyle` by position, so its members must keep their order. Only the drizzle
// sets its own veil and cloud chances. The heavy rain's band is shifted to the left because its
// rotation of -10 carries the drops to the right.
const std::map<Kind, RainStyle> rainStyles{
    {Kind::rain_drizzle, {{{9, 0, SCREEN_W}}, {4, 68.25}, 600ms, 0.15, 20, 5}},
    {Kind::rain_middle, {{{11, 0, SCREEN_W}}, {4.5, 78}, 500ms}},
    {Kind::rain_heavy, {{{15, -150, SCREEN_W - 50, -10}}, {4.5, 78}, 550ms}},
    {Kind::rain_sideling,
     {{{8, -100, HALF_W - 100, -5}, {4, HALF_W - 90, HALF_W + 90}, {8, HALF_W + 100, SCREEN_W + 100, 5}},
      {4, 78},
      550ms}},
};

double tangent(double degrees) {
    return std::tan(degrees * std::numbers::pi / 180);
}

Millis share(Millis whole, double part) {
    return std::chrono::duration_cast<Millis>(whole * part);
}

void playThenRemove(const Object& object, animations::Steps steps) {
    animations::chain(object, std::move(steps), tweenTag, [object] { object->removeSelf(); });
}

void fadeIn(const Object& object) {
    object->alpha = 0;
    tween::to(object, {.time = 1s, .alpha = 1, .tag = tweenTag});
}

}  // namespace

void Sky::build(double mapWidth) {
    mapWidth_ = mapWidth;
}

Image Sky::addCloud(const Group& parent, int minDrop, int maxDrop) {
    const auto cloud = imageMod::create(parent, "weather", 1, fmt::format("cloud{}", rng::between(1, 5)));
    cloud->setSize({cloud->width() / 2, cloud->height() / 2});
    // With the anchor at the middle of the left edge, adding half the height makes the random drop
    // the gap between the map's top and the cloud's.
    cloud->y = cloud->height() / 2 + rng::between(minDrop, maxDrop);
    return uiMod::anchored(cloud, Anchor::left);
}

void Sky::driftClouds(double highChance, double lowChance) {
    // The low chance counts only after the high one has failed: with 30 and 10, high clouds come
    // in 30% of calls and low ones in 10% of the other 70%, which is 7%.
    const bool areHigh = common::probability(highChance);
    if (!areHigh && !common::probability(lowChance)) return;
    for (int left = rng::between(1, 2); left > 0; --left) driftCloud(areHigh ? 0 : 200, areHigh ? 50 : 400);
}

void Sky::driftCloud(int minDrop, int maxDrop) {
    constexpr double fadeDistance = 100;
    const auto cloud = addCloud(this, minDrop, maxDrop);
    cloud->alpha = 0;
    const Millis journey = rng::between(850, 1000) * 100ms;
    const double endX = mapWidth_ - cloud->width();
    // Fading gets the share of time that its 100 units have in the whole way, so the cloud keeps
    // one average speed. With `endX` 2000 and a journey of 90 s, each fade takes 4.5 s and the
    // 1800 between them 81 s. `endX` must exceed 200 for the middle step to have any time.
    const Millis fade = share(journey, fadeDistance / endX);
    playThenRemove(cloud, {{.time = fade, .x = fadeDistance, .alpha = rng::between(7, 10) / 10.0},
                           {.time = journey - 2 * fade, .x = endX - fadeDistance},
                           {.time = fade, .x = endX, .alpha = 0}});
}

void Sky::gatherRainClouds() {
    const auto bank = display::newGroup(this);
    for (int left = rng::between(15, 20); left > 0; --left) {
        const auto cloud = addCloud(bank, 0, 50);
        cloud->x = rng::real(10, mapWidth_ - cloud->width() - 10);
    }
    fadeIn(bank);
}

void Sky::flyEagle() {
    constexpr double leg = 1024;
    const auto eagle =
        sprNewMod::playSprite(this, "world_eagle", {}, {.sequence = "left", .loopCount = 0, .removeAtEnd = false});
    // The negative horizontal scale mirrors the "left" sequence, as this flight goes to the right.
    eagle->setScale(-0.6, 0.6);
    eagle->setPosition(eagle->width() / 2 + 10, 150);
    eagle->alpha = 0;
    const Millis third = share(rng::between(60, 75) * 1s, 1.0 / 3);
    const double dive = rng::between(5, 15);
    const auto cry = [] { musicMod::play(sounds::eagle); };
    // Positions are worked out while the list is built, before the eagle moves, so `eagle->y` is
    // 150 in every step. A dive of 10 degrees therefore ends about 181 lower, and the climb
    // returns to the starting height.
    playThenRemove(eagle, {{.time = 500ms, .delay = 2s, .x = eagle->x + 30, .alpha = 1, .onComplete = cry},
                           {.time = third, .x = leg},
                           {.time = third,
                            .x = mapWidth_ - leg,
                            .y = eagle->y + leg * tangent(dive),
                            .rotation = dive,
                            .onComplete = cry},
                           {.time = share(third, 0.3), .x = mapWidth_ - leg + 300, .rotation = 0},
                           {.time = share(third, 0.7), .x = mapWidth_ - 100, .y = eagle->y, .rotation = -dive},
                           {.time = 300ms, .alpha = 0.1}});
}

void Rain::build(Kind kind) {
    // `at` throws for `Kind::sun`, which has no style. The pointer stays good because the map is
    // constant and lives as long as the program.
    style_ = &rainStyles.at(kind);
    display::newRect(this, SCREEN_CENTER, SCREEN_SIZE, Color::black(style_->veil));
    for (int drop = 0; drop < pooledDrops; ++drop) addDrop();
    fadeIn(this);
}

void Rain::burst(Sky& sky) {
    splash();
    timer::times(this, 200ms, wavesInBurst, [this](int) { wave(); });
    sky.driftClouds(style_->highCloudChance, style_->lowCloudChance);
}

void Rain::wave() {
    const Size size = style_->drop;
    for (const auto& band : style_->bands) {
        // Drops start at whole multiples of their width, rounded inwards so that none starts
        // outside its band: from -150 at width 4.5, the first lane is -33, at -148.5.
        const int firstLane = static_cast<int>(std::ceil(band.fromX / size.width));
        const int lastLane = static_cast<int>(band.toX / size.width);
        for (int number = 0; number < band.drops; ++number) {
            const auto drop = takeDrop();
            drop->setSize(size);
            drop->setPosition(rng::between(firstLane, lastLane) * size.width, -size.height);
            drop->rotation = band.rotation;
            // This claims the drop at once, though it still waits above the screen for its delay.
            // Otherwise the next `takeDrop` would return the same one.
            drop->isVisible = true;
            tween::to(drop, {.time = style_->fallTime,
                             .delay = rng::between(1, 50) * 10ms,
                             .x = drop->x - (groundY + size.height) * tangent(band.rotation),
                             .y = groundY,
                             .tag = tweenTag,
                             .onComplete = [drop] { drop->isVisible = false; }});
        }
    }
}

Image Rain::takeDrop() {
    const auto idle = std::ranges::find_if(dropPool_, [](const Image& drop) { return !drop->isVisible; });
    return idle == dropPool_.end() ? addDrop() : *idle;
}

Image Rain::addDrop() {
    const auto drop = uiMod::anchored(imageMod::create(this, "weather", 1, "rain_3"), Anchor::topLeft);
    drop->setPosition(-drop->width(), -drop->height());
    drop->isVisible = false;
    return dropPool_.emplace_back(drop);
}

void Rain::splash() {
    const Point place{rng::real(-50, SCREEN_W + 50), rng::real(100, SCREEN_H - 200)};
    const auto ring = imageMod::create(this, "weather", 1, "rain_2", place);
    ring->setScale(0.5);
    // A ring lasts 1.6 to 2.4 s, so with a burst every second the rings overlap, and each needs an
    // image of its own.
    playThenRemove(
        ring, {{.time = rng::between(12, 20) * 100ms, .delay = 400ms, .y = place.y + 5, .scale = 0.47, .alpha = 0.3}});
}

Group createFires(const Group& parent) {
    constexpr std::array<std::pair<Point, double>, 12> placesAndScales{{{{451, 330}, 1.2},
                                                                        {{508, 305}, 1},
                                                                        {{784, 180}, 1.2},
                                                                        {{1335, 150}, 1},
                                                                        {{1475, 420}, 0.7},
                                                                        {{1153, 760}, 1},
                                                                        {{620, 909}, 0.8},
                                                                        {{390, 1363}, 0.1},
                                                                        {{426, 1384}, 0.1},
                                                                        {{388, 1402}, 0.1},
                                                                        {{769, 700}, 0.3},
                                                                        {{1057, 1013}, 0.4}}};
    const auto fires = display::newGroup(parent);
    for (const auto& [place, scale] : placesAndScales) {
        const auto fire = sprNewMod::playSprite(fires, "inside_fire", place, {.loopCount = 0, .removeAtEnd = false});
        fire->setScale(scale);
        fire->alpha = 0.9;
    }
    return fires;
}

// Adds the whole set on every call without looking for an earlier one, so the caller must pass an
// empty group. A picture may serve several places, as number 5 does six times.
void addCracks(const Group& crackGroup) {
    constexpr std::array<std::pair<int, Point>, 21> picturesAndCorners{
        {{1, {631, 474}},   {2, {1045, 1049}}, {3, {1797, 737}}, {4, {288, 610}},   {4, {866, 334}},   {6, {810, 574}},
         {7, {731, 644}},   {8, {891, 707}},   {9, {338, 728}},  {10, {1221, 692}}, {11, {1120, 910}}, {11, {733, 761}},
         {12, {581, 922}},  {9, {903, 533}},   {5, {808, 622}},  {5, {1093, 527}},  {5, {681, 732}},   {5, {401, 1305}},
         {5, {1594, 1059}}, {5, {927, 889}},   {9, {666, 1007}}}};
    for (const auto& [picture, corner] : picturesAndCorners) {
        const auto path = fmt::format("assets/unpack/other/home_crack{}.png", picture);
        uiMod::setAnchor(display::newImage(crackGroup, path, corner), Anchor::topLeft);
    }
}

}  // namespace weatherMod
