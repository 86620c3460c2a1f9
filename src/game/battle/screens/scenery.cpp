/*
 * Draws the trees at the edges of a battlefield in one of two looks and moves them. build picks
 * the look, which backgroundPath also reads, so build has to run first. shake passes each tree to
 * swayWidget, which drops petals through shedPetal as the first turn ends. Trees and petals share
 * one tag, so a single cancel stops both.
 */
#include "game/battle/screens/scenery.h"

#include <fmt/format.h>

#include "base/random.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"

namespace battleDialog {

struct SceneLook {
    struct Widget {
        double anchorX;
        Point position;
        // A tree with false here neither sways nor sheds.
        bool isVibrate = true;
    };

    // Prefix of the picture names: "scene_peach" leads to "scene_peach_widget_1" and
    // "battle_scene_peach.jpg".
    std::string name;
    std::vector<Widget> widgets;
    // One entry per petal picture, so its length is also the number of kinds to draw from.
    std::vector<double> petalScales;
};

namespace {

constexpr auto petalTag = "petal_fall";
constexpr Millis turnTime = 75ms;

const SceneLook forest{
    "scene_forest",
    {{0.25, {0, 230}}, {0.85, {SCREEN_W, 230}}, {0.15, {0, 640}}, {0.7, {SCREEN_W, 650}, false}, {0.2, {0, 1140}}},
    {0.6, 0.6, 0.7}};
const SceneLook peach{"scene_peach",
                      {{0.15, {0, 250}}, {0.85, {SCREEN_W, 250}, false}, {0.18, {0, 700}}, {0.82, {SCREEN_W, 700}}},
                      {1, 1, 1, 1, 1}};

// Gives one petal in 40 of 100 draws, two in 45 and three in 15.
int petalCount() {
    const int draw = rng::between(1, 100);
    return draw <= 40 ? 1 : draw <= 85 ? 2 : 3;
}

}  // namespace

void SceneryObject::build() {
    look_ = rng::between(1, 100) % 2 == 0 ? &forest : &peach;
    for (const auto& widget : look_->widgets) {
        const auto name = fmt::format("{}_widget_{}", look_->name, widgets_.size() + 1);
        widgets_.push_back(imageMod::create(this, "battle", 1, name, widget.position));
        widgets_.back()->anchorX = widget.anchorX;
    }
}

std::string SceneryObject::backgroundPath() const {
    return fmt::format("assets/unpack/bg/battle_{}.jpg", look_->name);
}

void SceneryObject::sway() {
    for (int number = 1; number <= std::ssize(widgets_); ++number) swayWidget(number, false);
}

void SceneryObject::shake() {
    // A 0 matches no tree, and neither does a 5 in the peach look, which has four; then none is
    // held back.
    const int still = rng::between(0, 5);
    for (int number = 1; number <= std::ssize(widgets_); ++number) {
        if (number != still) swayWidget(number, true);
    }
}

void SceneryObject::removeFlowerFall() {
    tween::cancelTag(petalTag);
}

// Trees are numbered from 1. Odd ones lean first to one side and even ones to the other.
void SceneryObject::swayWidget(int number, bool sheds) {
    if (!look_->widgets.at(number - 1).isVibrate) return;
    const Image widget = widgets_.at(number - 1);
    const double direction = number % 2 == 1 ? 1 : -1;
    const auto shed = [this, sheds, origin = widget->position()] {
        for (int left = sheds ? petalCount() : 0; left > 0; --left) shedPetal(origin);
    };
    // The random delay of 20 to 200 ms keeps the trees out of step.
    animations::Steps turns{
        {.time = turnTime, .delay = 20ms * rng::between(1, 10), .rotation = 5 * direction, .onComplete = shed}};
    // The swing dies down through 5, -5, 3, -2 and 0 degrees, which leaves the tree upright.
    for (const double degrees : {-5, 3, -2, 0}) turns.push_back({.time = turnTime, .rotation = degrees * direction});
    animations::chain(widget, turns, petalTag);
}

void SceneryObject::shedPetal(Point origin) {
    const int kind = rng::between(1, static_cast<int>(look_->petalScales.size()));
    const double scale = nth(look_->petalScales, kind);
    // Petals from the right edge fly left and the others right, so they drift into the screen.
    const double inward = origin.x == SCREEN_W ? -1 : 1;
    const Point start = origin + Point{inward * 10 * rng::between(2, 10), -50 - 3 * rng::between(1, 10)};
    const Point way{inward * 10 * rng::between(1, 25), 10 * rng::between(15, 25)};
    // A longer fall takes longer: 200 down with a draw of 10 gives 1300 + 600 + 200 = 2100 ms.
    const Millis time{1300 + 3 * way.y + 20 * rng::between(1, 20)};
    const double turn = rng::between(90, 270);
    // Each leg ends at a share of the whole way counted from the start, so the legs join up. Of
    // 2100 ms they take 420, 1260 and 420.
    const auto flyBetween = [&](double from, double to) {
        const Point end = start + way * to;
        return tween::Options{.time = time * (to - from), .x = end.x, .y = end.y, .rotation = turn * to};
    };

    animations::Steps flight{flyBetween(0, 0.2), flyBetween(0.2, 0.8), flyBetween(0.8, 1)};
    flight.front().delay = Millis(rng::between(0, 100));
    flight.front().scale = scale;
    flight.back().alpha = 0;
    const Image petal = imageMod::create(this, "battle", 1, fmt::format("{}_flutter_{}", look_->name, kind), start);
    // Starts at half size; the first leg grows it to full size and the last one fades it out.
    petal->setScale(scale / 2);
    animations::chain(petal, flight, petalTag, [petal] { petal->removeSelf(); });
}

}  // namespace battleDialog
