/*
 * Paints animated effects, one function each, and ties each to a name, default settings and a
 * description in the Painter constants at the end. A function reads its settings from the Brush,
 * works out from the time how far along its strokes or particles are, and draws them, keeping no
 * state between frames. Many loops space their items evenly in time, so that at the end of a loop
 * an item stands where the next one began. The number and order of draws from b.dice do not depend
 * on the time, so particles hold their places if the dice start alike in each frame.
 */
#include "ornaments.h"

#include <algorithm>
#include <cmath>

/// Light, fire and water. Those that loop read `t`; those that play once read `progress()`.
namespace art {
namespace {

/// Makes the layer's box a square of 100 around the origin.
struct UnitBox {
    // A box of 200 by 50 stretches x by 2 and y by 0.5, so a circle drawn inside becomes an
    // ellipse that fits the layer. The object has to be a named local that lives as long as the
    // drawing, since it holds both scopes.
    explicit UnitBox(Brush& b) : centred(b.move(b.centre())), scaled(b.stretch(b.w / 100, b.h / 100)) {}
    Scope centred;
    Scope scaled;
};

Colour hot(Colour colour) {
    return colour.mix(white, 0.75);
}

void glowingStroke(Brush& b, const Path& path, Colour colour, double width) {
    b.draw(path, stroke(colour.alpha(0.14), width * 4.5));
    b.draw(path, stroke(colour.alpha(0.4), width * 2.4));
    b.draw(path, stroke(hot(colour), width));
}

void paintGlow(Brush& b) {
    const Colour colour = b.colour("colour");
    b.haze(b.centre(), b.w / 2, b.h / 2, colour);
    const double core = b.number("core");
    if (core > 0) {
        b.haze(b.centre(), b.w * core / 2, b.h * core / 2, hot(colour));
    }
}

void paintRays(Brush& b) {
    const Colour colour = b.colour("colour");
    // Wide and narrow rays alternate, so they come in pairs: a count of 7 gives 3 pairs, and 0 or
    // 1 still gives one.
    const int pairs = std::max(1, b.count("count") / 2);
    const UnitBox unit(b);
    const auto faded = b.mask(oval({}, 50, 50), b.radial({white, white, white.alpha(0.5), white.alpha(0)}));
    for (int ray = 0; ray < 2 * pairs; ++ray) {
        // From t 0 to 1 the rays turn by two places, wide onto wide, so the loop closes without a
        // jump. With 16 rays that is 45 degrees.
        const double angle = 180.0 * (ray + 2 * b.t) / pairs;
        const double half = (ray % 2 == 0 ? 50.0 : 24.0) / pairs;
        b.draw(polygon({{}, polar(52, angle - half), polar(52, angle + half)}), fill(colour.alpha(0.55)));
        b.draw(polygon({{}, polar(52, angle - half / 2), polar(52, angle + half / 2)}), fill(hot(colour).alpha(0.5)));
    }
    b.haze({}, 30, 30, hot(colour).alpha(0.9));
}

void paintSparkles(Brush& b) {
    const double radius = b.number("radius");
    const double rise = b.number("rise", b.h);
    for (int index = 0; index < b.count("count"); ++index) {
        const double life = fraction(b.t + static_cast<double>(index) / b.count("count"));
        // Leaves room for the climb. With a height of 100, a radius of 9 and a rise of 40, glints
        // start at 49 to 91 and end at 9 to 51. A negative rise trims the other end instead, so
        // that they can sink.
        const Point place{b.dice.between(radius, b.w - radius),
                          b.dice.between(radius + std::max(0.0, rise), b.h - radius + std::min(0.0, rise))};
        twinkle(b, place - Point{0, rise * life}, radius * b.dice.between(0.5, 1) * swell(life * 0.9 + 0.05),
                b.colour("colour"));
    }
}

void paintFlare(Brush& b) {
    const Colour colour = b.colour("colour");
    b.haze(b.centre(), b.w / 2, b.h / 14, hot(colour));
    b.haze(b.centre(), b.w / 30, b.h / 2, hot(colour));
    twinkle(b, b.centre(), b.shorter() * 0.42, colour);
}

void paintRing(Brush& b) {
    const double thick = b.number("thick");
    // The widest stroke of glowingStroke is 4.5 times thick and so reaches 2.25 beyond the path.
    // An inset of 2.3 keeps it within the box.
    glowingStroke(b, oval(b.centre(), b.w / 2 - thick * 2.3, b.h / 2 - thick * 2.3), b.colour("colour"), thick);
}

void paintRipples(Brush& b) {
    const double thick = b.number("thick");
    for (int ring = 0; ring < b.count("count"); ++ring) {
        // Two rings at progress 0.3 have lives of 0.3 and 0.8. A ring keeps its full strength
        // until 0.375, where 1.6 * (1 - life) drops below 1, and has faded out by the time it
        // jumps back to the small size.
        const double life = fraction(b.progress() + static_cast<double>(ring) / b.count("count"));
        const double reach = 0.2 + 0.8 * life;
        glowingStroke(b, oval(b.centre(), (b.w / 2 - thick * 2) * reach, (b.h / 2 - thick * 2) * reach),
                      b.colour("colour").alpha(std::min(1.0, 1.6 * (1 - life))), thick);
    }
}

void paintBurst(Brush& b) {
    const Colour colour = b.colour("colour");
    const double age = b.progress();
    // Fast at first, then slowing: halfway through, the ring has covered 0.81 of its way. The age
    // must not exceed 1, as a negative base with a fractional power gives no number.
    const double reach = 1 - std::pow(1 - age, 2.4);
    const UnitBox unit(b);
    const auto dying = b.fade(std::min(1.0, 2.2 * (1 - age)));
    b.haze({}, 16 + 32 * reach, 16 + 32 * reach, colour.alpha(1 - age));
    glowingStroke(b, oval({}, 42 * reach, 42 * reach), colour, 2.6 * (1 - age));
    for (int spark = 0; spark < b.count("count"); ++spark) {
        const double angle = 360.0 * spark / b.count("count") + b.dice.around(12);
        const double far = reach * b.dice.between(30, 49);
        // The inner end moves from 0.1 to 0.95 of the outer one, so a spark's tail catches up with
        // its tip while both fly out.
        const double near = far * (0.1 + 0.85 * age);
        b.draw(taper({polar(near, angle), polar((near + far) / 2, angle), polar(far, angle)}, {0, 2.4 - 1.6 * age, 0}),
               {hot(colour), colour.alpha(0.6), 0.7});
    }
    twinkle(b, {}, 46 * swell(age * 1.3 + 0.1), colour);
}

void paintSlash(Brush& b) {
    const Colour colour = b.colour("colour");
    const double age = b.progress();
    const double head = std::min(1.0, age * 2.6);
    const double tail = std::clamp(age * 1.5 - 0.55, 0.0, head - 0.05);
    const UnitBox unit(b);
    std::vector<Point> spine;
    for (int step = 0; step <= 8; ++step) {
        const double along = std::lerp(tail, head, step / 8.0);
        spine.push_back({-46 + 92 * along, 6 - b.number("bend") * swell(along)});
    }
    // Taking the age from 1.1 instead of 1 leaves a tenth of the thickness at the very end.
    const double thick = b.number("thick") * (1.1 - age);
    const auto lit = b.glow(2.2, colour);
    b.draw(taper(spine, {0, thick * 0.7, thick, thick * 0.8, 0}), fill(colour.lighter(0.3)));
    b.draw(taper(spine, {0, thick * 0.3, thick * 0.55, thick * 0.4, 0}), fill(white));
}

void flameTongue(Brush& b, Point root, double width, double height, double phase, Colour colour) {
    std::vector<Point> spine;
    for (int step = 0; step <= 6; ++step) {
        const double up = step / 6.0;
        // Both the sway and the pull to the middle grow with up, so the root stays put; a root at
        // -28 has its tip drawn 8.4 to the right. Subtracting the phase makes the sway travel
        // upwards as time goes on.
        spine.push_back(root + Point{wave(up * 0.9 - phase) * width * 0.55 * up - root.x * up * 0.3, -height * up});
    }
    b.draw(taper(spine, {width * 0.35, width, width * 0.85, width * 0.45, width * 0.18, 0}),
           fill(b.down({colour.alpha(0.75), colour, colour, colour.alpha(0.5)})));
}

void paintFlame(Brush& b) {
    const Colour colour = b.colour("colour");
    const Colour core = b.colour("core");
    const int tongues = std::max(1, b.count("count"));
    const UnitBox unit(b);
    b.haze({0, 18}, 50, 32, colour.alpha(0.45));
    const auto softened = b.blur(0.5);
    for (int depth = 0; depth < 3; ++depth) {
        // The layers have 1, 0.73 and 0.46 of the full size and go from colour to core. They share
        // the same base line, so the hottest one, painted last, sits low inside the others.
        const double scale = 1 - 0.27 * depth;
        for (int tongue = 0; tongue < tongues; ++tongue) {
            const double across = (tongue + 0.5) / tongues;
            const double phase = b.t + b.dice.between(0, 1);
            const double height = (30 + 50 * swell(across) + 9 * wave(phase)) * scale;
            // Fewer tongues are wider, to fill the same row: in the outer layer 5 are 12.2 wide
            // each, and a single one is 33.
            flameTongue(b, {(across - 0.5) * 70 * (1 - 0.12 * depth), 44}, (7 + 26.0 / tongues) * scale, height, phase,
                        colour.mix(core, depth / 2.0));
        }
    }
    for (int ember = 0; ember < 2 * tongues; ++ember) {
        const double life = fraction(b.t + b.dice.between(0, 1));
        b.circle({b.dice.around(28) + 4 * wave(life), 10 - 58 * life}, 1.3 * swell(life), fill(core));
    }
}

void paintSmoke(Brush& b) {
    const Colour colour = b.colour("colour");
    const UnitBox unit(b);
    for (int puff = 0; puff < b.count("count"); ++puff) {
        const double life = fraction(b.t + static_cast<double>(puff) / b.count("count"));
        // Squaring life bends the plume more the higher it gets: a drift of 10 gives 2.5 halfway
        // and 10 at the top. A puff ends at -26 and reaches 26 * 0.9 = 23.4 above that, just
        // inside the box.
        const Point place{b.dice.around(14) * life + b.number("drift") * life * life, 40 - 66 * life};
        const double radius = 10 + 16 * life;
        b.haze(place, radius * 1.15, radius * 0.9, colour.alpha(swell(life * 0.85 + 0.15)));
        b.haze(place - Point{3, 3}, radius * 0.7, radius * 0.5, colour.lighter(0.35).alpha(0.5 * swell(life)));
    }
}

void paintBeam(Brush& b) {
    const Colour colour = b.colour("colour");
    const Colour clear = colour.alpha(0);
    const auto faded =
        b.mask(box(0, 0, b.w, b.h),
               b.down({white.alpha(0), white.alpha(0.4), white.alpha(0.7), white, white, white, white.alpha(0)}));
    b.rect(0, 0, b.w, b.h,
           fill(b.across({clear, colour.alpha(0.5), hot(colour).alpha(0.8), colour.alpha(0.5), clear})));
    for (int streak = 0; streak < 12; ++streak) {
        const double life = fraction(b.t + b.dice.between(0, 1));
        b.haze({b.w * b.dice.between(0.15, 0.85), b.h * (1 - life)}, 1 + b.w / 60, b.h / 5,
               hot(colour).alpha(swell(life)));
    }
}

Point alongRim(const Brush& b, double share, double inset) {
    const Point half{b.w / 2 - inset, b.h / 2 - inset};
    if (b.flag("round")) {
        const Point unit = polar(1, share * 360);
        return b.centre() + Point{unit.x * half.x, unit.y * half.y};
    }
    // The second half of the rectangle is the first turned about the centre, so just the top and
    // right sides are worked out. With half {30, 20}, a share of 0.4 gives a run of 80, past the
    // top's 60, and lands midway down the right side; 0.9 lands opposite, on the left.
    const double side = fraction(share) < 0.5 ? 1 : -1;
    const double run = fraction(share * 2) * 2 * (half.x + half.y);
    const Point offset = run < 2 * half.x ? Point{run - half.x, -half.y} : Point{half.x, run - 2 * half.x - half.y};
    return b.centre() + offset * side;
}

void paintChase(Brush& b) {
    const Colour colour = b.colour("colour");
    const double thick = b.number("thick");
    // The twinkle at a comet's head takes this as its size too, and the largest bead, 2.1 times
    // thick, stays well inside it.
    const double inset = thick * 3.5;
    const int comets = std::max(1, b.count("count"));
    glowingStroke(b, box(inset, inset, b.w - 2 * inset, b.h - 2 * inset, b.flag("round") ? b.w : 2), colour.alpha(0.35),
                  thick * 0.6);
    constexpr int beads = 44;
    for (int comet = 0; comet < comets; ++comet) {
        const double head = (b.t + comet) / comets;
        for (int bead = beads; bead >= 0; --bead) {
            const double strength = 1 - static_cast<double>(bead) / (beads + 1);
            // A tail covers 0.55 of the gap between comets, so with 2 comets it is 0.275 of the
            // rim. Early in the loop the first tail has negative shares, which fraction in
            // alongRim has to wrap.
            const Point place = alongRim(b, head - bead * 0.55 / beads / comets, inset);
            b.circle(place, thick * (0.6 + 1.5 * strength), fill(colour.alpha(0.16 * strength)));
            b.circle(place, thick * (0.2 + 0.6 * strength), fill(hot(colour).alpha(strength)));
        }
        twinkle(b, alongRim(b, head, inset), inset, colour);
    }
}

void paintCircle(Brush& b) {
    const Colour colour = b.colour("colour");
    const auto lit = b.glow(1 + b.shorter() / 90, colour);
    const UnitBox unit(b);
    const Style line = stroke(hot(colour), 0.9);
    b.haze({}, 46, 46, colour.alpha(0.15));
    for (double radius : {45.0, 42.5, 29.0}) {
        b.circle({}, radius, line);
    }
    for (int trigram = 0; trigram < 8; ++trigram) {
        // The trigrams alternate between two patterns, so the ring matches itself again after two
        // places, or 90 degrees. The default spin of 2 turns it just that far in a loop; an odd
        // spin would end with the patterns swapped.
        const auto turned = b.turn({}, 45 * trigram + 45 * b.t * b.number("spin"));
        for (int yao = 0; yao < 3; ++yao) {
            // The bits of 5 give whole, broken, whole from the inside out, and those of 2 give the
            // opposite.
            const bool broken = ((trigram % 2 == 0 ? 5 : 2) >> yao & 1) == 0;
            b.draw(pathOf(fmt::runtime(broken ? "M-7 {0}h5M2 {0}h5" : "M-7 {0}h14"), 32.5 + yao * 3.2),
                   stroke(hot(colour), 1.4));
        }
    }
    const auto turned = b.turn({}, -180 * b.t * b.number("spin"));
    b.draw(star({}, 4, 29, 20.5) + star({}, 4, 29, 20.5, 45), stroke(hot(colour), 0.6));
    b.draw(oval({}, 16, 16) + "M0-16A8 8 0 0 1 0 0A8 8 0 0 0 0 16" + oval({0, -8}, 2, 2) + oval({0, 8}, 2, 2), line);
}

void paintSwirl(Brush& b) {
    const Colour colour = b.colour("colour");
    const int arms = std::max(1, b.count("count"));
    const UnitBox unit(b);
    b.haze({}, 48, 48, colour.alpha(0.55));
    const auto softened = b.blur(0.6);
    for (int arm = 0; arm < arms; ++arm) {
        std::vector<Point> spine;
        for (int step = 0; step <= 9; ++step) {
            // An arm winds back 234 degrees on its way out to 46.3, within the box's 50. Over a
            // loop it turns by 360 / arms, onto the next arm's place.
            spine.push_back(polar(4 + 4.7 * step, 360 * (arm + b.t) / arms - step * 26));
        }
        b.draw(taper(spine, {0.5, 4, 3.4, 0}), fill(colour.alpha(0.8)));
        b.draw(taper(spine, {0.4, 1.6, 1, 0}), fill(hot(colour)));
    }
}

void paintBolt(Brush& b) {
    // One draw sets the layer's own number and the time is added in thousandths, so the bolt
    // changes shape as t moves on, while the same draw and t give the same bolt.
    Dice flicker(static_cast<std::uint64_t>(b.dice.between(0, 1e6) + b.t * 1000));
    std::vector<Point> joints;
    for (int joint = 0; joint <= 9; ++joint) {
        joints.push_back({b.w * (0.5 + flicker.around(0.3) * swell((joint + 1) / 10.0)), b.h * (0.04 + joint * 0.1)});
    }
    const Point fork = joints[3];
    // Drawn before the main bolt, which then covers the start of this branch at the fourth joint.
    glowingStroke(b, polyline({fork, fork + Point{b.w * 0.15, b.h * 0.12}, fork + Point{b.w * 0.1, b.h * 0.3}}),
                  b.colour("colour"), b.number("thick") / 2);
    glowingStroke(b, polyline(joints), b.colour("colour"), b.number("thick"));
}

void paintShine(Brush& b) {
    const Colour colour = b.colour("colour");
    const auto clipped = b.clip(box(0, 0, b.w, b.h, b.number("radius")));
    // The gleam's middle goes from 0.15 of the width before the left edge to as far past the right
    // one. The clip is set before this move, so it stays on the box while the gleam passes.
    const auto placed = b.move({b.w * (b.progress() * 1.3 - 0.15), b.h / 2}, 1, 20);
    const double half = std::min(b.w / 5, b.h * 0.6);
    b.rect(-half, -b.h, 2 * half, 2 * b.h, fill(b.across({colour.alpha(0), colour, colour.alpha(0)})));
}

void paintWaves(Brush& b) {
    for (int crest = 0; crest < b.count("count"); ++crest) {
        const double life = fraction(b.t + static_cast<double>(crest) / b.count("count"));
        // A crest reaches at most 0.24 of the width to each side and its middle keeps 0.26 from
        // the edges, so it stays inside without a clip.
        const double half = b.w * b.dice.between(0.12, 0.24) * (0.6 + 0.4 * life);
        const Point mid{b.w * b.dice.between(0.26, 0.74), b.h * (b.dice.between(0.15, 0.65) + 0.2 * life)};
        const double lift = std::min(2.5, b.h / 14);
        b.draw(taper({mid + Point{-half, 0}, mid + Point{-half / 2, -lift}, mid, mid + Point{half / 2, lift},
                      mid + Point{half, 0}},
                     {0, lift * 0.6, 0}),
               fill(b.colour("colour").alpha(swell(life))));
    }
}

void paintWaterfall(Brush& b) {
    const Colour water = b.colour("colour");
    const UnitBox unit(b);
    b.draw("M-22-50H22Q30-10 32 40H-32Q-30-10-22-50Z",
           fill(b.down({water.alpha(0), water, water.lighter(0.2), hot(water)})));
    for (int streak = 0; streak < 26; ++streak) {
        const double life = fraction(b.t + b.dice.between(0, 1));
        // The spread grows from 21 to 29.4 over the fall, following the outline as it widens from
        // 22 to 32.
        b.haze({b.dice.around(21) * (1 + life * 0.4), -38 + 72 * life}, 3, 13, white.alpha(0.9 * swell(life)));
    }
    for (int foam = 0; foam < 10; ++foam) {
        const double life = fraction(b.t + foam / 10.0);
        b.haze({b.dice.around(30), 41 - 5 * life}, 10 + 10 * life, 4 + 5 * life, white.alpha(swell(life)));
    }
}

void paintMist(Brush& b) {
    const Colour colour = b.colour("colour");
    for (int puff = 0; puff < b.count("count"); ++puff) {
        const double across = b.dice.between(0.2, 0.8);
        // The sway of 0.02 and the wider haze's 0.18 together use up just the 0.2 of the width
        // left at each side. Adding across * 3 puts the puffs out of step.
        const Point place{b.w * (across + 0.02 * wave(b.t + across * 3)),
                          b.h * (0.55 + b.dice.around(0.2) * swell(across))};
        b.haze(place + Point{0, b.h * 0.05}, b.w * 0.18, b.h * 0.2, colour.darker(0.14));
        b.haze(place - Point{0, b.h * 0.04}, b.w * 0.17, b.h * 0.28, colour);
    }
}

/// Opaque below the falling diagonal and clear a little above it, so that two of them close over the screen.
void paintCloudBank(Brush& b) {
    const Colour colour = b.colour("colour");
    const UnitBox unit(b);
    // The solid triangle below the line y = x + 14 closes gaps between the clouds. The first rank
    // sits around x + 11, 3 above that line, which hides its hard edge.
    b.draw("M-50-36L36 50H-50Z", fill(colour.darker(0.05)));
    for (int rank = 0; rank < 7; ++rank) {
        for (double along = -48; along < 48; along += 4) {
            const Point place{along + b.dice.around(2), along + 11 + rank * 7 + b.dice.around(2)};
            const double radius = b.dice.between(4.5, 6.5);
            const Colour shade = colour.mix(Colour(0x7f97a6), 0.45);
            // Painted before the lobes, so it shows as a dim rim that sets a cloud apart from the
            // rank behind it.
            b.haze(place + Point{0, -0.6}, radius * 1.15, radius * 1.05, shade.alpha(0.8));
            for (const Point lobe : {Point{-0.55, 0.2}, Point{0.55, 0.25}, Point{0, -0.15}}) {
                b.circle(place + Point{lobe.x * radius, lobe.y * radius}, radius * 0.55, fill(colour));
            }
            b.haze(place + Point{0, radius * 0.6}, radius * 1.2, radius * 0.6, shade.alpha(0.45));
        }
    }
}

// A setting that a paint function asks for by name has its default in this string, so the two must
// be changed together.
const Painter glow{"glow", "colour=amber core=0",
                   "A soft light (or, in black, a shadow); core is a hot centre's share.", paintGlow};
const Painter rays{"rays", "colour=amber count=16", "Turning rays.", paintRays};
const Painter sparkles{"sparkles", "colour=amber count=8 radius=9 rise=0", "Twinkling glints, which may rise.",
                       paintSparkles};
const Painter flare{"flare", "colour=amber", "One bright glint with long spikes.", paintFlare};
const Painter ring{"ring", "colour=amber thick=2", "A glowing ring.", paintRing};
const Painter ripples{"ripples", "colour=amber count=2 thick=2", "Rings that spread and fade.", paintRipples};
const Painter burst{"burst", "colour=orange count=16", "An impact; plays once.", paintBurst};
const Painter slash{"slash", "colour=cyan bend=18 thick=6", "A blade's trail from left to right; plays once.",
                    paintSlash};
const Painter flame{"flame", "colour=#f0440e core=#ffe878 count=5", "A fire.", paintFlame};
const Painter smoke{"smoke", "colour=#4a4744 count=12 drift=10", "A rising plume.", paintSmoke};
const Painter beam{"beam", "colour=amber", "A column of light with rising streaks.", paintBeam};
const Painter chase{"chase", "colour=amber round=0 count=2 thick=2.5", "Lights that run round a frame.", paintChase};
const Painter circle{"circle", "colour=cyan spin=2", "A turning magic circle of trigrams.", paintCircle};
const Painter swirl{"swirl", "colour=violet count=4", "A vortex.", paintSwirl};
const Painter bolt{"bolt", "colour=cyan thick=2.5", "Flickering lightning.", paintBolt};
const Painter shine{"shine", "colour=white/0.7 radius=0", "A gleam that sweeps across.", paintShine};
const Painter waves{"waves", "colour=white/0.8 count=5", "Wavelets.", paintWaves};
const Painter waterfall{"waterfall", "colour=#8fd0dc", "Falling water and its foam.", paintWaterfall};
const Painter mist{"mist", "colour=white/0.8 count=18", "A soft cloud.", paintMist};
const Painter cloudBank{"cloudbank", "colour=#f6f3ea", "Clouds that fill the lower left half.", paintCloudBank};

}  // namespace
}  // namespace art
