#pragma once

#include <vector>

#include "platform/display.h"

namespace display {

/// An outline that is filled with `fill` and edged with `stroke`. It is hit by its shape.
class ShapeObject : public DisplayObject {
public:
    Color stroke;
    double strokeWidth = 0;

    /// The corners, about the origin.
    explicit ShapeObject(std::vector<Point> outline);

    void setSize(Size size) override;
    std::optional<Bounds> localBounds() const override { return Bounds::centred(size_); }
    bool containsLocal(Point point) const override;
    void draw(Canvas& canvas) const override;

private:
    std::vector<Point> outline_;
    std::vector<int> triangles_;
    Size natural_;
    Size size_;
};

/// Straight pieces through points given in the parent's coordinates. The object lies at the first of them.
class LineObject : public DisplayObject {
public:
    Color stroke;
    double strokeWidth = 1;

    LineObject(Point from, Point to);
    void append(Point point);

    std::optional<Bounds> localBounds() const override;
    bool containsLocal(Point) const override { return false; }
    void draw(Canvas& canvas) const override;

protected:
    Point anchorPoint() const override { return {}; }

private:
    std::vector<Point> points_;
};

}  // namespace display

using Shape = Shared<display::ShapeObject>;
using Line = Shared<display::LineObject>;

namespace display {

Shape newRect(const Group& parent, Point center, Size size, Color fill = {});
Shape newRoundedRect(const Group& parent, Point center, Size size, double radius, Color fill = {});
Shape newCircle(const Group& parent, Point center, double radius, Color fill = {});
/// The middle of the corners' bounds comes to lie at `center`.
Shape newPolygon(const Group& parent, Point center, std::vector<Point> corners, Color fill = {});
Line newLine(const Group& parent, Point from, Point to, Color stroke = {}, double strokeWidth = 1);

/// An unseen rectangle that takes touches, and costs nothing to draw.
Shape newTouchArea(const Group& parent, Point center = SCREEN_CENTER, Size size = SCREEN_SIZE);

}  // namespace display
