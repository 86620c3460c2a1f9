#pragma once

#include "colour.h"
#include "geometry.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// The SVG of one picture while its painters add to it.
struct Document {
    std::string definitions;
    std::string body;
    std::map<std::string, std::string> ids;
    double wantedWidth = 0;  ///< What the lettering asked for; sizes a picture whose width is "*".

    /// Defines an element once, however often it is asked for, and returns its "url(#id)".
    std::string define(std::string_view tag, const std::string& attributes, const std::string& content);
    std::string svg(int width, int height) const;
};

/// A colour or a gradient.
struct Paint {
    std::string css = "none";

    Paint() = default;
    Paint(Colour colour) : css(colour.css()) {}
    explicit Paint(std::string reference) : css(std::move(reference)) {}
};

struct Style {
    Paint fill;
    Paint stroke;
    double width = 0;
};

inline Style fill(Paint paint) {
    return {std::move(paint), {}, 0};
}

inline Style stroke(Paint paint, double width) {
    return {{}, std::move(paint), width};
}

inline Style inked(Paint paint, double width = 1.5, Colour outline = ink) {
    return {std::move(paint), outline, width};
}

/// What is drawn while it lives is moved, faded, clipped or filtered.
class [[nodiscard]] Scope {
public:
    Scope(Document& document, std::string_view attributes);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

private:
    Document& document_;
};

/// A drawing that is defined once and placed many times.
struct Stamp {
    std::string reference;
};

class Canvas {
public:
    explicit Canvas(Document& document) : document_(document) {}

    void draw(const Path& path, const Style& style);
    void rect(double x, double y, double width, double height, const Style& style, double radius = 0);
    void circle(Point centre, double radius, const Style& style);
    void ellipse(Point centre, double radiusX, double radiusY, const Style& style);
    void line(Point from, Point to, Paint paint, double width);
    /// Centred on the point.
    void text(std::string_view words, Point centre, double size, const Style& style);
    /// A spot of light or shade that thins out to nothing; much cheaper than a blur.
    void haze(Point centre, double radiusX, double radiusY, Colour colour);

    /// Records what `drawing` draws about the origin, instead of showing it.
    Stamp record(const std::function<void()>& drawing);
    void place(const Stamp& stamp, Point at, double scale = 1);

    /// Gradients span the bounds of what they fill, with evenly spaced stops.
    Paint down(const std::vector<Colour>& stops);
    Paint across(const std::vector<Colour>& stops);
    Paint diagonal(const std::vector<Colour>& stops);
    Paint radial(const std::vector<Colour>& stops, Point focus = {0.5, 0.5}, double radius = 0.5);
    /// The colour, lit from the upper left.
    Paint lit(Colour colour);

    Scope move(Point to, double scale = 1, double degrees = 0);
    Scope stretch(double scaleX, double scaleY);
    /// Lays what follows on a slanted plane: a step right goes `across`, and a step down goes `down`.
    Scope plane(Point origin, Point across, Point down = {0, 1});
    Scope turn(Point pivot, double degrees);
    Scope fade(double opacity);
    Scope clip(const Path& path);
    /// Shows what follows as far as the paint, filling the path, is white and opaque.
    Scope mask(const Path& path, const Paint& paint);
    /// SVG filter primitives; the region is the bounds of the content, grown by that share on each side.
    Scope filter(const std::string& primitives, double margin = 0.5);
    Scope blur(double radius);
    Scope shadow(double radius, double drop, Colour colour = black.alpha(0.6));
    Scope glow(double radius, Colour colour);
    /// Lights the upper edges of what follows and shades the lower ones.
    Scope emboss(double depth);
    /// Stains what follows with noise: paper fibre, wood grain, weathered stone, meadow.
    Scope grain(double frequencyX, double frequencyY, double strength);

protected:
    Document& document() const { return document_; }

private:
    Paint gradient(std::string_view tag, const std::string& attributes, const std::vector<Colour>& stops);

    Document& document_;
};

}  // namespace art
