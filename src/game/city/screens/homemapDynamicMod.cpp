/*
 * Adds the moving scenery of the home map: looping sprites, walkers on fixed routes, emitters, a
 * bobbing boat and the foreground images that cover the walkers. Tables describe the routes, loops
 * and foregrounds, and createDynamicEffect() turns them into objects in a single layer inside the
 * buildings' group. A walker advances by one tween per leg, each starting the next when it
 * completes. dynamicClean() ends it all by cancelling the tweens by their common tag and removing
 * the layer.
 */
#include "game/city/screens/homemapDynamicMod.h"

#include <fmt/format.h>

#include "base/random.h"
#include "core/hooks.h"
#include "game/city/model/buildingState.h"
#include "game/city/screens/cityBuildings.h"
#include "game/city/screens/homeMapActions.h"
#include "game/common/model/show.h"
#include "platform/tween.h"
#include "ui/media/particleMod.h"
#include "ui/media/spineMod.h"
#include "ui/media/sprNewMod.h"

namespace homemapDynamicMod {
namespace {

// Every tween started here must carry this tag, because dynamicClean() finds them by it alone. The
// boat belongs to the buildings and not to the layer, so nothing else here would stop its bobbing.
constexpr auto tweenTag = "homeDyamic";
constexpr Millis walkerSpacing = 5s;

struct Waypoint {
    Point point;
    /// -1 mirrors the figure on its way here.
    double facing = 1;
    // The opacity to reach on arrival, so a figure fades along the leg. The fish has 0 at its
    // third point: it fades out on the way there and back in on the way to the fourth. Without a
    // value, the state of the city decides.
    std::optional<double> opacity;
};

// Both restarts jump back to the first point without walking there; `vanish` removes the walker
// for good.
enum class AtEnd { restart, restartAndPause, vanish };

struct Route {
    const char* sprite;
    const char* sequence;
    double scale;
    double pointsPerSecond;
    AtEnd atEnd;
    // Needs at least two points: the first is only the starting place, and the walk heads for the
    // second at once. The facing and opacity of the first point are therefore not read.
    std::vector<Waypoint> line;
};

// clang-format off
const std::map<WalkerKind, Route> routes{
    {WalkerKind::fieldStroller, {"home_man3", "all", 0.5, 10, AtEnd::restartAndPause,
        {{{1358, 930}}, {{2225, 1430}}, {{1725, 1750}, -1}, {{1955, 2020}}}}},
    {WalkerKind::fish, {"home_fish", "all", 0.6, 10, AtEnd::restart,
        {{{659, 1844}, 1, 1}, {{844, 1701}, 1, 1}, {{1029, 1558}, 1, 0}, {{1214, 1415}, 1, 1}, {{1579, 1207}, 1, 1}}}},
    {WalkerKind::townStroller, {"home_man3", "all", 0.5, 10, AtEnd::restartAndPause,
        {{{420, 430}}, {{505, 465}}, {{513, 479}}, {{556, 512}}, {{629, 572}}, {{683, 578}}, {{776, 668}},
         {{1009, 763}}, {{1034, 770}}, {{1028, 828}, -1}, {{952, 905}, -1}, {{535, 1130}, -1}, {{464, 1160}, -1},
         {{399, 1245}, -1}, {{230, 1352}, -1}, {{170, 1473}, -1}, {{25, 1566}, -1}}}},
    {WalkerKind::spyEagle, {"world_eagle", "left_up", 1, 100, AtEnd::vanish, {{{477, 1890}, -1}, {{2375, 53}, -1}}}},
};
// clang-format on

struct Loop {
    const char* sprite;
    double scale;
    double opacity;
    // One sprite is made for each point, all with the same scale and opacity.
    std::vector<Point> points;
};

const std::vector<Loop> loops{
    {"wave_small", 1.2, 0.8, {{2275, 780}, {852, 1662}}},
    {"wave_mid", 1, 0.8, {{2765, 785}, {1170, 1420}}},
    {"wave_big", 0.8, 0.8, {{1285, 1340}, {1895, 1025}, {600, 1900}, {151, 1840}, {675, 1764}}},
    {"fall", 0.75, 1, {{262, 335}}},
    {"yanwuchangFlag", 0.9, 1, {{1148, 695}}},
    {"yanwuchangFlagShadow", 0.9, 1, {{1030, 788}}},
    {"reed_big", 1, 1, {{650, 1800}, {2455, 740}, {1385, 1250}, {805, 1680}}},
    {"reed_middle", 1, 1, {{2575, 740}, {930, 1680}, {269, 1827}}},
    {"reed_small", 1, 1, {{1975, 960}, {1064, 1508}}},
    {"ship_wave", 1, 1, {{2125, 910}}},
};

struct Foreground {
    const char* name;
    Point point;
    /// The building that it is a part of, or 0.
    int position = 0;
};

constexpr std::array<Foreground, 7> foregrounds{{{"door", {1353, 957}, specialPos::gate},
                                                 {"flag", {877.5, 705}},
                                                 {"flag", {709.5, 614}},
                                                 {"roof", {468, 448}, buildingPos::mainHall},
                                                 {"wall", {502, 1157}},
                                                 {"flag2", {357.5, 1271}},
                                                 {"tower", {178, 1500.5}}}};

// Set from createDynamicEffect() until dynamicClean(), and empty otherwise; createHomeDynameic()
// relies on this to know whether there is a map to walk on.
Group layer;

class Walker : public display::GroupObject {
public:
    /// It keeps its distance from `leader`, the one of its kind before it, by pausing as long.
    void build(WalkerKind kind, Millis startDelay, const Shared<Walker>& leader) {
        // The pointer stays valid because the table is constant and lives as long as the program.
        // A kind without a route makes at() throw.
        route_ = &routes.at(kind);
        leader_ = leader;
        sprite_ = sprNewMod::playSprite(this, route_->sprite, {},
                                        {.sequence = route_->sequence, .loopCount = 0, .removeAtEnd = false});
        sprite_->setScale(route_->scale);
        setPosition(route_->line.front().point);
        walkOn(startDelay);
    }

private:
    void walkOn(Millis delay) {
        // `place_` is the point last reached and moves on before the leg starts, so during the leg
        // it names the target.
        const Waypoint& next = route_->line.at(++place_);
        // Checked once per leg, so a walker already under way when the city starts to burn stays
        // visible until its next point.
        const bool isHiding = buildingMod::isCityBurning();
        sprite_->xScale = route_->scale * next.facing;
        // Hiding the sprite also covers points with an opacity of their own, which would otherwise
        // keep the fish visible in a burning city.
        sprite_->isVisible = !isHiding;
        // The time follows from the distance, which keeps the speed even over legs of different
        // length. The field stroller's first leg, from (1358, 930) to (2225, 1430), is about 1001
        // points long and takes about 100 seconds at 10 points per second.
        const double seconds = (next.point - position()).length() / route_->pointsPerSecond;
        tween::to(this, {.time = std::chrono::duration_cast<Millis>(seconds * 1s),
                         .delay = delay,
                         .x = next.point.x,
                         .y = next.point.y,
                         .alpha = next.opacity.value_or(isHiding ? 0 : 1),
                         .tag = tweenTag,
                         .onComplete = [this] { arrive(); }});
    }

    void arrive() {
        // With the eagle's two points, `place_` is 1 on arrival and 1 + 1 < 2 fails, so its only
        // leg ends in `vanish`.
        if (place_ + 1 < route_->line.size()) return walkOn(0ms);
        if (route_->atEnd == AtEnd::vanish) return removeSelf();
        place_ = 0;
        setPosition(route_->line.front().point);
        // The first of a group draws a pause of 5 to 10 seconds and the others copy it from the
        // walker ahead. That one arrives earlier, so its pause for this round is already set, and
        // equal pauses keep the gaps from changing.
        if (route_->atEnd == AtEnd::restartAndPause)
            pause_ = leader_ ? leader_->pause_ : rng::between(5000, 10000) * 1ms;
        walkOn(pause_);
    }

    const Route* route_ = nullptr;
    Shared<Walker> leader_;
    Object sprite_;
    std::size_t place_ = 0;
    Millis pause_{};
};

void addLoops() {
    for (const auto& loop : loops) {
        for (const Point point : loop.points) {
            const auto sprite =
                sprNewMod::playSprite(layer, loop.sprite, point, {.loopCount = 0, .removeAtEnd = false});
            sprite->setScale(loop.scale);
            sprite->alpha = loop.opacity;
        }
    }
}

void addWalkers(WalkerKind kind, int count) {
    Shared<Walker> last;
    for (int number = 0; number < count; ++number) {
        // Five walkers set out after 0, 5, 10, 15 and 20 seconds, each with the previous one as
        // its leader.
        last = display::make<Walker>(layer, kind, number * walkerSpacing, last);
        // Puts walkers behind the loops that are already in the layer. Foregrounds are added later
        // and so cover them too.
        last->toBack();
    }
}

void addEmitter(particleMod::Kind kind, Point point, double yScale, double opacity) {
    const auto holder = display::newGroup(layer, point);
    particleMod::create(holder, kind);
    // Scaling the holder scales the whole emitter; a negative `yScale`, as the chimney has, turns
    // it upside down.
    holder->setScale(0.5, yScale);
    holder->alpha = opacity;
}

// The moves are relative and reverse each time: (1, 3) and then (-1, -3), so the boat returns to
// its place and does not drift. Each completed tween starts the next, until the tag is cancelled.
void bob(const Object& boat, double direction) {
    tween::to(boat, {.time = 2s,
                     .x = direction,
                     .y = 3 * direction,
                     .delta = true,
                     .tag = tweenTag,
                     .onComplete = [boat, direction] { bob(boat, -direction); }});
}

}  // namespace

Group createDynamicEffect(const Shared<homeMapScene::CityBuildings>& buildings) {
    layer = display::newGroup(buildings);
    addLoops();
    addWalkers(WalkerKind::fieldStroller, 5);
    addWalkers(WalkerKind::fish, 1);
    addWalkers(WalkerKind::townStroller, 5);
    for (const auto& [name, point, position] : foregrounds) {
        const auto image = display::newImage(layer, fmt::format("assets/unpack/other/home_{}_mask.png", name), point);
        // The building also keeps a reference to the image that covers it, as the gate does with
        // its door. Foregrounds with position 0 belong to no building.
        if (const auto building = buildings->find(position)) building->maskImg = image;
    }
    addEmitter(particleMod::Kind::charcoalFire, {1860.5, 606.5}, 0.5, 0.13);
    addEmitter(particleMod::Kind::charcoalFire, {1934.5, 569.5}, 0.5, 0.13);
    addEmitter(particleMod::Kind::chimney, {1786.5, 434.5}, -1, 0.7);
    bob(buildings->find(specialPos::cargoBoat), 1);
    spineMod::playLooping(layer, "smog", {1557, 730})->setScale(0.6);
    return layer;
}

void dynamicClean() {
    // The tweens go first, since their callbacks would otherwise act on walkers that have been
    // removed.
    tween::cancelTag(tweenTag);
    // The exchange empties `layer` before the group is removed, so no walker can be added to it
    // afterwards.
    display::remove(std::exchange(layer, {}));
}

void createHomeDynameic(WalkerKind kind) {
    // This walker has no leader and no delay, and it is not sent to the back, so it passes in
    // front of the layer's other objects.
    if (display::exists(layer)) display::make<Walker>(layer, kind, 0ms, Shared<Walker>());
}

}  // namespace homemapDynamicMod

// The outer function only fills the hook; the eagle sets out each time `show::spyEagle` is called.
const hookWiring::Answer answer{
    [] { show::spyEagle = [] { homemapDynamicMod::createHomeDynameic(homemapDynamicMod::WalkerKind::spyEagle); }; }};
