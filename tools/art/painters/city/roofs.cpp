// Roofs that sag from the ridge and turn up at the corners.
#include <algorithm>
#include <cmath>

#include "iso.h"

namespace art::iso {
namespace {

/// One of a roof's four slopes. A point on it is `along` its eave and `inset` towards the ridge.
class Slope {
public:
    // `reach_` is how far the eave lies from the middle, `length_` is half the eave, and `depth_`
    // is how far the slope runs inwards. A roof of 34 by 22 without a skirt gives its left slope
    // 22, 34 and 22. If it is gabled, the hips stop at 0.46 of the depth, about 10. A square roof
    // gets full hips even when marked as gabled.
    Slope(const Roof& roof, Point outward) : roof_(roof), outward_(outward) {
        reach_ = outward.x != 0 ? roof.a : roof.b;
        length_ = outward.x != 0 ? roof.b : roof.a;
        depth_ = roof.skirt > 0 ? roof.skirt : std::min(roof.a, roof.b);
        hipDepth_ = roof.gabled && roof.a != roof.b ? depth_ * 0.46 : depth_;
    }

    bool isEnd() const { return length_ < reach_; }
    double length() const { return length_; }
    double depth() const { return isEnd() ? hipDepth_ : depth_; }
    double hipDepth() const { return hipDepth_; }
    // Narrows by one for each unit inwards until the hips stop, then keeps its width. With a
    // length of 34 and hips of 22, the ridge runs 12 to either side.
    double halfAt(double inset) const { return length_ - std::min(inset, hipDepth_); }

    Point point(double along, double inset) const {
        const double rise = inset / depth_;
        // 1 at the tips of the eave, falling to 0 at its middle and at the ridge, so that the lift
        // bends up the corners. The 0.1 guards the division at the peak of a square roof, where
        // halfAt is 0.
        const double corner = std::pow(std::abs(along) / std::max(halfAt(inset), 0.1), 3.2) * std::pow(1 - rise, 2.5);
        const double sag = roof_.thatched ? 0.1 : 0.55;
        const double lift = roof_.thatched ? 1 : std::min(14.0, 4 + std::min(roof_.a, roof_.b) * 0.17);
        const Point ground = outward_ * (reach_ - inset) + Point{outward_.y, -outward_.x} * along;
        // The sag keeps the lower part flat: halfway up, a tiled roof has 0.36 of its height and a
        // thatched one about 0.48.
        return at(ground.x, ground.y, roof_.height * rise * (1 - sag + sag * rise) + lift * corner);
    }

    /// A row of tiles.
    std::vector<Point> row(double inset) const {
        std::vector<Point> points;
        for (int step = -8; step <= 8; ++step) points.push_back(point(halfAt(inset) * step / 8, inset));
        return points;
    }

    /// One of its two slanting edges, upwards.
    std::vector<Point> edge(double side, double from, double to) const {
        std::vector<Point> points;
        for (int step = 0; step <= 12; ++step) {
            const double inset = from + (to - from) * step / 12;
            points.push_back(point(side * halfAt(inset), inset));
        }
        return points;
    }

    Path rib(double along) const {
        // A rib near the end of the eave meets the hip early. With a length of 34 and hips of 22,
        // one at 30 stops after 4, while one at 10 runs the full depth.
        const double toHip = length_ - std::abs(along);
        const double top = toHip >= hipDepth_ ? depth() : toHip;
        std::vector<Point> points;
        for (int step = 0; step <= 5; ++step) points.push_back(point(along, top * step / 5));
        return polyline(points);
    }

    Path shape() const {
        // Goes along the eave, up one edge and down the other, hence the swapped range of the
        // second edge; otherwise the outline would cross itself.
        auto points = row(0);
        for (const auto& side : {edge(1, 0, depth()), edge(-1, depth(), 0)}) {
            points.insert(points.end(), side.begin(), side.end());
        }
        return polygon(points);
    }

private:
    Roof roof_;
    Point outward_;
    double reach_, length_, depth_, hipDepth_;
};

void drawSlope(Canvas& c, const Slope& slope, Colour tiles, bool thatched) {
    {
        const auto lowered = c.move({0, 2.6});
        c.draw(polyline(slope.row(0)), stroke(outline, 4));
        c.draw(polyline(slope.row(0)), stroke(thatched ? tiles.darker(0.4) : vermilion.darker(0.15), 2.4));
    }
    c.draw(slope.shape(), {c.down({tiles.darker(0.22), tiles, tiles.lighter(0.16)}), tiles.darker(0.6), 0.8});
    // For tiles, a length of 34 gives 6, and the loop draws 11 ribs, from -5 to 5. A slope too
    // short for one rib gives 0; the loop then does not run, so nothing is divided by 0.
    const int ribs = static_cast<int>(slope.length() / (thatched ? 2.6 : 5.4));
    Path all;
    Path ends;
    for (int rib = 1 - ribs; rib < ribs; ++rib) {
        all += slope.rib(slope.length() * rib / ribs);
        ends += oval(slope.point(slope.length() * rib / ribs, 0), 1.5, 1.5);
    }
    c.draw(all, stroke(tiles.darker(0.55).alpha(thatched ? 0.35 : 0.6), thatched ? 0.8 : 2.7));
    if (!thatched) {
        const auto lit = c.move({0.5, -0.6});
        c.draw(all, stroke(c.down({tiles.lighter(0.05), tiles.lighter(0.5), tiles.lighter(0.25)}), 1.4));
        c.draw(ends, {tiles.lighter(0.45), tiles.darker(0.55), 0.5});
    }
    for (double inset = 6; inset < slope.depth(); inset += thatched ? 9 : 5) {
        c.draw(polyline(slope.row(inset)), stroke(tiles.darker(0.6).alpha(0.2), thatched ? 1.5 : 0.6));
    }
}

void drawRidge(Canvas& c, const std::vector<Point>& line, Colour trim, double width) {
    c.draw(polyline(line), stroke(outline, width + 1.5));
    c.draw(polyline(line), stroke(trim, width));
    const auto lit = c.move({0.3, -width / 4});
    c.draw(polyline(line), stroke(trim.lighter(0.45), width / 3));
}

void drawGable(Canvas& c, const Slope& near, const Slope& far, double side, bool thatched) {
    auto points = near.edge(side, near.hipDepth(), near.depth());
    // The far slope faces the other way, which reverses its `along`, so the same end of the roof
    // needs the opposite sign.
    const auto back = far.edge(-side, far.depth(), far.hipDepth());
    // Taken before the insert below, after which back() would be a foot of the gable and not its
    // peak.
    const Point apex = points.back();
    const Point foot = (points.front() + back.back()) * 0.5;
    points.insert(points.end(), back.begin(), back.end());
    const Colour boards = thatched ? timber : vermilion;
    c.draw(polygon(points), inked(c.down({boards.darker(0.6), boards.darker(0.1)}), 0.8, outline));
    if (!thatched) c.draw(star(apex * 0.42 + foot * 0.58, 4, 5, 2.2), fill(gold));
}

void drawCrown(Canvas& c, const Slope& slope, Colour trim, bool thatched) {
    const double half = slope.halfAt(slope.depth());
    const Point from = slope.point(-half, slope.depth());
    const Point to = slope.point(half, slope.depth());
    // A tiled roof that comes to a point has no ridge to draw, so it gets a finial instead.
    if (half < 1 && !thatched) {
        c.draw(pathOf("M{}l3-26l3 26Z", from - Point{3, 0}), inked(c.lit(gold), 0.8, outline));
        for (int bead = 0; bead < 3; ++bead) {
            c.ellipse(from - Point{0, 2 + bead * 6.0}, 5.5 - bead * 1.3, 3, inked(c.lit(gold), 0.7, outline));
        }
        return;
    }
    drawRidge(c, {from - Point{0, 1.5}, to - Point{0, 1.5}}, trim, 4.4);
    if (thatched) return;
    for (const auto& [end, other] : {std::pair{from, to}, std::pair{to, from}}) {
        const auto placed = c.move(end, 0.85);
        const auto mirrored = c.stretch(end.x > other.x ? 1 : -1, 1);
        c.draw("M-5 1L3 2C8-5 6-15-3-14C2-10 0-6-5-5Z", inked(c.lit(trim.mix(gold, 0.6)), 0.9, outline));
    }
}

}  // namespace

// Paints from back to front, so that each part overlaps the ones before. If a < b the ridge runs
// along y and the right slope is the front; otherwise, as on a square roof, it is the left one.
// The other visible slope goes in early, since the gable and the front have to lie over it.
void roof(Canvas& c, const Roof& roof) {
    const Slope backLeft(roof, {-1, 0});
    const Slope backRight(roof, {0, -1});
    const Slope left(roof, {0, 1});
    const Slope right(roof, {1, 0});
    const Colour trim = roof.thatched ? roof.tiles.darker(0.35) : roof.tiles.mix(cream, 0.3);
    const bool runsAlongY = left.isEnd();
    const Slope& front = runsAlongY ? right : left;
    const Slope& back = runsAlongY ? backLeft : backRight;
    const auto drawEdges = [&](const Slope& slope) {
        for (double side : {-1, 1}) {
            auto line = slope.edge(side, 0, slope.depth());
            line.insert(line.begin(), line[0] + (line[0] - line[1]) * 0.5 - Point{0, roof.thatched ? 0.0 : 3.0});
            drawRidge(c, line, trim, 2.6);
        }
    };

    drawSlope(c, backLeft, roof.tiles.mix(shade, 0.42), roof.thatched);
    drawSlope(c, backRight, roof.tiles.darker(0.1), roof.thatched);
    if (!runsAlongY) drawSlope(c, right, roof.tiles.lighter(0.06), roof.thatched);
    if (runsAlongY) drawSlope(c, left, roof.tiles.mix(shade, 0.3), roof.thatched);
    drawEdges(back);
    // The sign picks the visible end: -1 on the right slope is the end by the left face, and 1 on
    // the left slope is the end by the right face.
    if (front.hipDepth() < front.depth()) drawGable(c, front, back, runsAlongY ? -1 : 1, roof.thatched);
    drawSlope(c, front, runsAlongY ? roof.tiles.lighter(0.06) : roof.tiles.mix(shade, 0.16), roof.thatched);
    drawEdges(front);
    // A skirt sets how far the slopes run in, so they need not meet in a ridge that could be
    // crowned.
    if (roof.skirt <= 0) drawCrown(c, front, trim, roof.thatched);
}

}  // namespace art::iso
