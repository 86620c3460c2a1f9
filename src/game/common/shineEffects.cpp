/*
 * Makes decorations as groups for the caller to place: rays, stars, candles, a celebration title
 * and the lord in light. Rays and stars loop without a timer: the end of each round starts the
 * next on the same object and passes the tag on, so later rounds can still be cancelled by it. The
 * title and the lord's figure are set among rays and stars and grow in once.
 */
#include "game/common/shineEffects.h"

#include <array>

#include "base/random.h"
#include "game/common/celebrationParts.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/particleMod.h"
#include "ui/widgets/placement.h"

namespace gameUiMod {
namespace {

using namespace celebration;

Millis randomTime(int shortest, int longest) {
    return Millis(rng::between(shortest, longest));
}

Shine newShine(const Group& parent, Point position) {
    const Shine shine = display::make<ShineObject>(parent);
    shine->setPosition(position);
    return shine;
}

void cancelTweens(const Object& object) {
    // The tweens run on children at various depths, so the walk goes down the whole tree.
    tween::cancel(object);
    if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) cancelTweens(child);
    }
}

void shootRay(const Object& ray, double angle, const std::string& tag) {
    // Each shot resets what the last one changed, as the ray is reused. It stays too small to see
    // during the delay; with 100 to 800 ms of delay, a round lasts 1.3 to 2 seconds.
    ray->setPosition(rng::between(-10, 10), rng::between(-10, 10));
    ray->setScale(0.001);
    ray->rotation = angle;
    ray->alpha = 1;
    tween::to(ray, {.time = 1200ms,
                    .delay = randomTime(100, 800),
                    .xScale = 1.2,
                    .yScale = 2,
                    .rotation = angle + rng::between(5, 10),
                    .alpha = 0.001,
                    .easing = easing::outCubic,
                    .tag = tag,
                    .onComplete = [ray, angle, tag] { shootRay(ray, angle + rng::between(10, 20), tag); }});
}

void rise(const Object& star, const std::string& tag) {
    star->setPosition(rng::between(-90, 90), rng::between(100, 170));
    tween::to(star, {.time = randomTime(1200, 1500),
                     .delay = randomTime(100, 200),
                     .y = rng::between(10, 30),
                     .tag = tag,
                     .onComplete = [star, tag] {
                         // Hides the jump back to the bottom; `pulse`, which runs on the same
                         // star, raises the alpha again. The tween in `rise` changes only the
                         // height, so the two do not compete.
                         star->alpha = 0;
                         rise(star, tag);
                     }});
}

void pulse(const Object& star, const std::string& tag) {
    // Both turns are worked out from the rotation at the start of the pulse, not from the step
    // before: from 0 the star turns to 10 and then 20, and the next pulse starts at 20.
    const auto step = [&star](double scale, double alpha, double turn) {
        return tween::Options{.time = randomTime(100, 200),
                              .scale = scale,
                              .rotation = star->rotation + turn,
                              .alpha = alpha,
                              .easing = easing::outElastic};
    };
    animations::chain(star, {step(0.4, 0.7, 10), step(1, 1, 20)}, tag, [star, tag] { pulse(star, tag); });
}

void addCandle(const Group& parent, double x) {
    const Group candle = display::newGroup(parent, {x, -25});
    const auto halo = particleMod::create(candle, particleMod::Kind::candleFireLight);
    halo->alpha = 0.08;
    halo->setScale(0.1);
    imageMod::create(candle, "other", 1, "candle_fire");
    particleMod::create(candle, particleMod::Kind::candleFire)->setScale(0.1);

    candle->setScale(0.01);
    candle->alpha = 0;
    tween::to(candle, {.time = 400ms, .delay = 1s, .scale = 1, .alpha = 1, .easing = easing::outBack});
}

}  // namespace

void ShineObject::removeEffect() {
    cancelTweens(this);
}

Shine createRayLine(const Group& parent, Point position, const std::string& tag) {
    const Shine burst = newShine(parent, position);
    for (int i = 0; i < 20; ++i) {
        // Twenty rays at steps of 45 degrees share eight directions, so rays 0, 8 and 16 all start
        // upon one another; random offsets, delays and turns then part them. The left anchor makes
        // a ray grow outwards from the centre.
        shootRay(uiMod::anchored(imageMod::create(burst, "other", 1, "awardline"), Anchor::left), i * 45, tag);
    }
    return burst;
}

Shine createTechShineEffect(const Group& parent, Point position, std::vector<Reveal> revealList) {
    musicMod::play(sounds::celebration);
    const Shine shine = newShine(parent, position);
    createRayLine(shine);
    addAwardLight(shine, {}, 2.5);
    imageMod::create(shine, "text", 1, "text_alliance");
    const auto title = addShineTitle(shine, {0, 75}, {"text", 1, "text_techup"});
    title->startSweep();
    addStarField(shine, {});

    animations::Steps reveals;
    for (const Reveal& reveal : revealList) {
        // A step without a target is a pause of 150 ms, whose end reveals one object. After the
        // title's 800 ms the objects start at about 950, 1100 and 1250 ms, each before the last
        // has finished its 200 ms.
        reveals.push_back({.time = 150ms, .onComplete = [reveal] {
                               reveal.object->isVisible = true;
                               animations::notify(reveal.playAllAnim);
                               growIn(reveal.object, 200ms);
                           }});
    }
    growIn(title, 800ms, [title, reveals] { animations::chain(title, reveals); });
    return shine;
}

namespace {

/// The lord's figure by the region's point on the screen, moved into the inner group.
Image addRegionFigure(const Group& inner) {
    constexpr std::array<Point, 8> regionPoints{
        {{356, 563}, {403, 534}, {357, 650}, {391, 616}, {243.5, 634}, {425, 611}, {340, 650}, {320, 640}}};
    constexpr Point innerOrigin{320, 240};
    // Throws for a sect outside 1 to 8. Sect 1 gives (356, 563) less (320, 240), so (36, 323); the
    // last argument takes the point away again, so the two offsets add up to the same for every
    // sect.
    const Point point = regionPoints.at(celebration::lordSect() - 1);
    return celebration::addMaskedFigure(inner, point - innerOrigin, {HALF_W - point.x, HALF_H - point.y + 200});
}

}  // namespace

Shine createRoleShineEffect(const RoleShineOptions& options) {
    constexpr Point ribbon{0, 160};
    const Shine shine = newShine(options.parent, {options.x, options.y});
    if (!options.hideRays) createRayLine(shine);
    // Raised by 100, so the plate at 160 inside it ends up 60 below the origin.
    const Group inner = display::newGroup(shine, {0, -100});
    const Image figure = options.imgPath.empty() ? addRegionFigure(inner) : display::newImage(inner, options.imgPath);
    imageMod::create(inner, "box", 1, "box_top_1", ribbon);
    addStarField(shine, {});
    growIn(figure, 800ms);
    return shine;
}

Group starEffect(const Group& parent, Point position, const std::string& tag) {
    const Group stars = display::newGroup(parent, position);
    for (int i = 0; i < 7; ++i) {
        const Image star = imageMod::create(stars, "other", 1, "vip_start");
        rise(star, tag);
        pulse(star, tag);
    }
    return stars;
}

Group createDialogLight(const Group& parent, double y) {
    const Group light = display::newGroup(parent, {0, y});
    // Anchored by its right edge at 0, the picture would lie off the screen; the negative scale
    // flips it about that edge into view.
    uiMod::anchored(imageMod::create(light, "other", 1, "scene_bg_light"), Anchor::right)->xScale = -1;
    uiMod::setAnchor(imageMod::create(light, "other", 1, "scene_bg_light", {SCREEN_W, 0}), Anchor::right);
    addCandle(light, 5);
    addCandle(light, SCREEN_W - 5);
    return light;
}

Group homeRankBuildingParticleEffect(const Group& parent, Point position) {
    const Group glow = display::newGroup(parent, position);
    particleMod::create(glow, particleMod::Kind::rankBuildingBottom, {0, 150})->setScale(0.5);
    particleMod::create(glow, particleMod::Kind::rankBuildingMid, {0, 130});
    particleMod::create(glow, particleMod::Kind::rankBuildingTop, {0, 100});
    return glow;
}

}  // namespace gameUiMod
