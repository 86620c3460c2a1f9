// The ambience of the chapter maps. Each kind tags its tweens, so that cleaning stops them wherever they run.
#include "game/trials/screens/trialsDynEffect.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/random.h"
#include "platform/sprite.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"

namespace trialsDynEffect {
namespace {

constexpr auto cloudTag = "trialsCloudEffect";
constexpr auto eagleTag = "trialsEagleEffect";
constexpr auto fogTag = "trialsFogEffect";
constexpr auto boatTag = "trialsBoatEffect";
constexpr double field = 1024;

/// The parts of one chapter's ambience, with the tags and timers that its `clean` stops.
class AmbienceObject : public display::GroupObject {
public:
    void build() {}

    // Keeps the pointer, not a copy of the text, so a tag must outlive the ambience, as the
    // constants above do.
    void keep(const char* tag) { tags_.push_back(tag); }
    void keep(timer::Handle handle) { timers_.push_back(handle); }

    // Needs both loops: with the tweens stopped alone, the timers would go on sending out clouds
    // and eagles. The handles are dropped afterwards, so a second call cancels no timer twice.
    void clean() {
        for (const char* tag : tags_) tween::cancelTag(tag);
        for (const auto handle : timers_) timer::cancel(handle);
        timers_.clear();
    }

    /// Holds every movement, timer and flapping wing where it is, or lets them go on.
    void setRunning(bool isRunning) {
        if (isRunning == isRunning_) return;
        isRunning_ = isRunning;
        for (const auto handle : timers_) isRunning ? timer::resume(handle) : timer::pause(handle);
        if (isRunning) {
            for (const auto& sprite : heldSprites_) sprite->play();
            heldSprites_.clear();
        }
        hold(this, !isRunning);
    }

private:
    // Walks the whole tree, since an eagle's tween sits on its group and the flapping on the
    // sprites inside it. A sprite that already stands still is not noted, so letting go does not
    // start it.
    void hold(const Object& object, bool isHeld) {
        tween::setPaused(object, isHeld);
        if (const auto sprite = object.as<display::SpriteObject>(); sprite && isHeld && sprite->isPlaying()) {
            sprite->pause();
            heldSprites_.push_back(sprite);
        }
        if (const auto* group = object->asGroup()) {
            for (const auto& child : group->children()) hold(child, isHeld);
        }
    }

    std::vector<const char*> tags_;
    std::vector<timer::Handle> timers_;
    std::vector<Shared<display::SpriteObject>> heldSprites_;
    bool isRunning_ = true;
};
using Ambience = Shared<AmbienceObject>;

// One flight in three legs, from the left edge in the lower half to the right edge in the upper
// half. A lifetime of 24000 ms gives legs of 4800, 14400 and 4800 ms for 20, 60 and 20 percent of
// the way, so the average pace stays the same; the cloud fades in on the first and out on the
// last.
void flyCloud(const Group& parent, Millis delay = {}) {
    auto cloud = imageMod::create(parent, "weather", 1, "cloud" + std::to_string(rng::between(1, 4)));
    const double w = cloud->width() / 2;
    const double h = cloud->height() / 2;
    const double middle = field / 2;
    const Point from{w, rng::real(middle, field - h)};
    const Point to{field - w, rng::real(h, middle)};
    const Millis lifetime{rng::between(23000, 25000)};
    const auto at = [from, to](double share) {
        return Point{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
    };
    cloud->setPosition(from);
    cloud->alpha = 0;
    const Millis fifth = lifetime / 5;
    const Point first = at(0.2);
    const Point second = at(0.8);
    tween::to(
        cloud,
        {.time = fifth,
         .delay = delay,
         .x = first.x,
         .y = first.y,
         .alpha = 1,
         .tag = cloudTag,
         .onComplete = [cloud, fifth, second, to] {
             // The legs follow one another by completion, and each carries the tag, so cancelling
             // it stops whichever leg is under way.
             tween::to(
                 cloud,
                 {.time = 3 * fifth, .x = second.x, .y = second.y, .tag = cloudTag, .onComplete = [cloud, fifth, to] {
                      tween::to(
                          cloud,
                          {.time = fifth, .x = to.x, .y = to.y, .alpha = 0, .tag = cloudTag, .onComplete = [cloud] {
                               cloud->removeSelf();
                           }});
                  }});
         }});
}

// One cloud leaves at once, then a pair every 30 s. A flight lasts 25 s at most and the second
// cloud starts about 1 s late, so a pair is gone before the next leaves.
void addClouds(const Ambience& ambience) {
    auto part = display::newGroup(ambience);
    ambience->keep(cloudTag);
    flyCloud(part);
    ambience->keep(timer::every(part, 30000ms, [part] {
        flyCloud(part);
        flyCloud(part, Millis{rng::between(900, 1100)});
    }));
}

void flyEagle(const Group& parent) {
    auto eagle = display::newGroup(parent, {0, field});
    auto bird = sprNewMod::playSprite(eagle, "world_eagle", {}, {.sequence = "left_up", .loopCount = 0});
    // Mirrored, so that the left_up sequence faces right, the way the eagle flies.
    bird->setScale(-0.4, 0.4);
    auto shadow = sprNewMod::playSprite(eagle, "world_eagle_shadow", {0, 110}, {.sequence = "left_up", .loopCount = 0});
    shadow->setScale(-0.2, 0.2);
    // The end lies on or past the field's edge: an x of 900 takes a y from -300 to 0 and leaves
    // over the top, an x of 1100 a y from 0 to 300 and leaves at the right.
    const int x = rng::between(874, 1174);
    const int y = x < field ? rng::between(-300, 0) : rng::between(0, 300);
    tween::to(eagle, {.time = Millis{rng::between(16000, 18000)},
                      .x = double(x),
                      .y = double(y),
                      .tag = eagleTag,
                      .onComplete = [eagle] { eagle->removeSelf(); }});
}

void addEagles(const Ambience& ambience) {
    auto part = display::newGroup(ambience);
    ambience->keep(eagleTag);
    flyEagle(part);
    ambience->keep(timer::every(part, 20000ms, [part] { flyEagle(part); }));
}

// Swings the fog between x 520 and x 580: 3 s of rest, 5 s of drift, then the completion calls
// this again the other way. It goes on until its tag is cancelled.
void driftFog(const Image& fog, bool isOut) {
    tween::to(fog,
              {.time = 5000ms, .delay = 3000ms, .x = isOut ? 580.0 : 520.0, .tag = fogTag, .onComplete = [fog, isOut] {
                   driftFog(fog, !isOut);
               }});
}

void addFog(const Ambience& ambience) {
    ambience->keep(fogTag);
    driftFog(imageMod::create(ambience, "weather", 1, "trials_fog1", {520, 780}), true);
}

// The other lists go by the stop where a leg starts: the first xScale, delay and img belong to the
// leg from line[0] to line[1].
struct Route {
    std::vector<int> line;
    std::vector<int> xScale;
    std::vector<int> delay;
    std::vector<int> img;
    bool returnToStart = true;
};

// The number is the index itself, and one outside 0 to 23 throws.
Point waypoint(int number) {
    static constexpr std::array<Point, 24> places{
        {{0, 0},     {-100, 710}, {264, 528}, {541, 404},  {668, 465}, {760, 1045}, {476, 841},  {660, 751},
         {457, 648}, {0, 0},      {967, 161}, {1043, 211}, {903, 309}, {987, 354},  {877, 435},  {1013, 509},
         {804, 635}, {1026, 742}, {743, 929}, {1081, 580}, {700, 770}, {561, 706},  {790, 1050}, {500, 900}}};
    return places.at(number);
}

/// Sails a route for ever, from leg to leg.
class BoatObject : public display::GroupObject {
public:
    // The route needs two stops or more, since sail heads for the second at once.
    void build(Route route) {
        route_ = std::move(route);
        pictures_ = {imageMod::create(this, "other", 1, "trials_map_boat1"),
                     imageMod::create(this, "other", 1, "trials_map_boat2")};
        pictures_[1]->isVisible = false;
        setPosition(waypoint(route_.line.front()));
        sail();
    }

private:
    // Positions count from 1. Past the end of a short list the fallback stands in: position 4 of
    // {1, 2, 2} gives it.
    static int entry(const std::vector<int>& list, int position, int fallback) {
        return position >= 1 && position <= std::ssize(list) ? list[position - 1] : fallback;
    }

    // Picks the next leg. For the line {1, 2, 1}, next_ goes 2, 3 and then past the end; the boat
    // is put back on the first stop, with previous_ 1 and next_ 2.
    void advance() {
        const int length = static_cast<int>(route_.line.size());
        previous_ = next_;
        if (isGoing_) {
            if (++next_ <= length) return;
            if (route_.returnToStart) {
                setPosition(waypoint(route_.line.front()));
                next_ = 2;
                previous_ = 1;
            } else if (route_.line.front() == route_.line.back()) {
                next_ = 2;
            } else {
                isGoing_ = false;
                next_ = length - 1;
            }
        } else if (--next_ == 0) {
            isGoing_ = true;
            next_ = 2;
        }
    }

    void sail() {
        advance();
        const Point to = waypoint(route_.line.at(next_ - 1));
        const double distance = std::hypot(to.x - x, to.y - y);
        const int leg = previous_;
        // The boat takes 100 ms a pixel: places 1 and 2 are about 407 apart, so 40.7 s. Two equal
        // stops in a row, as in {3, 4, 3, 3}, have no distance; the leg then lasts 1 ms and its
        // delay makes it a wait.
        tween::to(this, {.time = std::max(Millis{1}, Millis{static_cast<std::int64_t>(100 * distance)}),
                         .delay = Millis{entry(route_.delay, leg, 0)},
                         .x = to.x,
                         .y = to.y,
                         .tag = boatTag,
                         .onStart =
                             [this, leg] {
                                 xScale = entry(route_.xScale, leg, 1);
                                 const bool second = entry(route_.img, leg, 1) == 2;
                                 pictures_[0]->isVisible = !second;
                                 pictures_[1]->isVisible = second;
                             },
                         .onComplete = [this] { sail(); }});
    }

    Route route_;
    std::array<Image, 2> pictures_;
    int next_ = 1;
    int previous_ = 1;
    bool isGoing_ = true;
};

void addBoats(const Ambience& ambience, const std::vector<Route>& routes) {
    ambience->keep(boatTag);
    for (const auto& route : routes) display::make<BoatObject>(ambience, route);
}

std::vector<int> alternating(int count) {
    std::vector<int> signs;
    for (int index = 0; index < count; ++index) signs.push_back(index % 2 == 0 ? -1 : 1);
    return signs;
}

// firstCount must not exceed count, as fill_n checks no bounds. firstThen(17, 1, 8, 2) gives eight
// 1s and nine 2s: the first picture for the eight legs from 10 to 18, the second for the way back.
std::vector<int> firstThen(int count, int firstValue, int firstCount, int rest) {
    std::vector<int> values(count, rest);
    std::fill_n(values.begin(), firstCount, firstValue);
    return values;
}

// Each line ends on the place where it starts, so the jump back to the first stop does not show. A
// kind other than 1 and 2 gets the third set.
const std::vector<Route>& routes(int chapterKind) {
    static const std::vector<Route> first{
        {.line = {1, 2, 1}, .xScale = {-1, 1, 1}, .delay = {0, 3500, 0}, .img = {2, 1, 2}},
        {.line = {3, 4, 3, 3}, .xScale = {-1, 1, 1, 1}, .delay = {0, 3500, 3500, 0}, .img = {1, 2, 2}}};
    static const std::vector<Route> second{
        {.line = {5, 6, 7, 8, 8, 7, 6, 5},
         .xScale = {1, -1, 1, 1, -1, 1, -1, 1},
         .delay = {0, 0, 0, 0, 4000, 0, 0, 0},
         .img = {2, 2, 2, 2, 1, 1, 1, 1}},
        {.line = {10, 11, 12, 13, 14, 15, 16, 17, 18, 17, 16, 15, 14, 13, 12, 11, 10},
         .xScale = alternating(17),
         .delay = std::vector<int>(17, 0),
         .img = firstThen(17, 1, 8, 2)}};
    static const std::vector<Route> third{
        {.line = {19, 20, 21, 21, 20, 19},
         .xScale = {1, 1, 1, -1, -1, -1},
         .delay = {0, 0, 0, 3500, 0, 0},
         .img = {1, 2, 2, 1, 2, 2}},
        {.line = {22, 23, 22}, .xScale = {1, -1, 1}, .delay = {0, 3500, 3500}, .img = {2, 1, 2}}};
    return chapterKind == 1 ? first : chapterKind == 2 ? second : third;
}

Ambience newAmbience(const Group& parent) {
    return display::make<AmbienceObject>(parent);
}

Group chapter1Effect(const Group& parent) {
    auto ambience = newAmbience(parent);
    addBoats(ambience, routes(1));
    addClouds(ambience);
    return ambience;
}

Group chapter2Effect(const Group& parent) {
    auto ambience = newAmbience(parent);
    addBoats(ambience, routes(2));
    addEagles(ambience);
    return ambience;
}

Group chapter3Effect(const Group& parent) {
    auto ambience = newAmbience(parent);
    addClouds(ambience);
    addEagles(ambience);
    addBoats(ambience, routes(3));
    return ambience;
}

Group chapter8Effect(const Group& parent) {
    auto ambience = newAmbience(parent);
    addFog(ambience);
    return ambience;
}

}  // namespace

// Chapters nine apart share a builder, as they share a background picture on the map. The caller
// must check for null before calling.
Builder getEffectFunc(int chapter) {
    switch (chapter) {
        case 1:
        case 10:
            return chapter1Effect;
        case 2:
        case 11:
            return chapter2Effect;
        case 3:
        case 12:
            return chapter3Effect;
        case 8:
        case 17:
            return chapter8Effect;
        default:
            return nullptr;
    }
}

// The builders hand out a plain Group, so the cast finds the parts again; a group of another type
// is left alone.
void clean(const Group& ambience) {
    if (const auto parts = ambience.as<AmbienceObject>()) parts->clean();
}

void setRunning(const Group& ambience, bool isRunning) {
    if (const auto parts = ambience.as<AmbienceObject>()) parts->setRunning(isRunning);
}

}  // namespace trialsDynEffect
