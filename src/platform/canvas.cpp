#include "platform/canvas.h"

#include "platform/render/batch.h"

namespace display {
namespace {

// The near-transparent sheets that only catch touches are not worth a screenful of blending.
constexpr double faintest = 0.011;
constexpr double blurRadius = 3;

render::Vertex colored(Color color, double alpha) {
    const double opacity = std::clamp(color.a * alpha, 0.0, 1.0);
    // Most pictures are shown as they are.
    if (opacity >= 1 && color.r >= 1 && color.g >= 1 && color.b >= 1) return {.color = {255, 255, 255, 255}};
    const auto byte = [=](double channel) {
        // Never negative, so adding a half rounds to the nearest. NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0, 1.0) * opacity * 255 + 0.5);
    };
    return {.color = {byte(color.r), byte(color.g), byte(color.b), byte(1)}};
}

render::Vertex placed(render::Vertex vertex, Point position, double u = 0, double v = 0) {
    vertex.x = position.x;
    vertex.y = position.y;
    vertex.u = u;
    vertex.v = v;
    return vertex;
}

}  // namespace

void Canvas::drawFrame(const Frame& frame, const Bounds& place, Color color) {
    if (!frame.texture || frame.rect.width() <= 0 || frame.rect.height() <= 0) return;
    const double xStretch = place.width() / frame.size.width;
    const double yStretch = place.height() / frame.size.height;
    const double left = place.xMin + frame.offset.x * xStretch;
    const double top = place.yMin + frame.offset.y * yStretch;
    const Bounds kept{left, top, left + frame.rect.width() * xStretch, top + frame.rect.height() * yStretch};
    if (!matrix.apply(kept).overlaps(visible) || color.a * alpha < faintest) return;

    Texture& texture = *frame.texture;
    const auto shrink = readsShrunkCopies ? evenShrink(frame, kept) : std::nullopt;
    const unsigned copy = shrink ? texture.shrunkHandle(*shrink) : 0;
    const unsigned handle = copy ? copy : texture.handle();
    if (!handle) return;
    const Bounds source = copy ? texture.shrunkSource(frame.rect) : texture.source(frame.rect);
    const Matrix own = matrix;
    // The copy shows a texel a pixel wherever the frame falls, so it stays there.
    const render::Style style{handle, blendMode, effect, copy ? render::Filter::texels : settleOnPixels(frame, kept),
                              texture.isOpaque() && covers(color)};
    // Read texel by texel, a picture's clear texels leave what lies beneath as it is, and those that show are read
    // the same from any quad that covers them: a whole picture on a page is drawn without its clear room.
    const auto& room = texture.clearRoom();
    const auto isWholePicture = [&] {
        const auto& [xMin, yMin, xMax, yMax] = frame.rect;
        return xMin == 0 && yMin == 0 && xMax == texture.width() && yMax == texture.height() &&
               frame.size.width == texture.width() && frame.size.height == texture.height() &&
               std::ranges::all_of(frame.clearCorners, [](double share) { return share == 0; });
    };
    if (room && !copy && style.filter == render::Filter::texels && isWholePicture()) {
        const Bounds shown = Matrix::placing({kept.xMin, kept.yMin}, kept.width() / frame.rect.width(),
                                             kept.height() / frame.rect.height())
                                 .apply(room->shown);
        drawPiece(style, texture.source(room->shown), shown, color, room->corners);
    } else {
        drawPiece(style, source, kept, color, frame.clearCorners);
    }
    matrix = own;
}

void Canvas::drawPiece(const render::Style& style, const Bounds& source, const Bounds& place, Color color,
                       const std::array<double, 4>& corners) {
    if (isCutWorthIt(corners, place)) {
        drawCut(style, source, place, color, corners);
    } else {
        drawQuad(style, source, place, color);
    }
}

render::Filter Canvas::settleOnPixels(const Frame& frame, const Bounds& place) {
    // A thousandth of a pixel across the whole picture is no visible stretch.
    constexpr double slack = 0.001;
    // A blur reads between texels on purpose.
    const bool isUpright = std::abs(matrix.b) < 1e-9 && std::abs(matrix.c) < 1e-9;
    if (!isUpright || effect == Effect::blur || effect == Effect::blurVertical) return render::Filter::smooth;

    // Along an axis that shows a texel a pixel, the picture moves by less than half a pixel, so that its edges fall on
    // the pixels' edges; the edge of a framed box, stretched one way, so stays in line with its corners. It covers the
    // pixels whose centres it covered, where the rasteriser places corners to a 256th of a pixel, so that it still
    // meets its neighbours without a gap.
    const auto coveredFirst = [](double edge, bool takesEdge) {
        const double placed = std::round(edge * 256) / 256 - 0.5;
        return takesEdge ? std::ceil(placed) : std::floor(placed) + 1;
    };
    const bool isAcross = std::abs(std::abs(matrix.a) * place.width() - frame.rect.width()) < slack;
    const bool isDown = std::abs(std::abs(matrix.d) * place.height() - frame.rect.height()) < slack;
    const Bounds pixels = matrix.apply(place);
    // A pixel centred on a left edge is the piece's in any target; one centred on an upper edge only where the
    // target takes it, or the piece would leave a row free between it and the neighbour above.
    if (isAcross) matrix.tx += coveredFirst(pixels.xMin, true) - pixels.xMin;
    if (isDown) matrix.ty += coveredFirst(pixels.yMin, render::takesUpperEdge()) - pixels.yMin;
    return isAcross && isDown ? render::Filter::texels : render::Filter::smooth;
}

std::optional<double> Canvas::evenShrink(const Frame& frame, const Bounds& place) const {
    // A thousandth of a texel a pixel is a pixel over a picture of a thousand.
    constexpr double slack = 1e-3;
    const bool isUpright = std::abs(matrix.b) < 1e-9 && std::abs(matrix.c) < 1e-9;
    if (!isUpright || effect == Effect::blur || effect == Effect::blurVertical) return std::nullopt;
    const double across = std::abs(matrix.a) * place.width() / frame.rect.width();
    const double down = std::abs(matrix.d) * place.height() / frame.rect.height();
    if (std::abs(across - down) > slack || across >= 1 - slack) return std::nullopt;
    return across;
}

bool Canvas::isCutWorthIt(const std::array<double, 4>& corners, const Bounds& place) const {
    // Smaller pictures cost more in triangles than their corners save; a blur reads beyond what shows.
    constexpr double fewestPixels = 64 * 64;
    if (std::ranges::all_of(corners, [](double share) { return share <= 0; }) || effect == Effect::blur ||
        effect == Effect::blurVertical) {
        return false;
    }
    return std::abs(matrix.a * matrix.d - matrix.b * matrix.c) * place.width() * place.height() >= fewestPixels;
}

bool Canvas::covers(Color color) const {
    // A blur mixes in the texels beyond its picture's edge.
    return color.a * alpha >= 1 && blendMode == BlendMode::normal && effect != Effect::blur &&
           effect != Effect::blurVertical;
}

void Canvas::drawCut(const render::Style& style, const Bounds& source, const Bounds& place, Color color,
                     const std::array<double, 4>& corners) {
    const auto vertex = colored(color, alpha);
    // Shares of the place's sides, and of the source's.
    const auto at = [&](double across, double down) {
        const Point local{place.xMin + across * place.width(), place.yMin + down * place.height()};
        return placed(vertex, matrix.apply(local), source.xMin + across * source.width(),
                      source.yMin + down * source.height());
    };
    const auto [topLeft, topRight, bottomLeft, bottomRight] = corners;
    // The octagon, clockwise from the top edge's left end, in three bands of two triangles.
    const render::Vertex octagon[] = {at(topLeft, 0),         at(1 - topRight, 0),    at(1, topRight),
                                      at(1, 1 - bottomRight), at(1 - bottomRight, 1), at(bottomLeft, 1),
                                      at(0, 1 - bottomLeft),  at(0, topLeft)};
    render::addQuad(style, {octagon[0], octagon[1], octagon[7], octagon[2]});
    render::addQuad(style, {octagon[7], octagon[2], octagon[6], octagon[3]});
    render::addQuad(style, {octagon[6], octagon[3], octagon[5], octagon[4]});
}

void Canvas::drawFrame(const Frame& frame, const Matrix& placement, Color color) {
    const Matrix own = std::exchange(matrix, matrix * placement);
    drawFrame(frame, Bounds::centred(frame.size), color);
    matrix = own;
}

void Canvas::drawQuad(unsigned texture, const Bounds& source, const Bounds& place, Color color) {
    drawQuad({texture, blendMode, effect, render::Filter::smooth}, source, place, color);
}

void Canvas::drawQuad(const render::Style& style, const Bounds& source, const Bounds& place, Color color) {
    if (effect == Effect::blur || effect == Effect::blurVertical) {
        const double radius = blurRadius * screenScale / pixelsPerUnit();
        const double across = effect == Effect::blur ? radius * source.width() / place.width() : 0;
        render::setBlur(source, {across, radius * source.height() / place.height()});
    }
    const auto vertex = colored(color, alpha);
    render::addQuad(style, {placed(vertex, matrix.apply(Point{place.xMin, place.yMin}), source.xMin, source.yMin),
                            placed(vertex, matrix.apply(Point{place.xMax, place.yMin}), source.xMax, source.yMin),
                            placed(vertex, matrix.apply(Point{place.xMin, place.yMax}), source.xMin, source.yMax),
                            placed(vertex, matrix.apply(Point{place.xMax, place.yMax}), source.xMax, source.yMax)});
}

bool Canvas::isVeil(std::span<const Point> points, Color color) const {
    // Two triangles of an upright rectangle that holds all that can still be drawn on.
    constexpr double slack = 0.01;
    if (points.size() != 6 || color.r != 0 || color.g != 0 || color.b != 0 || blendMode != BlendMode::normal ||
        effect == Effect::blur || effect == Effect::blurVertical) {
        return false;
    }
    std::array<Point, 6> pixels{};
    std::ranges::transform(points, pixels.begin(), [this](Point point) { return matrix.apply(point); });
    Bounds box{pixels[0].x, pixels[0].y, pixels[0].x, pixels[0].y};
    for (const Point pixel : pixels) box = box.united({pixel.x, pixel.y, pixel.x, pixel.y});
    const auto isCorner = [&](Point pixel) {
        return std::min(std::abs(pixel.x - box.xMin), std::abs(pixel.x - box.xMax)) < slack &&
               std::min(std::abs(pixel.y - box.yMin), std::abs(pixel.y - box.yMax)) < slack;
    };
    const auto area = [&](std::size_t first) {
        const Point a = pixels[first], b = pixels[first + 1], c = pixels[first + 2];
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    };
    return std::ranges::all_of(pixels, isCorner) && std::abs(area(0) + area(3) - box.width() * box.height()) < slack &&
           box.xMin <= visible.xMin && box.yMin <= visible.yMin && box.xMax >= visible.xMax && box.yMax >= visible.yMax;
}

void Canvas::drawTriangles(std::span<const Point> points, Color color) {
    if (color.a * alpha < faintest) return;
    if (isVeil(points, color) && render::darkenWaiting(1 - std::clamp(color.a * alpha, 0.0, 1.0))) return;
    // One texel reads the same either way.
    const render::Style style{render::whiteTexture(), blendMode, effect == Effect::grayscale ? effect : Effect::none,
                              render::Filter::texels, covers(color)};
    const auto vertex = colored(color, alpha);
    for (std::size_t first = 0; first + 2 < points.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return placed(vertex, matrix.apply(points[first + index])); };
        render::addQuad(style, {corner(0), corner(1), corner(2), corner(2)});
    }
}

double Canvas::pixelsPerUnit() const {
    return std::sqrt(std::max(matrix.a * matrix.a + matrix.b * matrix.b, matrix.c * matrix.c + matrix.d * matrix.d));
}

Point Canvas::snapped(Point point) const {
    const Point pixel = matrix.apply(point);
    return matrix.inverse().apply(Point{std::round(pixel.x), std::round(pixel.y)});
}

}  // namespace display
