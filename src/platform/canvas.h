#pragma once

#include <optional>
#include <span>

#include "platform/display.h"
#include "platform/render/batch.h"

namespace display {

/// What an object draws on, in its own local coordinates. Its placement, alpha, effect and masks are already set.
class Canvas {
public:
    /// Starts as the object's own.
    BlendMode blendMode = BlendMode::normal;

    /// Stretches the untrimmed frame over `place`.
    void drawFrame(const Frame& frame, const Bounds& place, Color color);
    /// The frame at its own size about the origin, moved by `placement`: for particles and other loose pieces.
    void drawFrame(const Frame& frame, const Matrix& placement, Color color);
    /// Three points to a triangle.
    void drawTriangles(std::span<const Point> points, Color color);
    /// `source` is in fractions of the texture.
    void drawQuad(unsigned texture, const Bounds& source, const Bounds& place, Color color);

    /// How many of the window's pixels a local unit covers.
    double pixelsPerUnit() const;
    /// The nearest local point that falls on a pixel's corner.
    Point snapped(Point point) const;

    /// From local coordinates to the target's pixels.
    Matrix matrix;
    /// The target's pixels to a point of the design screen.
    double screenScale = 1;
    double alpha = 1;
    Effect effect = Effect::none;
    /// The pixels that can still be drawn on.
    Bounds visible;
    /// See `DisplayObject::readsShrunkCopies`.
    bool readsShrunkCopies = false;

private:
    /// Along each axis where the frame shows a texel for each pixel, moves `matrix` by less than half a pixel so that
    /// they coincide; tells whether the texels can then be read one by one.
    render::Filter settleOnPixels(const Frame& frame, const Bounds& place);
    bool isCutWorthIt(const std::array<double, 4>& corners, const Bounds& place) const;
    /// The pixels that a texel of the frame covers along each side, when it is drawn upright and shrunk the same
    /// along both, not blurred.
    std::optional<double> evenShrink(const Frame& frame, const Bounds& place) const;
    /// Whether what is drawn with this colour and the canvas's own mode, alpha and effect covers what lies under it,
    /// when its texels do.
    bool covers(Color color) const;
    /// Whether the triangles are a black sheet over all that can still be drawn on, which darkens it.
    bool isVeil(std::span<const Point> points, Color color) const;
    void drawQuad(const render::Style& style, const Bounds& source, const Bounds& place, Color color);
    /// Cut at its clear corners where that is worth it.
    void drawPiece(const render::Style& style, const Bounds& source, const Bounds& place, Color color,
                   const std::array<double, 4>& corners);
    /// The quad without its clear corners.
    void drawCut(const render::Style& style, const Bounds& source, const Bounds& place, Color color,
                 const std::array<double, 4>& corners);
};

}  // namespace display
