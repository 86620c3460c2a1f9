/*
 * Turns body parts given in space into flat shapes and paints them in depth order. The adding
 * methods project their spots at once and store a Part holding a depth, an outline and a callback;
 * nothing reaches the canvas until draw sorts the parts and runs the callbacks. Limbs, facets and
 * crates reach the canvas through the captured this, so the Puppet must stay where it is, and its
 * Canvas alive, until draw is done.
 */
#include "puppet.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Reads a smooth curve through the values at a share from 0 to 1. The four weights add up to 1, so
// a list of one value gives that value for any share. The list must not be empty.
template <typename Value>
Value along(const std::vector<Value>& values, double share) {
    const int last = static_cast<int>(values.size()) - 1;
    // With five values a share of 0.6 gives 2.4, so index is 2 and t is 0.4. A share of 1 lands on
    // the last index with t at 0 and returns the last value itself.
    const int index = static_cast<int>(share * last);
    const double t = share * last - index;
    // Clamping repeats the end values, since the curve asks for one neighbour before the index and
    // two after it.
    const auto at = [&](int offset) { return values[static_cast<std::size_t>(std::clamp(index + offset, 0, last))]; };
    // Catmull-Rom.
    return at(-1) * (t * (t * (2 - t) - 1) / 2) + at(0) * ((t * t * (3 * t - 5) + 2) / 2) +
           at(1) * (t * (t * (4 - 3 * t) + 1) / 2) + at(2) * (t * t * (t - 1) / 2);
}

/// Two balls and what joins them, all wound the same way so that overlaps fill.
Path capsule(Point from, double fromRadius, Point to, double toRadius) {
    const Point run = to - from;
    const double length = std::hypot(run.x, run.y);
    Path path = oval(from, fromRadius, fromRadius) + oval(to, toRadius, toRadius);
    // Balls that nearly coincide need no joining piece, and a length of 0, as ball produces, must
    // not reach the division.
    if (length > 0.1) {
        const Point across = Point{run.y, -run.x} * (1 / length);
        path += polygon(
            {from + across * fromRadius, to + across * toRadius, to - across * toRadius, from - across * fromRadius});
    }
    return path;
}

}  // namespace

Puppet::Puppet(Canvas& canvas, double heading, double pen, double tilt)
    : canvas_(canvas), facing_(polar(1, heading)), pen_(pen), tilt_(tilt) {}

// At heading 90 and tilt 0.42, a spot 10 ahead, 5 up and 2 right lands at x -2 and y 10 * 0.42 - 5
// = -0.8. Height is subtracted because y grows downwards.
Point Puppet::project(Spot spot) const {
    const double near = spot.ahead * facing_.y + spot.right * facing_.x;
    return {spot.ahead * facing_.x - spot.right * facing_.y, near * tilt_ - spot.up};
}

// Greater means nearer to the viewer. Height counts a little, 0.21 per unit at the usual tilt, so
// of two parts over the same ground the higher one is painted later.
double Puppet::depthOf(Spot spot) const {
    return spot.ahead * facing_.y + spot.right * facing_.x + spot.up * tilt_ * 0.5;
}

void Puppet::limb(const std::vector<Spot>& spots, const std::vector<double>& radii, Colour colour) {
    // Two spots make a straight run, cut in two so that a middle radius is still sampled at share
    // 0.5. Five spots make 15 capsules.
    const int steps = spots.size() > 2 ? 3 * static_cast<int>(spots.size()) : 2;
    const auto shape = [&](double slimming, Point shift) {
        Path path;
        for (int step = 0; step < steps; ++step) {
            const double from = static_cast<double>(step) / steps;
            const double to = (step + 1.0) / steps;
            // The curve can dip below its radii between two of them, so a floor keeps the balls
            // from vanishing or turning negative.
            const double fromRadius = std::max(0.2, along(radii, from));
            const double toRadius = std::max(0.2, along(radii, to));
            path += capsule(project(along(spots, from)) + shift * fromRadius, fromRadius * slimming,
                            project(along(spots, to)) + shift * toRadius, toRadius * slimming);
        }
        return path;
    };
    // Three nested copies give the roundness: the smaller ones shift up and to the left in
    // proportion to the local radius, leaving a dark rim at the lower right.
    const Path body = shape(1, {});
    const Path middle = shape(0.86, {-0.06, -0.13});
    const Path highlight = shape(0.42, {-0.16, -0.4});
    parts_.push_back({depthOf(along(spots, 0.5)), body, [=, this] {
                          canvas_.draw(body, fill(colour.darker(0.24)));
                          canvas_.draw(middle, fill(colour));
                          canvas_.draw(highlight, fill(colour.lighter(0.3).alpha(0.4)));
                      }});
}

void Puppet::facet(const std::vector<Spot>& corners, Colour colour) {
    std::vector<Point> points;
    double depth = 0;
    for (Spot corner : corners) {
        points.push_back(project(corner));
        depth += depthOf(corner) / static_cast<double>(corners.size());
    }
    const Path path = polygon(points);
    parts_.push_back(
        {depth, path, [=, this] { canvas_.draw(path, inked(canvas_.lit(colour), pen_ * 0.6, colour.darker(0.65))); }});
}

void Puppet::crate(Spot low, Spot high, Colour colour) {
    // Only the end and the side turned to the viewer are built, picked by the signs of the
    // heading. This needs low to be the smaller corner on each axis.
    const double ahead = facing_.y > 0 ? high.ahead : low.ahead;
    const double right = facing_.x > 0 ? high.right : low.right;
    const auto face = [&](Spot a, Spot b, Spot c, Spot d) {
        return polygon({project(a), project(b), project(c), project(d)});
    };
    const Path end = face({ahead, low.up, low.right}, {ahead, low.up, high.right}, {ahead, high.up, high.right},
                          {ahead, high.up, low.right});
    const Path side = face({low.ahead, low.up, right}, {high.ahead, low.up, right}, {high.ahead, high.up, right},
                           {low.ahead, high.up, right});
    const Path top =
        face({low.ahead, high.up, low.right}, {high.ahead, high.up, low.right}, high, {low.ahead, high.up, high.right});
    parts_.push_back({depthOf((low + high) * 0.5), end + side + top, [=, this] {
                          canvas_.draw(end, inked(colour.darker(0.3), pen_ * 0.7));
                          canvas_.draw(side, inked(canvas_.lit(colour), pen_ * 0.7));
                          canvas_.draw(top, inked(colour.lighter(0.3), pen_ * 0.7));
                      }});
}

// The place is projected now but the callback runs in draw, so whatever it refers to must live
// until then.
void Puppet::decal(Spot spot, double lift, std::function<void(Point)> draw) {
    parts_.push_back({depthOf(spot) + lift, "", [draw = std::move(draw), place = project(spot)] { draw(place); }});
}

void Puppet::draw() {
    // Stable, so parts of equal depth keep the order in which they were added.
    std::ranges::stable_sort(parts_, {}, &Part::depth);
    // The outlines go down before any part is filled. The fills then cover the inner half of the
    // strokes and the seams between parts, leaving one line about a pen wide round the whole.
    for (const Part& part : parts_) {
        canvas_.draw(part.outline, stroke(ink, 2 * pen_));
    }
    for (const Part& part : parts_) {
        part.draw();
    }
}

}  // namespace art
