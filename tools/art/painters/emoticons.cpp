/*
 * Draws an animated face from two named parts, its eyes and its mouth. Both names are looked up as
 * paths around the origin before anything is painted; the head comes first, then each eye and the
 * mouth are put in place over it. The time b.t drives the nod, the beat that swells the features,
 * the tears and the shifting pupils. The eyes wide and hearts have empty paths and get their
 * shapes inside the eye loop.
 */
#include "ornaments.h"

#include <map>

namespace art {
namespace {

/// The right eye, around the origin; the left is its mirror image.
const std::map<std::string, Path, std::less<>> eyes{
    {"dot", "M0-2V3"},
    {"happy", "M-6 2Q0-7 6 2"},
    {"shut", "M-6-1Q0 5 6-1"},
    {"flat", "M-7-2H7M2-2V2"},
    {"angry", "M-7-3L7-10M0 0V4"},
    {"sad", "M-6-10L7-5M0 0V4"},
    {"squeezed", "M6-5L-5 0L6 5"},
    {"dizzy", "M0 0C3-2 4 4-1 4C-7 4-6-6 1-6C6-6 8-2 7 2"},
    {"wide", ""},
    {"hearts", ""},
};

/// Those that are closed shapes are open mouths.
const std::map<std::string, Path, std::less<>> mouths{
    {"smile", "M-11-2Q0 9 11-2"},
    {"frown", "M-9 4Q0-5 9 4"},
    {"flat", "M-8 1H8"},
    {"smirk", "M-8 3Q5 5 12-4"},
    {"wavy", "M-12 2q4-6 8 0t8 0t8 0"},
    {"kiss", "M-1-6q9 2 1 6q8 4-1 6"},
    {"laugh", "M-14-4H14Q12 13 0 13T-14-4Z"},
    {"wail", "M-13 10Q-12-7 0-7T13 10Z"},
    {"round", "M-6 3A6 8 0 0 1 6 3A6 8 0 0 1-6 3Z"},
};

void paintEmoticon(Brush& b) {
    const auto eye = eyes.find(b.word("eyes"));
    const auto mouth = mouths.find(b.word("mouth"));
    // Both lookups are dereferenced further down, so reject must not return. If both words are
    // unknown, eyes is the one reported.
    if (eye == eyes.end() || mouth == mouths.end()) {
        b.reject(eye == eyes.end() ? "eyes" : "mouth");
    }
    const double beat = wave(b.t + 0.25);
    const Colour skin = b.colour("skin");
    const Colour feature(0x4a2410);
    const auto fitted = b.fit(100, 108);
    const auto nodding = b.move({0, 8 + 2 * beat}, 1, 5 * wave(b.t));
    b.circle({0, -46}, 10, inked(Colour(0x2a2226)));
    b.circle(
        {}, 41,
        inked(b.radial({skin.lighter(0.4), skin, skin.mix(Colour(0xc05a14), 0.5)}, {0.42, 0.35}, 0.7), 2.4, feature));
    b.draw("M-37-18A41 41 0 0 1 37-18Q14-20 0-32Q-14-20-37-18Z", inked(Colour(0x2a2226)));
    b.rect(-8, -43, 16, 5, inked(vermilion, 1), 2);
    for (double side : {-1, 1}) {
        b.haze({side * 26, 14}, 11, 7, Colour(0xff5a4a).alpha(0.55));
        if (b.flag("tears")) {
            b.rect(side * 18 - 4, 2, 8, 20 + 14 * fraction(b.t + 0.5), fill(Colour(0x6cc8f8)), 4);
        }
        const auto placed = b.move({side * 16, -2}, 1.15 + 0.1 * beat);
        const auto mirrored = b.stretch(side, 1);
        b.draw(eye->second, stroke(feature, 3.4));
        if (b.is("eyes", "wide")) {
            b.circle({}, 8, inked(white, 1.6, feature));
            // The drawing is already mirrored by side here, so the factor side cancels that out
            // and both pupils drift the same way.
            b.circle({side * 2 * wave(b.t), 0}, 3.6, fill(feature));
        } else if (b.is("eyes", "hearts")) {
            b.draw("M0 9C-16-1-8-13 0-5C8-13 16-1 0 9Z", fill(Colour(0xe8203c)));
        }
    }
    const auto placed = b.move({0, 20}, 1 + 0.16 * beat);
    // The last letter of the path decides the fill: a mouth closed with Z is filled red, an open
    // line such as smile gets a transparent fill and just its stroke.
    b.draw(mouth->second, {mouth->second.ends_with('Z') ? Colour(0xa82820) : ink.alpha(0), feature, 3});
}

const Painter emoticon{"emoticon", "eyes=dot mouth=smile skin=#ffd24a tears=0",
                       "A nodding face. eyes: dot happy shut flat angry sad squeezed dizzy wide hearts;\n"
                       "    mouth: smile frown flat smirk wavy kiss laugh wail round.",
                       paintEmoticon};

}  // namespace
}  // namespace art
