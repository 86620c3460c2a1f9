/*
 * Breaks text into lines and draws it glyph by glyph. `layOut` stores a pen position for each
 * visible character, in the text's own units, and must run again whenever the text or the box
 * changes. `draw` only reads that result, and chooses the resolution of the glyphs to suit the
 * scale of the canvas.
 */
#include "platform/text.h"

#include "base/utf8.h"
#include "platform/canvas.h"
#include "platform/render/font.h"

namespace display {
namespace {

constexpr double lineSpacing = 1.2;
constexpr double baseline = 0.95;
constexpr double largestGlyph = 192;
constexpr double widestOutline = 12;

// A tab is as wide as four spaces; other control characters take no room.
double advanceOf(char32_t code, double size) {
    if (code == U'\t') return 4 * advanceOf(U' ', size);
    return code < U' ' ? 0 : render::font::advance(code) * size;
}

double widthOf(std::u32string_view line, double size) {
    double width = 0;
    for (const char32_t code : line) width += advanceOf(code, size);
    return width;
}

bool isWordLetter(char32_t code) {
    // The range is tested first because `std::isalnum` is undefined for values beyond a byte.
    return code < 128 && std::isalnum(static_cast<int>(code));
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、；：！？）》」』】”’…,.;:!?)]%";
    constexpr std::u32string_view opening = U"（《「『【“‘([";
    return !(isWordLetter(before) && isWordLetter(after)) && closing.find(after) == closing.npos &&
           opening.find(before) == opening.npos;
}

/// How many characters go on the first line: at least one.
std::size_t fittingLength(std::u32string_view paragraph, double size, double width) {
    // With characters 4 wide and a width of 10, the third would reach 12, so two fit. The 0.01
    // lets a text fill a box of exactly its own width despite rounding.
    std::size_t fitting = 0;
    for (double used = 0; fitting < paragraph.size(); ++fitting) {
        used += advanceOf(paragraph[fitting], size);
        if (used > width + 0.01 && fitting > 0) break;
    }
    if (fitting == paragraph.size()) return fitting;
    // Goes back to the last permitted break: if four characters of "ab cd" fit, the line is "ab "
    // with its space. A word longer than the line has no such break and is cut where the room
    // ends.
    for (std::size_t length = fitting; length > 0; --length) {
        if (mayBreakBetween(paragraph[length - 1], paragraph[length])) return length;
    }
    return fitting;
}

std::vector<std::u32string_view> breakLines(std::u32string_view text, double size, double width) {
    std::vector<std::u32string_view> lines;
    // The `<=` gives a text that ends in a line feed a last empty line, and an empty text one
    // line.
    for (std::size_t start = 0; start <= text.size();) {
        auto paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        // A carriage return before a line feed ends the line with it and draws nothing.
        if (paragraph.ends_with(U'\r')) paragraph.remove_suffix(1);
        do {
            const std::size_t length = width > 0 ? fittingLength(paragraph, size, width) : paragraph.size();
            lines.push_back(paragraph.substr(0, length));
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
    }
    return lines;
}

/// A text that is being scaled is rasterised in a few steps of size, and not anew for every frame.
double steppedScale(double scale) {
    // Steps are a third of a doubling, rounded up so that glyphs are mostly shrunk, not enlarged:
    // 1.1 becomes about 1.26. The 0.05 keeps a scale just over a step, such as 1.01, at 1.
    return std::exp2(std::ceil(std::log2(std::max(scale, 0.25)) * 3 - 0.05) / 3);
}

}  // namespace

TextObject::TextObject(const TextOptions& options)
    : text_(options.text),
      fontSize_(options.size),
      box_{options.width, options.height},
      align_(options.align),
      isBold_(options.isBold) {
    setPosition(options.x, options.y);
    setAnchor(options.anchorX, options.anchorY);
    fill = options.color;
    layOut();
}

void TextObject::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void TextObject::setSize(Size size) {
    box_.width = size.width;
    layOut();
}

void TextObject::layOut() {
    // The lines are views into `codes`, which must outlive them; `letters_` keeps copies.
    const std::u32string codes = utf8::decode(text_);
    auto lines = breakLines(codes, fontSize_, box_.width);
    // Lines beyond a set height are dropped, with a quarter of a line's tolerance. At size 20 a
    // line takes 24, so a height of 70 keeps three lines and 60 keeps two. The first always stays.
    const double step = lineHeight(fontSize_);
    while (box_.height > 0 && lines.size() > 1 && lines.size() * step > box_.height + step / 4) lines.pop_back();
    lineCount_ = static_cast<int>(lines.size());

    size_ = {box_.width, box_.height > 0 ? box_.height : lineCount_ * step};
    if (box_.width <= 0) {
        for (const auto line : lines) size_.width = std::max(size_.width, widthOf(line, fontSize_));
    }

    // The share of the spare width that goes before a line: one of 60 in a box of 100 starts at 0,
    // 20 or 40.
    const double slackBefore = align_ == Align::left ? 0 : align_ == Align::center ? 0.5 : 1;
    letters_.clear();
    Point pen{0, baseline * fontSize_};
    for (const auto line : lines) {
        pen.x = (size_.width - widthOf(line, fontSize_)) * slackBefore;
        for (const char32_t code : line) {
            if (code > U' ') letters_.push_back({code, pen});
            pen.x += advanceOf(code, fontSize_);
        }
        pen.y += step;
    }
}

void TextObject::draw(Canvas& canvas) const {
    const Bounds box = Bounds::centred(size_);
    // The negated comparison also rejects a size that is not a number, and protects the division
    // by the size below.
    if (letters_.empty() || !(fontSize_ > 0) || !canvas.matrix.apply(box).overlaps(canvas.visible)) return;

    const double shown = canvas.pixelsPerUnit();
    // Glyph pixels per unit of text, capped to limit glyph size: at size 48 it is at most 4.
    const double density =
        std::min(canvas.screenScale * steppedScale(shown / canvas.screenScale), largestGlyph / fontSize_);
    // Only when a glyph pixel matches a screen pixel does snapping the corner line them up.
    const bool isCrisp = std::abs(shown / density - 1) < 0.005;
    const Point corner = isCrisp ? canvas.snapped({box.xMin, box.yMin}) : Point{box.xMin, box.yMin};
    const auto quarters = [](double pixels) { return static_cast<int>(std::lround(pixels * 4)); };

    const auto drawLetters = [&](int outline, Color color) {
        for (const auto& [code, pen] : letters_) {
            const auto glyph = render::font::glyph({code, quarters(fontSize_ * density), outline, isBold_});
            const Point onPixel{std::round(pen.x * density), std::round(pen.y * density)};
            const Matrix placement = Matrix::placing(corner + onPixel * (1 / density), 1 / density, 1 / density);
            if (glyph.texture) canvas.drawQuad(glyph.texture, glyph.source, placement.apply(glyph.place), color);
        }
    };
    // All outlines go first, so that none covers the fill of a neighbouring letter.
    if (outlineWidth > 0) drawLetters(quarters(std::min(outlineWidth * density, widestOutline)), outlineColor);
    drawLetters(0, fill);
}

Text newText(const TextOptions& options) {
    return make<TextObject>(options.parent, options);
}

double textWidth(std::string_view text, double size, bool) {
    // Measured as a single line: a line feed adds no width and starts nothing new.
    return widthOf(utf8::decode(text), size);
}

double lineHeight(double size) {
    return size * lineSpacing;
}

}  // namespace display
