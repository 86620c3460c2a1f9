/*
 * Builds a flag from layered images, with special builders for some ids and a plain emblem for the
 * rest. The builders add their layers from back to front, and a still flag gets no tick. Most
 * moving flags go through animate, which runs a 10 ms tick and gives the flag its pause and clean
 * functions. The state of a motion lives inside the tick's closure, while the timer handles are
 * also kept in one shared list, so that cancelTimer can stop all flags together.
 */
#include "game/common/flagMod.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/particleMod.h"
#include "ui/media/sprNewMod.h"

namespace flagMod {
namespace {

using Flag = Shared<FlagObject>;

constexpr int bellId = 14;
constexpr int wolfId = 15;
constexpr int phoenixId = 16;
constexpr int operaMaskId = 17;
constexpr int vortexId = 18;
constexpr int dungeonId = 101;

// Looked up by emblem id, counting from 1: emblem 1 lies on flag_bg_6, emblem 2 on flag_bg_1.
constexpr std::array backgroundOfEmblem{6, 1, 4, 5, 3, 2, 2, 5, 4, 1, 5, 2, 3};
constexpr std::array sizePresets{0.65, 2.0 / 7, 0.8, 0.5, 0.85, 0.45};

constexpr double transparent = 0.001;
constexpr Millis tickTime = 10ms;
constexpr auto tweenTag = "flagEffect";

// Handles of the ticks started by animate, for all flags. Those no longer active are dropped at
// the next animate, so the list does not grow with every flag shown.
std::vector<timer::Handle> tickTimers;

Image addImage(const Flag& flag, const std::string& name, Point position = {}, double scale = 1, double alpha = 1) {
    auto image = imageMod::create(flag, "flag", 1, name, position);
    image->setScale(scale);
    image->alpha = alpha;
    return image;
}

// Call it once per flag, as it replaces pause and clean. `tweened` has to name the objects whose
// tweens belong to the motion; one left out would keep running while the flag is paused.
void animate(const Flag& flag, std::function<void()> tick, std::vector<Object> tweened = {}) {
    std::erase_if(tickTimers, [](timer::Handle handle) { return !timer::isActive(handle); });
    const auto handle = timer::every(flag, tickTime, std::move(tick));
    tickTimers.push_back(handle);
    flag->pause = [handle, tweened](bool paused) {
        paused ? timer::pause(handle) : timer::resume(handle);
        for (const auto& object : tweened) tween::setPaused(object, paused);
    };
    // `tweened` is moved only here, after pause has taken its copy; the other way round, pause
    // would hold an empty list.
    flag->clean = [handle, tweened = std::move(tweened)] {
        timer::cancel(handle);
        for (const auto& object : tweened) tween::cancel(object);
    };
}

/// Moves a height to and fro between two bounds, upward first. The direction turns whenever a step ends at or beyond
/// a bound, or, when `strict`, only beyond one; so an image that starts outside its bounds trembles where it is.
struct Bob {
    double low = 0;
    double high = 0;
    double speed = 0;
    bool strict = false;
    int direction = -1;

    void step(double& y) {
        y += direction * speed;
        // The strict test matters for an image that starts on a bound. The wolf's moon starts at
        // -10, steps to -10.04 and turns; the next step brings it back to about -10, where the
        // other test could turn it again and hold it there.
        const bool isOut = strict ? (y < low || y > high) : (y <= low || y >= high);
        if (isOut) direction = -direction;
    }
};

void pulseRings(const Image& first, const Image& second) {
    // A tween from these values runs to what the images have now, so a ring grows from scale 0.2
    // to 2 while it fades from opaque to almost nothing.
    tween::Options pulse{.time = 1500ms, .scale = 0.2, .alpha = 1, .easing = easing::inCubic, .tag = tweenTag};
    tween::from(first, pulse);
    pulse.delay = 500ms;
    // Set after the first tween has started, so only the second ring's end begins a new round.
    // That ring starts 500 ms late, which makes a round 2 seconds long.
    pulse.onComplete = [=] { pulseRings(first, second); };
    tween::from(second, pulse);
}

void buildBell(const Flag& flag, bool moves) {
    addImage(flag, "flag_bg_5");
    const auto dullBell = addImage(flag, "flag_bell_effect_3_2", {5, 20}, 1.1);
    const auto bell = addImage(flag, "flag_bell_effect_3", {2, 19}, 1.1, transparent);
    const auto firstRing = addImage(flag, "flag_bell_effect_2", {4, 0}, 2, transparent);
    const auto secondRing = addImage(flag, "flag_bell_effect_2", {5, 0}, 2, transparent);
    firstRing->isVisible = secondRing->isVisible = false;
    const auto light = addImage(flag, "flag_bell_effect_1", {4, -84}, 1.1, transparent);
    light->anchorY = 0;
    // A still flag shows the dull bell, because the bright one and its light are left almost
    // transparent.
    if (!moves) return;

    pulseRings(firstRing, secondRing);
    const auto tick = [=, bellBob = Bob{10, 20, 0.05}, lightBob = Bob{-95, -84, 0.07}]() mutable {
        // The bright bell fades in by 0.01 a tick, about one second in all, and the min makes it
        // land on exactly 1. Until then the tick stops at the next line: the rings stay hidden and
        // nothing bobs.
        light->alpha = bell->alpha = std::min(bell->alpha + 0.01, 1.0);
        if (bell->alpha < 1) return;
        firstRing->isVisible = secondRing->isVisible = true;
        dullBell->isVisible = false;
        bellBob.step(bell->y);
        lightBob.step(light->y);
    };
    animate(flag, tick, {firstRing, secondRing});
}

/// The wolf's head rises and sinks, and waits about a second at either end, while its eyes go on moving; its glow
/// takes the head's place before the wait holds the head back.
struct WolfHead {
    static constexpr double speed = 0.05;
    static constexpr int holdTicks = 100;

    Image head;
    Image glow;
    std::vector<Object> eyes;
    int direction = -1;
    int held = 0;

    void step() {
        const double move = direction * speed;
        head->y += move;
        glow->y = head->y;
        // The eyes have a height of their own, so they are moved by the same distance instead of
        // being set to the head's height.
        for (const auto& eye : eyes) eye->y += move;
        if (head->y <= 0 && head->y >= -10) return;
        // Beyond a bound the head's step is undone for 99 ticks, which holds it in place. The
        // hundredth step is kept, the count starts over and the direction turns.
        if (++held < holdTicks) {
            head->y -= move;
            return;
        }
        held = 0;
        direction = -direction;
    }
};

void buildWolf(const Flag& flag, bool moves) {
    addImage(flag, "flag_bg_1");
    const auto moon = addImage(flag, "flag_wolf_effect_3", {-3, -10});
    const auto mane = addImage(flag, "flag_wolf_effect_2");
    const auto head = addImage(flag, "flag_wolf_effect_1");
    const auto glowingHead = addImage(flag, "flag_wolf_effect_11", {}, 1, transparent);
    if (!moves) return;

    const auto leftEye = particleMod::create(flag, particleMod::Kind::wolfEye, {-15, -8});
    const auto rightEye = particleMod::create(flag, particleMod::Kind::wolfEye, {15, -8});
    rightEye->xScale = -1;
    // The glow lies over the plain head and becomes opaque after 2.5 seconds. It is handed to
    // animate as well, so that a pause also stops this fade.
    tween::to(glowingHead, {.time = 2s, .delay = 500ms, .alpha = 1, .tag = tweenTag});

    WolfHead wolf{head, glowingHead, {leftEye, rightEye}};
    const auto tick = [=, moonBob = Bob{-10, 10, 0.04, true}, maneBob = Bob{-10, 0, 0.03, true}]() mutable {
        moonBob.step(moon->y);
        maneBob.step(mane->y);
        wolf.step();
    };
    animate(flag, tick, {glowingHead});
}

/// Two feathers that fan upward from the phoenix's sides, growing and fading, and then start again.
struct FeatherPair {
    static constexpr int lifeTicks = 260;

    Image left;
    Image right;
    int firstTick = 0;
    int age = 0;

    void pose() const {
        // At age 0 a feather is turned by -120, measures 10 by 15 and has alpha 0.8. At age 240 it
        // stands at 0, measures 82 by 87 and has alpha 0.1. The last age, 259, still leaves the
        // alpha just above zero.
        left->rotation = -120 + 0.5 * age;
        right->rotation = -left->rotation;
        for (const auto& feather : {left, right}) {
            feather->setSize({10 + 0.3 * age, 15 + 0.3 * age});
            feather->alpha = 0.8 - age / 240.0 * 0.7;
        }
    }

    void step(std::int64_t tick) {
        // Until its first tick a pair keeps the pose of age 0.
        if (tick < firstTick) return;
        age = (age + 1) % lifeTicks;
        pose();
    }
};

/// The light that runs inward over the wings, and rests between runs.
struct WingLight {
    static constexpr double openScale = 10;
    static constexpr double closedScale = 2;
    static constexpr int restTicks = 36;

    Image wings;
    int rested = 0;

    void setScale(double scale) const { wings->maskScaleX = wings->maskScaleY = scale; }

    void step() {
        // Closing from 10 takes 85 steps, the last of which ends just under 2. With the 36 resting
        // ticks a run repeats about every 1.2 seconds.
        if (wings->maskScaleX > closedScale) return setScale(wings->maskScaleX - 0.095);
        rested = (rested + 1) % restTicks;
        if (rested == 0) setScale(openScale);
    }
};

constexpr int phoenixFlareTick = 100;

std::vector<FeatherPair> addFeathers(const Flag& flag) {
    constexpr int pairCount = 10;
    constexpr int ticksApart = 24;
    std::vector<FeatherPair> pairs;
    for (int i = 0; i < pairCount; ++i) {
        // The first pair starts at tick 100, the second at 124 and the tenth at 316, so the starts
        // are spread over most of a feather's 260 ticks.
        FeatherPair pair{addImage(flag, "flag_phoenix_effect_4"), addImage(flag, "flag_phoenix_effect_4"),
                         phoenixFlareTick + i * ticksApart};
        pair.left->setAnchor(1, 1);
        pair.right->setAnchor(1, 1);
        pair.right->xScale = -1;
        // Posed here and not only in the tick, so that waiting pairs and still flags show feathers
        // of the right size and angle.
        pair.pose();
        pairs.push_back(pair);
    }
    return pairs;
}

void buildPhoenix(const Flag& flag, bool moves) {
    constexpr Point centre{0, 10};
    addImage(flag, "flag_bg_4");
    const auto darkWings = addImage(flag, "flag_phoenix_effect_2_2", centre);
    // The bright wings lie exactly over the dark ones, and the mask decides how much of them
    // shows.
    WingLight light{addImage(flag, "flag_phoenix_effect_2", centre)};
    light.wings->setMask("assets/unpack/other/phoenix_flag_mask.png");
    light.setScale(WingLight::openScale);
    const auto flare = sprNewMod::playSprite(flag, "phoenixFlag_effect", centre);
    flare->isVisible = false;
    const auto body = addImage(flag, "flag_phoenix_effect_1", centre);
    auto feathers = addFeathers(flag);
    if (!moves) return;

    // The closure holds its own copies of the light and the feathers. Their counters advance in
    // those copies, while the image handles still refer to the images on the flag.
    animate(flag, [=, wingBob = Bob{0, 15, 0.05}, bodyBob = Bob{15, 30, 0.07}, tick = std::int64_t{0}]() mutable {
        ++tick;
        wingBob.step(darkWings->y);
        light.wings->y = darkWings->y;
        // The body starts at 10, outside its bounds of 15 to 30, so it turns at every step and
        // goes between 10 and 9.93.
        bodyBob.step(body->y);
        light.step();
        // Appears on the same tick as the first feathers begin to move.
        flare->isVisible = tick >= phoenixFlareTick;
        for (auto& pair : feathers) pair.step(tick);
    });
}

// Returns the picture so that the caller can move it. A moving flag plays the sprite of that name,
// a still one shows the image with the suffix "_still".
Object buildPicture(const Flag& flag, const std::string& name, Point position, bool moves) {
    addImage(flag, "flag_bg_1");
    if (moves) return sprNewMod::playSprite(flag, name, position);
    return addImage(flag, name + "_still", position);
}

void buildOperaMask(const Flag& flag, bool moves) {
    const auto mask = buildPicture(flag, "lianpu", {0, 10}, moves);
    if (moves) animate(flag, [=, bob = Bob{0, 20, 0.2}]() mutable { bob.step(mask->y); });
}

void buildEmblem(const Flag& flag, int id) {
    // An id for which the table gives 0 is drawn as emblem 1, so both the background and the
    // emblem come from a known entry.
    if (nth(backgroundOfEmblem, id) == 0) id = 1;
    addImage(flag, "flag_bg_" + std::to_string(nth(backgroundOfEmblem, id)));
    addImage(flag, "flag_" + std::to_string(id));
}

}  // namespace

Shared<FlagObject> create(const Options& options) {
    const auto flag = display::make<FlagObject>(options.parent);
    switch (options.id) {
        case bellId:
            buildBell(flag, options.ifMove);
            break;
        case wolfId:
            buildWolf(flag, options.ifMove);
            break;
        case phoenixId:
            buildPhoenix(flag, options.ifMove);
            break;
        case operaMaskId:
            buildOperaMask(flag, options.ifMove);
            break;
        case vortexId:
            buildPicture(flag, "mijing", {-2, 0}, options.ifMove);
            break;
        case dungeonId:
            addImage(flag, "flag_dungeon_101");
            // Here clean removes the flag itself, while the one set by animate stops the motion
            // and leaves the images in place.
            flag->clean = [flag] { flag->removeSelf(); };
            break;
        default:
            buildEmblem(flag, options.id);
    }
    flag->setPosition(options.x, options.y);
    // Scales the whole group, so the builders can work in unscaled coordinates. A sizeId without a
    // preset gives scale 1.
    flag->setScale(nth(sizePresets, options.sizeId, 1));
    return flag;
}

// Affects all flags at once, including those still on screen, which stop where they are. The tag
// reaches the bell's rings and the wolf's glow, whose tweens run apart from the ticks.
void cancelTimer() {
    for (const auto handle : tickTimers) timer::cancel(handle);
    tickTimers.clear();
    tween::cancelTag(tweenTag);
}

}  // namespace flagMod
