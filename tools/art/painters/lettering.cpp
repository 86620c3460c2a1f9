/*
 * Lettering fitted to its box. Both painters here pick a size, then hand each line to letter,
 * which lays the drop edge, the outline and the face over one another. Sizes rest on estimated
 * character widths, so a changed estimate changes both the fit and the width asked for.
 */
#include "ornaments.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// In ems; close enough to the font's own advances to fit and centre by.
double lengthOf(const std::string& line) {
    double length = 0;
    for (const auto& character : characters(line)) {
        const bool narrow = character.find_first_of(" .,:;!il") == 0;
        const bool capital = character[0] >= 'A' && character[0] <= 'Z';
        // A character of more than one byte counts as a full em. "Ill" comes to 0.7 + 0.35 + 0.35
        // = 1.4.
        length += character.size() > 1 ? 1 : narrow ? 0.35 : capital ? 0.7 : 0.6;
    }
    return length;
}

void letter(Brush& b, const std::string& line, Point centre, double size) {
    const double weight = size * b.number("weight");
    const double outline = b.colour("edge").visible() ? std::max(2.4, size * b.number("outline")) : 0;
    // The edge goes down twice, the first time slightly lower as a drop; the face must come last
    // to cover its inner half.
    if (outline > 0) {
        const double drop = std::max(0.8, size / 36);
        b.text(line, centre + Point{0, drop}, size, stroke(b.colour("edge"), outline + weight));
        b.text(line, centre, size, stroke(b.colour("edge"), outline + weight));
    }
    const Paint face = b.surface("fill");
    const auto raised = size >= 56 && outline > 0 ? b.emboss(size / 50) : b.filter("");
    b.text(line, centre, size, {face, face, weight});
}

void paintText(Brush& b) {
    constexpr double lineHeight = 1.2;
    const auto lines = b.flag("upright") ? characters(b.word("text")) : split(b.word("text"), '\\');
    double longest = 0;
    for (const auto& line : lines) {
        longest = std::max(longest, lengthOf(line));
    }
    const double pitch = b.flag("upright") ? 1.04 : lineHeight;
    const double rows = static_cast<double>(lines.size() - 1);
    const double margin = 0.2;
    // The tighter of height and width decides. Two lines, the longest 4 ems, in a box 420 by 100
    // get min(100 / 2.4, 420 / 4.2), about 41.7.
    const double size = std::min(b.h / (lineHeight + rows * pitch), b.w / (longest + margin));
    b.wantWidth(size * (longest + margin));
    double y = (b.h - rows * pitch * size) / 2;
    for (const auto& line : lines) {
        letter(b, line, {b.w / 2, y}, size);
        y += pitch * size;
    }
}

void paintDigit(Brush& b) {
    const std::string& name = b.word("text");
    const std::string sign = name == "l" ? "/" : name == "dot" ? "." : name;
    letter(b, sign, {b.w / 2, b.h * 0.48}, std::min(b.h * 1.04, b.w * 1.36));
}

const Painter text{"text", R"(text= fill=#fffbe0:#f6d982:#d79c3c edge=ink outline=0.13 weight=0.022 upright=0)",
                   R"(Lettering as large as fits, gilded unless told otherwise; \ starts a new line.)", paintText};
const Painter digit{"digit", "text=0 fill=white edge=ink outline=0.13 weight=0.04",
                    "One character of a digit set; l is the slash and dot the point.", paintDigit};

}  // namespace
}  // namespace art
