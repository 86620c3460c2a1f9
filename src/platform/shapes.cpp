/*
 * Turns outlines and lines into triangles for the canvas and tests touches against the outlines. A
 * shape is triangulated once, when it is constructed; a later change of size only rescales the
 * corners while drawing and maps touch points back to the original outline. The functions at the
 * end build outlines centred on the origin, which the size and bounds of a shape rely on. Strokes
 * are worked out from the scaled corners, so resizing does not stretch their width.
 */
#include "platform/shapes.h"

#include <numbers>
#include <numeric>

#include "platform/canvas.h"

namespace display {
namespace {

// Twice the signed area of the triangle; the sign tells on which side of the line from origin to
// first the second point lies. (0, 0), (1, 0), (0, 1) gives 1, and swapping the last two gives -1.
double cross(Point origin, Point first, Point second) {
    return (first.x - origin.x) * (second.y - origin.y) - (first.y - origin.y) * (second.x - origin.x);
}

Bounds boundsOf(const std::vector<Point>& points) {
    if (points.empty()) return {};
    // Starts from the first point and not from zero, so that points far from the origin do not
    // stretch the bounds to include it.
    Bounds bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point point : points) bounds = bounds.united({point.x, point.y, point.x, point.y});
    return bounds;
}

/// Cuts off one corner after another that points outward and holds no other corner.
std::vector<int> triangulate(const std::vector<Point>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    double winding = 0;
    // Sums to twice the signed area of the outline. Multiplying by it below makes each test hold
    // for corners listed in either direction.
    for (std::size_t i = 2; i < outline.size(); ++i) winding += cross(outline[0], outline[i - 1], outline[i]);

    std::vector<int> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const int corners[] = {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Point a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
        // A corner lying on the cut from c to a blocks the cut, while one on the two outer edges
        // does not. The triangle's own corners never count as inside.
        const auto isInside = [&](int index) {
            const Point point = outline[index];
            return cross(a, b, point) * winding > 0 && cross(b, c, point) * winding > 0 &&
                   cross(c, a, point) * winding >= 0 && index != corners[0] && index != corners[2];
        };
        const bool isEar = cross(a, b, c) * winding >= 0 && std::ranges::none_of(left, isInside);
        // After a whole round without a fitting corner, as an outline that crosses itself can
        // cause, one is cut off anyway so that the loop ends. Each cut removes one corner: 5
        // corners always give 3 triangles.
        if (!isEar && ++misses <= left.size()) continue;
        triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
        left.erase(left.begin() + at);
        misses = 0;
    }
    return triangles;
}

void drawStroke(Canvas& canvas, const std::vector<Point>& points, double width, Color color, bool isClosed) {
    const std::size_t count = points.size();
    if (count < 2 || width <= 0) return;
    const auto normalOf = [&](std::size_t piece) {
        const Point along = points[(piece + 1) % count] - points[piece];
        // Two equal points in a row have no direction; a zero normal avoids dividing by zero.
        return along.length() > 0 ? Point{-along.y, along.x} * (1 / along.length()) : Point{};
    };
    // Where two pieces meet, both end on the line that halves their angle.
    const auto sideAt = [&](std::size_t index) {
        // The ends of an open line have a single neighbouring piece and use its normal alone,
        // while a closed one wraps round.
        const Point before = normalOf(index > 0 ? index - 1 : isClosed ? count - 1 : 0);
        const Point after = index + 1 < count || isClosed ? normalOf(index) : before;
        // Lengthens the offset at a bend so that the stroke keeps its width along both pieces.
        // With width 4, a straight joint gives an offset of 2 and a right angle with normals (1,
        // 0) and (0, 1) gives (2, 2). The floor of 0.25 limits the spike at very sharp turns.
        return (before + after) * (width / 2 / std::max(0.25, 1 + before.x * after.x + before.y * after.y));
    };

    std::vector<Point> triangles;
    for (std::size_t piece = 0; piece < (isClosed ? count : count - 1); ++piece) {
        const std::size_t next = (piece + 1) % count;
        const Point from = points[piece], to = points[next], fromSide = sideAt(piece), toSide = sideAt(next);
        // Two triangles for each piece. Neighbouring pieces use the same offset at their shared
        // point, so their ends meet without a gap.
        triangles.insert(triangles.end(),
                         {from + fromSide, from - fromSide, to + toSide, from - fromSide, to + toSide, to - toSide});
    }
    canvas.drawTriangles(triangles, color);
}

// Quarter 0 runs from 0 to 90 degrees. The number of steps grows with the root of the radius: 10
// for a radius of 25, at least 4 and at most 24.
void addArc(std::vector<Point>& outline, Point center, double radius, int quarter, bool includesEnd) {
    const int steps = static_cast<int>(std::clamp(std::sqrt(std::abs(radius)) * 2, 4.0, 24.0));
    for (int step = 0; step < steps + (includesEnd ? 1 : 0); ++step) {
        const double angle = (quarter + static_cast<double>(step) / steps) * std::numbers::pi / 2;
        outline.push_back(center + Point{std::cos(angle), std::sin(angle)} * radius);
    }
}

Shape newShape(const Group& parent, Point center, std::vector<Point> outline, Color fill) {
    auto shape = make<ShapeObject>(parent, std::move(outline));
    shape->setPosition(center);
    shape->fill = fill;
    return shape;
}

}  // namespace

// triangles_ is computed from outline_, which therefore has to stay declared before it. Only the
// width and height of the bounds are kept, so the corners must be centred on the origin for the
// fill to match localBounds().
ShapeObject::ShapeObject(std::vector<Point> outline) : outline_(std::move(outline)), triangles_(triangulate(outline_)) {
    const Bounds bounds = boundsOf(outline_);
    natural_ = size_ = {bounds.width(), bounds.height()};
}

void ShapeObject::setSize(Size size) {
    size_ = size;
}

bool ShapeObject::containsLocal(Point point) const {
    if (!Bounds::centred(size_).contains(point) || size_.width <= 0 || size_.height <= 0) return false;
    // Maps the point back to the original outline: in a rectangle made from the unit square and
    // sized 200 wide, x = 50 becomes 0.25.
    point = {point.x * natural_.width / size_.width, point.y * natural_.height / size_.height};
    bool isInside = false;
    // Counts the edges crossed to the right of the point; an odd number means inside. Level edges
    // never straddle the point's height, so the division below is never by zero.
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        const Point from = outline_[i], to = outline_[(i + 1) % outline_.size()];
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        if (straddles && point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
    }
    return isInside;
}

void ShapeObject::draw(Canvas& canvas) const {
    // The natural size is a divisor below. A shape with neither opacity nor stroke stops here,
    // which is what makes a touch area free to draw.
    if (natural_.width <= 0 || natural_.height <= 0 || (fill.a <= 0 && strokeWidth <= 0)) return;
    std::vector<Point> outline;
    for (const Point point : outline_) {
        outline.push_back({point.x * size_.width / natural_.width, point.y * size_.height / natural_.height});
    }
    std::vector<Point> triangles;
    // Scaling keeps the order of the corners, so the indices found at construction still apply.
    for (const int index : triangles_) triangles.push_back(outline[index]);
    canvas.drawTriangles(triangles, fill);
    drawStroke(canvas, outline, strokeWidth, stroke, true);
}

// Points are stored relative to the first one, which becomes the object's position.
LineObject::LineObject(Point from, Point to) : points_{{}, to - from} {
    setPosition(from);
}

// Uses the present position, so a point appended after the line has moved still lands where the
// parent's coordinates say.
void LineObject::append(Point point) {
    points_.push_back(point - position());
}

std::optional<Bounds> LineObject::localBounds() const {
    const Bounds bounds = boundsOf(points_);
    const double half = strokeWidth / 2;
    return Bounds{bounds.xMin - half, bounds.yMin - half, bounds.xMax + half, bounds.yMax + half};
}

void LineObject::draw(Canvas& canvas) const {
    // Thinner than a pixel, a line could fall between two rows of them.
    drawStroke(canvas, points_, std::max(strokeWidth, 1 / canvas.pixelsPerUnit()), stroke, false);
}

// Builds a unit square and then sizes it, so that a rectangle may start with no height, as a
// scroll bar does, and be given one later. An outline built flat would have a natural height of 0
// and never be drawn.
Shape newRect(const Group& parent, Point center, Size size, Color fill) {
    auto rect = newShape(parent, center, {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}, fill);
    rect->setSize(size);
    return rect;
}

Shape newRoundedRect(const Group& parent, Point center, Size size, double radius, Color fill) {
    // Held to half the shorter side: 100 by 40 with radius 30 gets a radius of 20.
    radius = std::min({radius, size.width / 2, size.height / 2});
    const double x = size.width / 2 - radius;
    const double y = size.height / 2 - radius;
    const Point centers[] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
    std::vector<Point> outline;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Where two neighbouring arcs share a centre, the end of one is the start of the next and
        // is left out. In a circle this holds for all four, so no corner occurs twice.
        addArc(outline, centers[quarter], radius, quarter, centers[quarter] != centers[(quarter + 1) % 4]);
    }
    return newShape(parent, center, std::move(outline), fill);
}

Shape newCircle(const Group& parent, Point center, double radius, Color fill) {
    return newRoundedRect(parent, center, {2 * radius, 2 * radius}, radius, fill);
}

Shape newPolygon(const Group& parent, Point center, std::vector<Point> corners, Color fill) {
    const Point middle = boundsOf(corners).center();
    // Moves the corners about the origin, as ShapeObject expects: x from 10 to 30 becomes -10 to
    // 10.
    for (auto& corner : corners) corner = corner - middle;
    return newShape(parent, center, std::move(corners), fill);
}

Line newLine(const Group& parent, Point from, Point to, Color stroke, double strokeWidth) {
    auto line = make<LineObject>(parent, from, to);
    line->stroke = stroke;
    line->strokeWidth = strokeWidth;
    return line;
}

Shape newTouchArea(const Group& parent, Point center, Size size) {
    return newRect(parent, center, size, Color::black(0));
}

}  // namespace display
