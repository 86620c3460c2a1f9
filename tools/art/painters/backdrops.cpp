/*
 * Paints three backdrops, a landscape, a hall and a waving flag, from options read off the Brush.
 * The paint functions work from back to front, so a later shape covers an earlier one and the
 * order of the calls is part of the picture. Shapes are drawn directly or by handing b.paint a
 * command string with sizes worked out here. The Painter objects at the end tie a name, default
 * options and a help text to each function.
 */
#include "ornaments.h"

#include <algorithm>
#include <map>

namespace art {
namespace {

// The strings keep the form of the commands they are spliced into, such as a run of colours for
// sky or a comma list for trees. Light and mist go through Colour::parse, so they must stay single
// colours.
struct Weather {
    const char* sky;
    const char* light;  ///< The sun or the moon.
    const char* peaks;
    const char* mist;
    const char* land;
    const char* trees;
    const char* shade;  ///< Laid over what stands on the land.
};

const std::map<std::string, Weather, std::less<>> weathers{
    {"day", {"#7fb8cc:#bfdcd8:#f3edd0", "#fffbe6/0.7", "#47836f", "#eef0dc", "grass", "pine,round,blossom", "none"}},
    {"dawn", {"#6f86b0:#e8b0a0:#ffe6b8", "#fff0c8", "#5a6c8a", "#fbdcc0", "#7f9a64", "blossom,pine", "rose/0.1"}},
    {"dusk", {"#27304e:#b4604c:#f6c882", "#ffe2a0", "#3c3c58", "#e8a078", "#454a48", "pine,maple", "plum/0.3"}},
    {"night", {"#0a1228:#1c3056:#41608a", "#f4f2dc", "#16243e", "#4c6890", "#1e3040", "pine,bamboo", "night/0.55"}},
    {"autumn", {"#9fbcc4:#ecdcb0:#f8e4b0", "#fff4d0/0.8", "#8a6a44", "#f6e6c0", "#b8a05a", "maple,pine,maple", "none"}},
    {"snow", {"#8098b4:#c8d8e4:#f0f4f6", "white/0.5", "#68809c", "#f4f8fc", "#e2eaf0", "bare,pine", "sky/0.2"}},
    {"desert", {"#88aec0:#f0d8a0:#f8c880", "#fff4d0", "#a8683c", "#f6d8a0", "#d8b070", "bare", "none"}},
    {"storm", {"#14161e:#343a4c:#687080", "none", "#1c222c", "#707a88", "#38423c", "bare,pine", "night/0.45"}},
    {"war", {"#1e0c0c:#7a2414:#e88a34", "#ffb060/0.8", "#2c1616", "#b8582c", "#46301f", "bare", "crimson/0.3"}},
    {"mystic", {"#140e2c:#43286c:#9a6cc0", "#e8d8ff", "#241a48", "#8c6cc0", "#2c2850", "blossom,bare", "plum/0.45"}},
    {"ink", {"#efe3c4:#e9dab6:#efe3c4", "red/0.8", "#4a4a44", "#efe3c4", "#ddcda6", "pine,bamboo", "#5a5648/0.6"}},
};

void paintLandscape(Brush& b) {
    const auto found = weathers.find(b.word("weather"));
    if (found == weathers.end()) {
        b.reject("weather");
    }
    const Weather& weather = found->second;
    const double horizon = b.number("horizon", b.h);
    const auto clipped = b.clip(box(0, 0, b.w, b.h));
    // Here y is the middle of the rect, so its top lies at 0. With a horizon of 300 it is 330 high
    // around 165, and the last 30 units go behind the land.
    b.paint(fmt::format("rect {} h={} y={}", weather.sky, horizon + 30, horizon / 2 + 15));
    // With the weather tested in the loop condition, other weathers take nothing from the dice. A
    // star takes four numbers, so another star count also shifts the mist streaks rolled next.
    for (int star = 0; star < 70 && (b.is("weather", "night") || b.is("weather", "mystic")); ++star) {
        b.circle({b.dice.between(0, b.w), b.dice.between(0, horizon * 0.7)}, b.dice.between(0.5, 1.4),
                 fill(white.alpha(b.dice.between(0.3, 1))));
    }
    if (b.flag("light")) {
        const Point sun{b.w * 0.72, horizon * 0.36};
        const double radius = std::min(b.w, horizon) * 0.12;
        b.haze(sun, radius * 3.4, radius * 3.4, Colour::parse(weather.light).alpha(0.35));
        b.circle(sun, radius, fill(Colour::parse(weather.light)));
    }
    for (int streak = 0; streak < 9; ++streak) {
        b.haze({b.dice.between(0, b.w), horizon * b.dice.between(0.12, 0.55)}, b.w * 0.28, horizon * 0.025,
               Colour::parse(weather.mist).alpha(0.45));
    }
    const double range = std::min(horizon * 0.8, b.w * 0.75);
    // The foot of the ridges lies 24 below the horizon, where the ground hides it: a horizon of
    // 240 and a range of 192 give a middle of 168 and a foot at 264.
    b.paint(fmt::format("ridges {} mist={} h={} y={}", weather.peaks, weather.mist, range, horizon + 24 - range / 2));
    // Without this return the ground would get a height of zero or less.
    if (horizon >= b.h) {
        return;
    }
    b.paint(fmt::format("ground {} h={} y={}", weather.land, b.h - horizon, (b.h + horizon) / 2));
    b.haze({b.w / 2, horizon + 8}, b.w * 0.8, 26, Colour::parse(weather.mist).alpha(0.6));
    const double tall = std::clamp(b.h * 0.3, 50.0, 150.0);
    for (double x : b.flag("trees") ? std::vector{0.06, 0.94} : std::vector<double>{}) {
        b.paint(fmt::format("grove {} count=5 tall={} tint={}", weather.trees, tall, weather.shade),
                {b.w * x, horizon + tall * 0.05}, {tall * 2, tall * 1.45});
    }
}

void paintInterior(Brush& b) {
    const double floor = b.number("floor", b.h);
    const Colour wall = b.colour("wall");
    const Colour pillars = b.colour("pillars");
    const auto clipped = b.clip(box(0, 0, b.w, b.h));
    b.rect(0, 0, b.w, floor, fill(b.down({wall.darker(0.6), wall, wall.darker(0.25)})));
    const double bay = b.w / 5;
    const double screen = std::min(floor * 0.55, bay * 2.2);
    // The middle bay, centred on 2.5, is left free for the scroll and the motto.
    for (double x : {0.5, 1.5, 3.5, 4.5}) {
        const Point centre{bay * x, floor - screen * 0.78};
        b.paint("plate #b8803c:#f0c878 edge=brown border=4 radius=0", centre, {bay * 0.7, screen});
        b.paint("pattern lattice step=22 colour=brown", centre, {bay * 0.7 - 8, screen - 8});
    }
    b.paint("scroll hanging=1", {b.w / 2, floor - screen * 0.8}, {bay * 0.95, screen * 1.15});
    b.paint(fmt::format("text {} upright=1 fill=ink:ink edge=none", b.word("motto")), {b.w / 2, floor - screen * 0.8},
            {bay * 0.6, screen * 0.8});
    b.rect(0, floor, b.w, b.h - floor, fill(b.down({timber.darker(0.55), timber.darker(0.1), timber.darker(0.4)})));
    // The lines stand 1/22 of the width apart at the far edge and 1/8 at the bottom, which gives
    // the depth. Plank 4 ends in the bottom right corner, and those after it leave through the
    // side.
    for (int plank = -12; plank <= 12; ++plank) {
        b.line({b.w * (0.5 + plank / 22.0), floor}, {b.w * (0.5 + plank / 8.0), b.h}, ink.alpha(0.3), 1.5);
    }
    b.draw(polygon({{b.w * 0.41, floor}, {b.w * 0.59, floor}, {b.w * 0.76, b.h + 4}, {b.w * 0.24, b.h + 4}}),
           {b.down({pillars.darker(0.55), pillars.darker(0.2)}), gold.alpha(0.7), 3});
    for (double x : {0.02, 0.2, 0.8, 0.98}) {
        // The outer pair is thicker and stands lower, as if nearer: with a bay of 100, half is 17
        // against 10, and the shafts end 32 and 18 below the floor line.
        const double half = bay * (x < 0.1 || x > 0.9 ? 0.17 : 0.1);
        b.rect(b.w * x - half, -2, 2 * half, floor + half * 2,
               inked(b.across({pillars.darker(0.3), pillars.lighter(0.15), pillars.darker(0.6)})));
        b.rect(b.w * x - half * 1.3, floor + half * 1.4, half * 2.6, half, inked(b.lit(Colour(0x8a8474))), half / 2);
    }
    const double beam = std::min(40.0, floor * 0.12);
    b.paint("plate #1c4448 radius=0 border=2", {b.w / 2, beam / 2 - 2}, {b.w + 10, beam + 4});
    b.paint("pattern fret step=30 colour=gold/0.5", {b.w / 2, beam / 2}, {b.w, 15});
    for (double x : {0.3, 0.7}) {
        b.haze({b.w * x, beam + bay * 0.3}, bay, bay, Colour(0xffa040).alpha(0.3));
        b.paint("lantern", {b.w * x, beam + bay * 0.35}, {bay * 0.5, bay * 0.7});
    }
    b.paint("vignette black/0.6");
}

/// The cloth's outline, rippling away from a staff at x = 0.
Path clothOutline(const Brush& b, double length, double height, bool pointed) {
    std::vector<Point> upper;
    std::vector<Point> lower;
    for (int step = 0; step <= 8; ++step) {
        const double out = step / 8.0;
        // Both terms grow with out, so the cloth stays fixed at the staff and swings most at its
        // free end. At a height of 100 that end hangs 8 lower on average and moves 11 either way.
        const double ripple = height * 0.11 * out * wave(out * 1.2 - b.t) + height * 0.08 * out;
        const double narrowing = pointed ? height * 0.48 * out : 0;
        upper.push_back({length * out, ripple + narrowing});
        lower.insert(lower.begin(), {length * out, height + ripple - narrowing});
    }
    // The lower edge was collected backwards, so it carries on from the end of the upper one.
    // Swapping its first letter for L keeps both in one closed shape.
    return curve(upper) + "L" + curve(lower).substr(1) + "Z";
}

void paintFlag(Brush& b) {
    const double staff = std::max(2.0, b.w / 28);
    const double height = b.number("drop", b.h);
    const double length = b.w - staff * 5;
    const Colour cloth = b.colour("cloth");
    {
        // The move ends with this block, so the staff below is placed in the brush's own
        // coordinates.
        const auto hoisted = b.move({staff * 2.5, staff * 4.5});
        const Path outline = clothOutline(b, length, height, b.flag("pointed"));
        b.draw(outline, stroke(ink, staff * 1.3 + 1.6));
        b.draw(outline, {cloth, b.colour("edge"), staff * 1.3});
        const Point emblem{length * (b.flag("pointed") ? 0.3 : 0.48), height * (0.53 + 0.04 * wave(0.5 - b.t))};
        const double size = std::min(length, height) * (b.flag("pointed") ? 0.52 : 0.72);
        if (!b.is("glyph", "")) {
            drawGlyph(b, b.word("glyph"), emblem, size, b.colour("edge").lighter(0.2), ink.alpha(0));
        }
        b.text(b.word("mark"), emblem, size, fill(cream));
        std::vector<Colour> folds;
        for (int step = 0; step <= 10; ++step) {
            // Ten steps of 0.12 make the same 1.2 as the ripple in clothOutline, so the folds
            // travel with the cloth; change both together. The shade comes after the emblem to
            // darken it too.
            folds.push_back(black.alpha(0.17 + 0.17 * wave(step * 0.12 - b.t + 0.25)));
        }
        b.draw(outline, fill(b.across(folds)));
    }
    b.rect(staff * 1.3, staff * 3, staff, b.h - staff * 3 - 1, inked(timber, 1));
    b.draw(star({staff * 1.8, staff * 2.2}, 2, staff * 2, staff), inked(gold, 1));
}

const Painter landscape{"landscape", "weather=day horizon=60% trees=1 light=1",
                        "Sky, peaks and land: day dawn dusk night autumn snow desert storm war mystic ink; light=0 "
                        "leaves out the sun or moon.",
                        paintLandscape};
const Painter interior{"interior", "motto=侠义 wall=#5a3820 pillars=red floor=62%", "The inside of a hall.",
                       paintInterior};
const Painter flag{"flag", "cloth=red mark= glyph= edge=gold pointed=0 drop=50%", "A flag that waves from its staff.",
                   paintFlag};

}  // namespace
}  // namespace art
