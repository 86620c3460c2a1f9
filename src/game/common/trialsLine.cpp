/*
 * Draws a march as a strip of flowing footprints and a troop of six figures walking along it.
 * `build` derives one angle from the two points, turns the strip by it and picks the formation
 * that faces that way, with a small extra turn. `setMovePhase` then starts the troop, whose
 * position is a share of `span_`. Frames make the walk smooth, while the server clock alone
 * decides the arrival, which hides the troop and runs `onArrive`. Both timers belong to the
 * object, and the two motions are independent of each other.
 */
#include "game/common/trialsLine.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/common/dates.h"
#include "game/rules/tableLookups.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"

namespace trialsUi {
namespace {

constexpr double footGap = 45;
constexpr double footScale = 0.5;
constexpr double figureScale = 0.6;
// Converts frames to seconds of progress: 60 counted frames move the troop by one second of its
// march.
constexpr double assumedFps = 60;
/// A second in which fewer frames were drawn makes each later frame count double.
constexpr int slowSecondFrames = 45;

struct Pose {
    const char* sequence;
    bool isMirrored = false;
};

// One sort of figure in a shared pose; the places are relative to the troop's origin.
struct Rank {
    Pose pose;
    std::array<Point, 3> places;
};

/// The foot soldiers, then the riders who follow them.
struct Formation {
    Rank men;
    Rank horses;
};

enum class Heading { right, rightUp, up, leftUp, left, leftDown, down, rightDown };

constexpr bool mirrored = true;

/// In the order of `Heading`.
constexpr std::array<Formation, 8> formations{{
    {{{"left", mirrored}, {{{0, 0}, {0, 60}, {0, -60}}}}, {{"right"}, {{{-70, 5}, {-70, 65}, {-70, -55}}}}},
    {{{"left_up", mirrored}, {{{-60, -30}, {0, 0}, {60, 30}}}},
     {{"left_up", mirrored}, {{{-95, 5}, {-35, 35}, {25, 65}}}}},
    {{{"up"}, {{{0, 0}, {60, 0}, {-60, 0}}}}, {{"up"}, {{{5, 70}, {65, 70}, {-55, 70}}}}},
    {{{"left_up"}, {{{-90, -5}, {-30, -30}, {20, -65}}}}, {{"left_up"}, {{{-60, 25}, {0, 0}, {50, -35}}}}},
    {{{"left"}, {{{0, 0}, {0, 60}, {0, -60}}}}, {{"right", mirrored}, {{{70, 5}, {70, 65}, {70, -55}}}}},
    {{{"left_down"}, {{{-95, 5}, {-35, 35}, {25, 65}}}}, {{"left_down"}, {{{0, 0}, {-60, -30}, {60, 30}}}}},
    {{{"down"}, {{{0, 0}, {60, 0}, {-60, 0}}}}, {{"down"}, {{{5, -80}, {65, -80}, {-55, -80}}}}},
    {{{"left_down", mirrored}, {{{-60, 25}, {0, 0}, {50, -35}}}},
     {{"left_down", mirrored}, {{{-90, -5}, {-30, -30}, {20, -65}}}}},
}};

struct Bearing {
    Heading heading;
    /// The troop's own turn, which makes up the rest of the angle.
    double rotation;
};

// The sprites face eight ways only, so the nearest heading is chosen and the troop is turned by
// what is left. An angle of 200 gives `left` with 380, which looks like a turn of 20. The order of
// the tests matters: `angle >= 210` means 210 to 240, because steeper angles have already returned
// as `up`.
Bearing bearingOf(int angle) {
    if (angle >= -29 && angle <= 29) return {Heading::right, double(angle)};
    if (angle >= -60 && angle <= -30) return {Heading::rightUp, angle + 45.0};
    if (angle <= -61 || angle >= 241) return {Heading::up, angle + 90.0};
    if (angle >= 210) return {Heading::leftUp, angle + 135.0};
    if (angle >= 151) return {Heading::left, angle + 180.0};
    if (angle >= 120) return {Heading::leftDown, angle + 225.0};
    if (angle >= 61) return {Heading::down, 0};
    return {Heading::rightDown, angle + 315.0};
}

void addRank(const Group& troop, const char* sprite, const Rank& rank) {
    for (const Point place : rank.places) {
        const auto figure = sprNewMod::playSprite(troop, sprite, place, {.sequence = rank.pose.sequence});
        // A negative horizontal scale flips the figure, which lets the left-facing sequences serve
        // for the right as well.
        figure->setScale(rank.pose.isMirrored ? -figureScale : figureScale, figureScale);
    }
}

std::int64_t secondsOf(const ClockTime& time) {
    if (const auto* seconds = std::get_if<std::int64_t>(&time)) return *seconds;
    return common::dateToSec(std::get<std::string>(time));
}

}  // namespace

// Equal x values are handled first, since the slope would divide by zero; two identical points
// count as downwards. The arctangent covers only the right half, so targets to the left get 180
// added: from (0, 0) to (-10, 10) it yields -45 and the result is 135.
int marchAngle(Point from, Point to) {
    if (from.x == to.x) return to.y < from.y ? 270 : 90;
    const double degrees = std::atan((from.y - to.y) / (from.x - to.x)) * 180 / std::numbers::pi;
    return int(std::floor(degrees)) + (to.x < from.x ? 180 : 0);
}

void TrialsLineObject::build(Point from, Point to, std::function<void()> arrival, LineColor color) {
    x = from.x;
    y = from.y;
    span_ = to - from;
    onArrive = std::move(arrival);
    const int angle = marchAngle(from, to);

    const auto strip = display::newGroup(this);
    strip->rotation = angle;
    // One footprint per started gap: a distance of 100 gives three, at 0, 45 and 90. They lie on
    // the strip's own x axis, and the strip's rotation points them at the target.
    const auto count = std::size_t(std::ceil(std::hypot(span_.x, span_.y) / footGap));
    for (std::size_t i = 0; i < count; ++i) {
        const auto holder = display::newGroup(strip, {footGap * double(i), 0});
        holder->setScale(footScale);
        const auto foot = imageMod::create(holder, "sprite", 1, "map_foot", {0, 5});
        foot->rotation = 135;
        foot->fill = Color::rgb(color.red, color.green, color.blue);
        feet_.push_back(holder);
    }
    // The count is unsigned, so it is raised to at least 1 before the subtraction; identical
    // points would otherwise wrap around to a huge number.
    lastFoot_ = footGap * double(std::max<std::size_t>(count, 1) - 1);
    footMove_ = timer::every(this, 15ms, [this] { moveFeet(); });

    const Bearing bearing = bearingOf(angle);
    troop_ = display::newGroup(this);
    troop_->rotation = bearing.rotation;
    const Formation& formation = formations.at(std::size_t(bearing.heading));
    addRank(troop_, "world_man", formation.men);
    addRank(troop_, "world_horse", formation.horses);
    musicMod::play(sounds::armySetsOff);
}

// Each foot steps along the strip and returns to the start beyond the last place, so the row seems
// endless. With a single foot `lastFoot_` is 0 and it stays where it is.
void TrialsLineObject::moveFeet() {
    for (const auto& holder : feet_) {
        holder->x += 1;
        if (holder->x > lastFoot_) holder->x = 0;
    }
}

void TrialsLineObject::setMovePhase(const ClockTime& start, const ClockTime& end) {
    moveTroop(secondsOf(start), secondsOf(end));
}

// Places the troop at once, then lets a frame timer carry on from there. With start 100, end 200
// and now 130 the troop begins at 0.3 of the way and `base` is 30 seconds.
void TrialsLineObject::moveTroop(std::int64_t start, std::int64_t end) {
    const std::int64_t now = logicMod::getNowServerTime();
    // At least 1, because the shares below divide by it.
    const double total = double(std::max<std::int64_t>(end - start, 1));
    const double placed = double(now - start) / total;
    troop_->setPosition(span_.x * placed, span_.y * placed);

    struct Pace {
        double base;
        double frames = 0;
        int step = 1;
        int framesThisSecond = 0;
        std::int64_t secondMark;
    };
    // The frame handler changes this state from call to call, so it sits behind a shared pointer
    // that the handler keeps alive. `base` is the time already walked, held at 0 when the march
    // has not started.
    auto pace = std::make_shared<Pace>(
        Pace{.base = double(std::max<std::int64_t>(std::int64_t(total) - (end - now), 0)), .secondMark = now});
    timer::cancel(armyMove_);
    // The clock counts whole seconds and would make the troop jump, so progress comes from counted
    // frames. Both `progress` and `span` are in hundredths of a second: in the example above, 60
    // frames lead from 3000 to 3100 of 10000, a ratio of 0.31.
    armyMove_ = timer::everyFrame(this, [this, pace, end, span = total * 100](Millis) {
        const std::int64_t clock = logicMod::getNowServerTime();
        const double progress = pace->base * 100 + pace->frames / assumedFps * 100;
        const double ratio = progress <= 0 ? 0 : progress >= span ? 1 : progress / span;
        troop_->setPosition(span_.x * ratio, span_.y * ratio);
        // Once a second the frames drawn are compared with the limit. At 30 frames a second each
        // one then counts double, which again makes 60 and keeps the troop on time.
        if (clock - pace->secondMark >= 1) {
            pace->secondMark = clock;
            pace->step = pace->framesThisSecond < slowSecondFrames ? 2 : 1;
            pace->framesThisSecond = 0;
        }
        ++pace->framesThisSecond;
        pace->frames += pace->step;
        // The ratio may reach 1 earlier, in which case the troop waits at the target. The timer is
        // cancelled before the callback so that the arrival is reported once.
        if (end <= clock) {
            timer::cancel(armyMove_);
            troop_->isVisible = false;
            onArrive();
        }
    });
}

void TrialsLineObject::clean() {
    timer::cancel(footMove_);
    timer::cancel(armyMove_);
}

TrialsLine createTrialsLine(const Group& parent, Point from, Point to, std::function<void()> onArrive,
                            LineColor color) {
    return display::make<TrialsLineObject>(parent, from, to, std::move(onArrive), color);
}

}  // namespace trialsUi
