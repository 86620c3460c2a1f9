/*
 * Paints four small ornaments, a symbol, a glyph, a ball and a finger, and registers them by name
 * through the Painter constants at the end. A paint function reads its settings from the Brush by
 * key, sets up fitting and relief, then draws from back to front. What fit, emboss, shadow and
 * filter return is kept in named locals, which last to the end of their scope.
 */
#include "ornaments.h"

#include <map>

namespace art {
namespace {

/// Each fills a square of 100 around the origin; those with a direction point right.
const std::map<std::string, Path, std::less<>> symbols{
    {"arrow", "M-44-15H2V-38L46 0L2 38V15H-44Z"},
    {"back", "M-44-8L-8-42V-22C30-22 50 4 42 42C34 16 18 6-8 6V26Z"},
    {"chevron", "M-28-44H-4L32 0L-4 44H-28L6 0Z"},
    {"chevrons", "M-44-40H-24L6 0L-24 40H-44L-15 0ZM-4-40H16L46 0L16 40H-4L25 0Z"},
    {"triangle", "M-32-42L42 0L-32 42Z"},
    {"check", "M-44 2L-30-12L-12 8L34-40L46-28L-12 40Z"},
    {"cross", "M-42-28L-28-42L0-14L28-42L42-28L14 0L42 28L28 42L0 14L-28 42L-42 28L-14 0Z"},
    {"plus", "M-11-42H11V-11H42V11H11V42H-11V11H-42V-11H-11Z"},
    {"minus", "M-42-11H42V11H-42Z"},
    {"pause", "M-32-40H-8V40H-32ZM8-40H32V40H8Z"},
    {"menu", "M-42-36H42V-20H-42ZM-42-8H42V8H-42ZM-42 20H42V36H-42Z"},
    {"heart", "M0 42C-70-4-36-62 0-22C36-62 70-4 0 42Z"},
    {"drop", "M0-46C14-20 32-4 32 14A32 32 0 0 1-32 14C-32-4-14-20 0-46Z"},
    {"pin", "M0 46C-14 20-32 4-32-14A32 32 0 0 1 32-14C32 4 14 20 0 46ZM-12-14A12 12 0 0 0 12-14A12 12 0 0 0-12-14Z"},
    {"petal", "M-44 10C-20-40 26-40 44-18L32-6L44 4C24 36-16 36-44 10Z"},
    {"leaf", "M-46 6C-20-30 20-26 46-4C20 24-20 30-46 6Z"},
    {"diamond", "M0-46L40 0L0 46L-40 0Z"},
    {"disc", "M-45 0A45 45 0 0 1 45 0A45 45 0 0 1-45 0Z"},
    {"star", star({0, 4}, 5, 48, 23)},
    {"burst", star({}, 14, 47, 36)},
};

void paintSymbol(Brush& b) {
    const auto found = symbols.find(b.word("kind"));
    // The drawing below dereferences found, so it counts on reject not returning.
    if (found == symbols.end()) {
        b.reject("kind");
    }
    // Both arms must have one type, which is why the flat case makes a filter call too. The relief
    // follows the size: 2 for a shorter side of 80.
    const auto raised = b.is("edge", "none") ? b.filter("") : b.emboss(b.shorter() / 40);
    const auto fitted = b.fit(104, 104);
    // The width grows as the picture shrinks, so that small symbols keep a visible edge: 5 at a
    // shorter side of 100, but 13 at 20. The fill drawn next hides the inner half.
    b.draw(found->second, stroke(b.colour("edge"), 3 + 200 / b.shorter()));
    b.draw(found->second, fill(b.surface("fill")));
    if (b.is("kind", "star")) {
        // Shades one half of each ray to make it look folded. Point 0 runs from the heart to the
        // tip at -90 degrees and the notch at -54. The centre and the radii 48 and 23 must match
        // the star in the table.
        for (int point = 0; point < 5; ++point) {
            const Point heart{0, 4};
            b.draw(polygon({heart, heart + polar(48, point * 72 - 90), heart + polar(23, point * 72 - 54)}),
                   fill(ink.alpha(0.16)));
        }
    }
}

void paintGlyph(Brush& b) {
    const double size = b.shorter() * 0.94;
    const bool outlined = b.colour("edge").visible();
    // The edge pass has its own scope, so its shadow is gone before the fill is drawn over it. In
    // a box of 100 the size is 94, with a shadow of 1.88 and 2.35.
    if (outlined) {
        const auto raised = b.shadow(size / 50, size / 40);
        drawGlyph(b, b.word("name"), b.centre(), size, b.colour("edge"), b.colour("edge"));
    }
    const auto raised = outlined ? b.emboss(0.5 + size / 90) : b.filter("");
    drawGlyph(b, b.word("name"), b.centre(), size, b.surface("fill"), ink.alpha(0));
}

void paintBall(Brush& b) {
    const Colour colour = b.colour("colour");
    const auto fitted = b.fit(100, 100);
    const double rim = 150 / b.shorter();
    b.circle(
        {}, 49 - rim,
        {b.radial({colour.lighter(0.55), colour, colour.darker(0.5)}, {0.38, 0.3}, 0.75), b.colour("edge"), rim * 1.2});
    // The soft light low on the right goes on first, then the highlight at the upper left, whose
    // strength is the shine setting.
    b.haze({8, 28}, 24, 13, colour.lighter(0.6).alpha(0.6));
    b.haze({-14, -22}, 19, 13, white.alpha(b.number("shine")));
}

void paintFinger(Brush& b) {
    const auto fitted = b.fit(70, 100);
    const Colour skin(0xf8d9b4);
    b.draw(
        "M-20 26L-31 2C-34-7-24-10-18 2V-41C-18-50-5-50-5-41V-17C-3-23 7-22 7-14C10-19 19-18 19-10"
        "C23-14 31-11 30-3C30 10 27 18 23 26Z",
        inked(b.lit(skin), 2.2));
    b.draw("M-5-17V-4M7-14V-2M19-10V0M-18 2V8", stroke(timber, 1.5));
    // The sleeve starts at 25 while the hand ends at 26, so it has to come after the hand to cover
    // the wrist's lower edge.
    b.draw("M-24 25H27L31 47H-28Z", inked(b.lit(b.colour("sleeve")), 2.2));
    b.rect(-24, 25, 51, 7, inked(b.down(material("gold"))));
}

// The kinds are listed here by hand, so a symbol added to the table must be added to this text as
// well.
const Painter symbol{"symbol", "kind=star fill=gold edge=ink",
                     "arrow back chevron chevrons triangle check cross plus minus pause menu heart drop pin petal leaf "
                     "diamond disc star burst. Arrows point right; use rotate.",
                     paintSymbol};
const Painter glyph{"glyph", "name=star-swirl fill=gold edge=ink",
                    "An embossed glyph (art --glyphs WORD finds names); edge=none makes it flat.", paintGlyph};
const Painter ball{"ball", "colour=scarlet edge=ink shine=0.8", "A shiny bead, pill or lamp.", paintBall};
const Painter finger{"finger", "sleeve=red", "A hand that points up.", paintFinger};

}  // namespace
}  // namespace art
