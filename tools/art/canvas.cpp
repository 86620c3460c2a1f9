/*
 * Builds an SVG picture as text in a shared Document. Shapes are appended to its body, while
 * gradients, clip paths, masks, filters and recorded drawings go to its definitions and are
 * referred to by id. Methods that return a Scope open a group in the body, and the Scope's
 * destructor closes it, so C++ block nesting becomes SVG nesting. Because everything lands in one
 * string, the order of calls is the painting order, and later shapes cover earlier ones. The
 * finished text is put together by svg(), after the scopes have closed.
 */
#include "canvas.h"

#include "text.h"

#include <algorithm>
#include <utility>

namespace art {
namespace {

// The fill is written even when it is "none", because SVG fills a shape black if the attribute is
// missing. The stroke can be left out, since SVG draws none by default.
std::string attributesOf(const Style& style) {
    if (style.width <= 0) {
        return fmt::format(R"(fill="{}")", style.fill.css);
    }
    return fmt::format(R"(fill="{}" stroke="{}" stroke-width="{}")", style.fill.css, style.stroke.css, style.width);
}

/// Primitives that colour the shape of the preceding result.
std::string dyed(Colour colour, std::string_view result) {
    // The first three rows ignore the incoming colour and set constants from the last column; the
    // fourth scales the incoming alpha. For 0x2a1004 at opacity 0.4, red becomes 42/255, about
    // 0.165, and a pixel of alpha 0.5 ends at 0.2.
    return fmt::format(R"(<feColorMatrix values="0 0 0 0 {} 0 0 0 0 {} 0 0 0 0 {} 0 0 0 {} 0" result="{}"/>)",
                       colour.red / 255, colour.green / 255, colour.blue / 255, colour.opacity, result);
}

}  // namespace

std::string Document::define(std::string_view tag, const std::string& attributes, const std::string& content) {
    // The new id comes from the map's size, so the first is d0 and the next d1. When the key is
    // already there, emplace keeps the old entry and the id just formatted is dropped, so numbers
    // stay unique as long as entries are not removed.
    const auto [entry, isNew] = ids.emplace(attributes + content, fmt::format("d{}", ids.size()));
    if (isNew) {
        definitions += fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", tag, entry->second, attributes, content);
    }
    return fmt::format("url(#{})", entry->second);
}

std::string Document::svg(int width, int height) const {
    // Filters inherit sRGB from the root. SVG's default for them is linearRGB, which would shift
    // the colours that the filters below write as plain channel values.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-linejoin="round" )"
                       R"(stroke-linecap="round" color-interpolation-filters="sRGB"><defs>{}</defs>{}</svg>)",
                       width, height, definitions, body);
}

Scope::Scope(Document& document, std::string_view attributes) : document_(document) {
    document_.body += fmt::format("<g {}>", attributes);
}

// Closes the group opened by the constructor. Scopes must end in reverse order of creation, as
// locals do, and a Scope that is not kept in a variable closes before anything is drawn in it.
Scope::~Scope() {
    document_.body += "</g>";
}

void Canvas::draw(const Path& path, const Style& style) {
    document_.body += fmt::format(R"(<path d="{}" {}/>)", path, attributesOf(style));
}

void Canvas::rect(double x, double y, double width, double height, const Style& style, double radius) {
    draw(box(x, y, width, height, radius), style);
}

void Canvas::circle(Point centre, double radius, const Style& style) {
    ellipse(centre, radius, radius, style);
}

void Canvas::ellipse(Point centre, double radiusX, double radiusY, const Style& style) {
    draw(oval(centre, radiusX, radiusY), style);
}

void Canvas::line(Point from, Point to, Paint paint, double width) {
    draw(polyline({from, to}), stroke(std::move(paint), width));
}

void Canvas::text(std::string_view words, Point centre, double size, const Style& style) {
    // SVG places text by its baseline, so the text is lowered by a share of its size to look
    // centred: size 50 at y 100 is written at y 118.
    constexpr double baseline = 0.36;
    std::string escaped(words);
    // The ampersand goes first; otherwise the one in "&lt;" would be escaped again.
    replaceAll(escaped, "&", "&amp;");
    replaceAll(escaped, "<", "&lt;");
    document_.body += fmt::format(R"(<text x="{}" y="{}" font-size="{}" font-family="LXGW WenKai" font-weight="bold" )"
                                  R"(text-anchor="middle" xml:space="preserve" {}>{}</text>)",
                                  centre.x, centre.y + size * baseline, size, attributesOf(style), escaped);
}

void Canvas::haze(Point centre, double radiusX, double radiusY, Colour colour) {
    // Five stops fall at 0, 0.25, 0.5, 0.75 and 1. Each factor multiplies the colour's own
    // opacity, so a colour at 0.5 starts at 0.5 and passes 0.21 halfway out.
    const auto spot = radial({colour, colour.alpha(0.8), colour.alpha(0.42), colour.alpha(0.13), colour.alpha(0)});
    ellipse(centre, radiusX, radiusY, fill(spot));
}

Stamp Canvas::record(const std::function<void()>& drawing) {
    // The body is set aside so that the drawing writes into an empty one. Gradients and filters
    // made meanwhile still go to the shared definitions. Scopes opened by the drawing must close
    // before it returns, or their end tags would land in the restored body.
    std::string shown = std::exchange(document_.body, {});
    drawing();
    const std::string url = document_.define("g", "", std::exchange(document_.body, std::move(shown)));
    // Takes the bare reference out of the url form, because a use element wants "#d3" and not
    // "url(#d3)".
    return {url.substr(url.find('#'), url.find(')') - url.find('#'))};
}

// The scale applies before the shift, so it does not move the stamp's origin: with scale 2 at
// (100, 50), the stamp's point (10, 0) lands on (120, 50).
void Canvas::place(const Stamp& stamp, Point at, double scale) {
    document_.body +=
        fmt::format(R"-(<use href="{}" transform="translate({}) scale({})"/>)-", stamp.reference, at, scale);
}

Paint Canvas::gradient(std::string_view tag, const std::string& attributes, const std::vector<Colour>& stops) {
    std::string content;
    // At least 1, so that a single stop gets offset 0 instead of 0/0. Three stops get 0, 0.5 and
    // 1.
    const double steps = std::max(1.0, static_cast<double>(stops.size()) - 1);
    double index = 0;
    for (Colour stop : stops) {
        content += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", index++ / steps, stop.css());
    }
    return Paint(document_.define(tag, attributes, content));
}

// SVG's default x2 is 100%, so it has to be set to 0 for a vertical run.
Paint Canvas::down(const std::vector<Colour>& stops) {
    return gradient("linearGradient", R"(x2="0" y2="1")", stops);
}

Paint Canvas::across(const std::vector<Colour>& stops) {
    return gradient("linearGradient", R"(x2="1")", stops);
}

Paint Canvas::diagonal(const std::vector<Colour>& stops) {
    return gradient("linearGradient", R"(x1=".15" x2=".85" y2="1")", stops);
}

Paint Canvas::radial(const std::vector<Colour>& stops, Point focus, double radius) {
    return gradient("radialGradient", fmt::format(R"(cx="{}" cy="{}" r="{}")", focus.x, focus.y, radius), stops);
}

Paint Canvas::lit(Colour colour) {
    return diagonal({colour.lighter(0.22), colour, colour.darker(0.3)});
}

// SVG applies the list from right to left: scale, then rotate about the local origin, then
// translate. The longer raw string delimiter is needed because the text itself contains a bracket
// followed by a quote.
Scope Canvas::move(Point to, double scale, double degrees) {
    return {document_, fmt::format(R"-(transform="translate({}) rotate({}) scale({})")-", to, degrees, scale)};
}

Scope Canvas::stretch(double scaleX, double scaleY) {
    return {document_, fmt::format(R"-(transform="scale({} {})")-", scaleX, scaleY)};
}

// The vectors become the matrix columns. With origin (10, 20), across (1, 0.5) and down (0, 1),
// the local point (4, 2) lands on (14, 24).
Scope Canvas::plane(Point origin, Point across, Point down) {
    return {document_,
            fmt::format(R"-(transform="matrix({} {} {} {} {})")-", across.x, across.y, down.x, down.y, origin)};
}

Scope Canvas::turn(Point pivot, double degrees) {
    return {document_, fmt::format(R"-(transform="rotate({} {})")-", degrees, pivot)};
}

Scope Canvas::fade(double opacity) {
    return {document_, fmt::format(R"(opacity="{}")", std::clamp(opacity, 0.0, 1.0))};
}

Scope Canvas::clip(const Path& path) {
    const auto shape = document_.define("clipPath", "", fmt::format(R"(<path d="{}"/>)", path));
    return {document_, fmt::format(R"(clip-path="{}")", shape)};
}

Scope Canvas::mask(const Path& path, const Paint& paint) {
    const auto shape =
        document_.define("mask", R"(maskUnits="userSpaceOnUse" x="-9999" y="-9999" width="19999" height="19999")",
                         fmt::format(R"(<path d="{}" fill="{}"/>)", path, paint.css));
    return {document_, fmt::format(R"(mask="{}")", shape)};
}

Scope Canvas::filter(const std::string& primitives, double margin) {
    if (primitives.empty()) {
        // Still opens a plain group, so callers get a Scope that closes normally and effects can
        // be switched off by passing nothing.
        return {document_, ""};
    }
    // Fractions of the content's bounds: margin 0.5 starts at -0.5 and is 2 wide, leaving half the
    // size free on each side.
    const auto region = fmt::format(R"(x="{0}" y="{0}" width="{1}" height="{1}")", -margin, 1 + 2 * margin);
    return {document_, fmt::format(R"(filter="{}")", document_.define("filter", region, primitives))};
}

Scope Canvas::blur(double radius) {
    return filter(radius > 0 ? fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius) : "", 2);
}

// Spelt out: librsvg 2.54 draws nothing for feDropShadow.
Scope Canvas::shadow(double radius, double drop, Colour colour) {
    if (radius <= 0) {
        return filter("");
    }
    // The content's alpha is blurred, moved down and dyed; the last step lays the untouched
    // content over it.
    return filter(fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dy="{}"/>{})"
                              R"(<feComposite in="SourceGraphic" in2="shade"/>)",
                              radius, drop, dyed(colour, "shade")));
}

Scope Canvas::glow(double radius, Colour colour) {
    if (!colour.visible() || radius <= 0) {
        return filter("");
    }
    // The halo is merged twice to strengthen it: where one layer covers 0.5, two cover 0.75. The
    // content comes last and so stays on top.
    return filter(
        fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>{}<feMerge><feMergeNode in="halo"/>)"
                    R"(<feMergeNode in="halo"/><feMergeNode in="SourceGraphic"/></feMerge>)",
                    radius, dyed(colour, "halo")),
        1);
}

Scope Canvas::emboss(double depth) {
    // Shifts the blurred silhouette and keeps the part of the sharp one that it no longer covers.
    // A negative shift moves it up and left, which bares the lower right rim for the shade; a
    // positive one bares the upper left rim for the light.
    const auto rim = [&](double shift, Colour colour, std::string_view result) {
        return fmt::format(R"(<feOffset in="soft" dx="{}" dy="{}"/><feComposite in="SourceAlpha" operator="out"/>{})",
                           shift * 0.6, shift, dyed(colour, result));
    };
    return filter(fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}" result="soft"/>{}{}<feMerge>)"
                              R"(<feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="light"/>)"
                              R"(</feMerge>)",
                              depth * 0.45, rim(-depth, Colour(0x2a1004).alpha(0.4), "shade"),
                              rim(depth, Colour(0xfffbe6).alpha(0.55), "light")),
                  0.1);
}

Scope Canvas::grain(double frequencyX, double frequencyY, double strength) {
    if (strength <= 0) {
        return filter("");
    }
    // The noise becomes a fixed dark brown whose alpha is strength times (red - 0.38), so weaker
    // noise leaves no stain: at strength 1, red 0.5 gives 0.12. The "atop" operator keeps the
    // stain within the content's shape.
    return filter(fmt::format(R"(<feTurbulence type="fractalNoise" baseFrequency="{} {}" numOctaves="3"/>)"
                              R"(<feColorMatrix values="0 0 0 0 .1 0 0 0 0 .06 0 0 0 0 .02 {} 0 0 0 {}"/>)"
                              R"(<feComposite in2="SourceGraphic" operator="atop"/>)",
                              frequencyX, frequencyY, strength, -strength * 0.38),
                  0.02);
}

}  // namespace art
