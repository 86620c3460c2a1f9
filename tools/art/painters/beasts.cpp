/*
 * Builds animals from limbs, balls and flat decals placed in space and lets a Puppet turn them to
 * the wanted heading. The species table gives a kind its two colours and a function that adds its
 * parts; rigOf joins these with the motion of the current moment into a Rig, which is passed down
 * through the add functions. Most four-legged kinds share one builder fed with measurements, while
 * the others have their own. The beast painter sets the scale, adds the parts and then draws the
 * puppet, whereas addBeast only adds them to a puppet that its caller owns.
 */
#include "beasts.h"

#include <algorithm>
#include <cmath>
#include <map>

/// Each beast stands on the origin and fits in 220 by 180.
namespace art {
namespace {

const Colour horn(0xe9d7a8);

/// What every kind of beast is built with.
struct Rig {
    // The Rig only refers to the brush and the puppet and may itself be gone before the puppet is
    // drawn. Decal callbacks must therefore copy what they need from it; a capture such as &b =
    // rig.b is fine, as it binds to the Brush and not to the Rig.
    Brush& b;
    Puppet& puppet;
    Colour coat;
    Colour accent;
    double sway = 0;   ///< Between -1 and 1 over the animation.
    double lunge = 0;  ///< Rises to 1 in the middle of an attack.
    bool running = false;

    // Places the eyes at apart to either side of centre, so they stand twice that distance from
    // each other. Pupil and highlight are shifted on the page and not in space, so they keep their
    // place within the eye whatever the heading.
    void eyes(Spot centre, double apart, double radius, Colour iris = Colour(0xf0b428)) const {
        for (double side : {-1, 1}) {
            puppet.decal(centre + Spot{0, 0, side * apart}, apart * 0.35, [&brush = b, radius, iris](Point place) {
                brush.ellipse(place, radius * 1.15, radius, inked(iris, radius * 0.42));
                brush.ellipse(place + Point{radius * 0.15, 0}, radius * 0.5, radius * 0.8, fill(ink));
                brush.circle(place - Point{radius * 0.3, radius * 0.35}, radius * 0.3, fill(white));
            });
        }
    }

    void antlers(Spot brow, double size) const {
        for (double side : {-1, 1}) {
            // Size scales the offsets and not the brow itself. The roots stay 5 to either side at
            // any size.
            const Spot fork = brow + Spot{-10, 16, side * 11} * size;
            puppet.limb({brow + Spot{0, 0, side * 5}, fork, brow + Spot{-24, 30, side * 17} * size}, {3, 2.4, 1}, horn);
            puppet.limb({fork, fork + Spot{5, 14, side * 3} * size}, {2.2, 1}, horn);
        }
    }
};

// Measurements for addQuadruped, filled in by position, so the order of the fields matters.
// Several of them also pick a style: legs over 44 mean slender legs and dark feet, ears over 8 are
// pointed, and a tail of 0 is left out.
struct Build {
    double legs;
    double girth;
    double neck;
    double head;
    double snout;
    double ears;
    double tail;  ///< Its thickness.
    // Words looked up with a plain substring search, so a new mark must not be contained in
    // another one. The view does not own its text and has to point at something lasting, such as a
    // literal.
    std::string_view marks;
};

void addLegs(const Rig& rig, const Build& build, double back) {
    // Horse, deer and qilin pass the limit of 44. A horse with a girth of 20 gets a thickness of
    // 4, while an ox with 28 gets 8.4.
    const double thick = build.girth * (build.legs > 44 ? 0.2 : 0.3);
    const Colour foot = build.legs > 44 ? Colour(0x3a2c26) : rig.coat.mix(cream, 0.6);
    for (double end : {-1, 1}) {
        for (double side : {-1, 1}) {
            // Diagonal pairs move together as in a trot: right fore and left hind share one phase,
            // and the other two run 0.5 behind.
            const double phase = rig.b.t + (end * side > 0 ? 0 : 0.5);
            // At a run the paw swings 20 either way; otherwise the two sides stand 5 apart from
            // the hip in opposite directions, so the legs do not hide each other. In an attack the
            // forelegs also reach ahead by up to 30.
            const double reach = (rig.running ? 20 * wave(phase) : side * 5) + (end > 0 ? 30 * rig.lunge : 0);
            const double lift =
                (rig.running ? 12 * std::max(0.0, wave(phase + 0.25)) : 0) + (end > 0 ? 30 * rig.lunge : 0);
            const Spot hip{end * 29, back - 3, side * build.girth * 0.55};
            const Spot paw{hip.ahead + reach, thick + lift, hip.right};
            const Spot knee = (hip + paw) * 0.5 + Spot{end > 0 ? lift * 0.7 : -8, 0, 0};
            rig.puppet.limb({hip, knee, paw}, {build.girth * (end > 0 ? 0.5 : 0.62), thick * 1.15, thick}, rig.coat);
            rig.puppet.ball(paw + Spot{2, -1, 0.5}, thick * 1.15, foot);
        }
    }
}

void addHead(const Rig& rig, const Build& build, Spot head) {
    const double r = build.head;
    const auto has = [&](std::string_view mark) { return build.marks.find(mark) != std::string_view::npos; };
    // Long-legged kinds carry the nose 7 lower. For the horse, with a head of 12 and a snout of
    // 17, it lies 24.2 ahead of the head and 10.6 below it.
    const Spot nose = head + Spot{r * 0.6 + build.snout, -r * 0.3 - (build.legs > 44 ? 7 : 0), 0};
    rig.puppet.ball(head, r, rig.coat);
    rig.puppet.limb({head + Spot{r * 0.5, -r * 0.3, 0}, nose}, {r * 0.55, r * (has("sharp") ? 0.2 : 0.42)},
                    rig.coat.mix(cream, has("mane") ? 0.15 : 0.6));
    rig.puppet.decal(nose + Spot{r * 0.25, r * 0.12, 0}, 1,
                     [&b = rig.b, r](Point place) { b.ellipse(place, r * 0.17, r * 0.13, fill(ink)); });
    // The open mouth only appears around the peak of an attack, as lunge stays at 0 in the other
    // acts.
    if (rig.lunge > 0.3) {
        rig.puppet.limb({head + Spot{r * 0.4, -r * 0.7, 0}, nose + Spot{-2, -r * 0.8, 0}}, {r * 0.4, r * 0.25},
                        Colour(0x9a2a2a));
    }
    rig.eyes(head + Spot{r * 0.62, r * 0.2, 0}, r * 0.56, r * 0.17);
    for (double side : {-1, 1}) {
        const Spot root = head + Spot{-r * 0.2, r * 0.7, side * r * 0.6};
        rig.puppet.limb({root, root + Spot{-2, build.ears, side * build.ears * 0.35}},
                        {r * 0.36, build.ears > 8 ? 0.8 : r * 0.3}, rig.coat.mix(rig.accent, 0.25));
        if (has("horns")) {
            rig.puppet.limb({root, root + Spot{2, 5, side * 16}, root + Spot{8, 22, side * 18}}, {4.5, 3.5, 0.6}, horn);
        }
    }
    if (has("antlers")) {
        rig.antlers(head + Spot{0, r * 0.8, 0}, 1);
    }
    // The mark is tested in the loop condition, so without it nothing is added. Twelve steps of 30
    // degrees close the ring, which sits a little behind the middle of the head and leaves the
    // face free.
    for (int curl = 0; curl < 12 && has("ruff"); ++curl) {
        const Point rim = polar(r * 1.05, curl * 30);
        rig.puppet.ball(head + Spot{-r * 0.55, rim.y, rim.x}, r * 0.42, rig.accent);
    }
    if (has("stripes")) {
        rig.puppet.decal(head + Spot{r * 0.55, r * 0.62, 0}, 8, [&b = rig.b, r, colour = rig.accent](Point place) {
            b.text("王", place, r * 0.62, fill(colour));
        });
    }
}

void addMarkings(const Rig& rig, const Build& build, double back) {
    const auto has = [&](std::string_view mark) { return build.marks.find(mark) != std::string_view::npos; };
    const double girth = build.girth;
    // Six decals from 36 behind the middle to 19 ahead of it, 11 apart. They are added for kinds
    // without marks too, and their callback then draws nothing. Stripes win if a build has both
    // marks.
    for (int row = 0; row < 6; ++row) {
        rig.puppet.decal(
            {-36.0 + row * 11, back, 0}, girth * 0.5 + 16 - row * 3,
            [&b = rig.b, girth, colour = rig.accent, row, stripes = has("stripes"), spots = has("spots")](Point place) {
                if (stripes) {
                    b.draw(taper({place + Point{2, -girth * 0.92}, place + Point{-2, -girth * 0.3},
                                  place + Point{0, girth * 0.35}},
                                 {2.6, 2, 0}),
                           fill(colour));
                } else if (spots) {
                    b.circle(place + Point{0, girth * (row % 2 == 0 ? -0.55 : -0.15)}, 2.4, fill(cream));
                }
            });
    }
}

// Everything is placed relative to the seat, so the rider follows the back as it rises and falls.
// The feet hang 30 below the seat and the banner pole ends 92 above it; plume and banner swing
// with sway.
void addRider(const Rig& rig, Spot seat) {
    const Colour coat = rig.b.colour("rider");
    for (double side : {-1, 1}) {
        rig.puppet.limb({seat + Spot{0, 2, side * 10}, seat + Spot{12, -10, side * 21}, seat + Spot{8, -30, side * 21}},
                        {8, 6, 5}, Colour(0x3a3238));
        rig.puppet.limb({seat + Spot{2, 30, side * 13}, seat + Spot{20, 14, side * 9}}, {6, 4.5}, coat);
    }
    rig.puppet.limb({seat + Spot{0, 6, 0}, seat + Spot{3, 28, 0}}, {12, 13}, coat);
    rig.puppet.ball(seat + Spot{7, 48, 0}, 10.5, Colour(0xf0c8a0));
    rig.puppet.ball(seat + Spot{2, 54, 0}, 11, Colour(0x9aa4ac));
    rig.puppet.limb({seat + Spot{2, 66, 0}, seat + Spot{-10, 68 + 2 * rig.sway, 0}}, {4, 2}, vermilion);
    rig.puppet.limb({seat + Spot{-12, 4, -6}, seat + Spot{-16, 92, -6}}, {1.2}, timber);
    rig.puppet.facet({seat + Spot{-16, 92, -6}, seat + Spot{-52, 80 + 5 * rig.sway, -16}, seat + Spot{-15, 64, -6}},
                     coat);
}

void addQuadruped(const Rig& rig, const Build& build) {
    // At a run the back bobs twice per cycle, once for each diagonal pair of legs; otherwise it
    // only moves by 1 with sway. Legs, trunk, markings, tail and rider are all derived from this
    // height, so they stay joined.
    const double back = build.legs + build.girth * 0.5 + (rig.running ? 2 * wave(rig.b.t * 2) : rig.sway);
    // An attack lifts the chest by 16 while the rump stays down, so the beast rears. The head
    // hangs on the chest: for a resting horse with sway at 0 they come to 26 ahead at a height of
    // 64, and 54.6 ahead at 100.
    const Spot chest{26, back + 2 + 16 * rig.lunge, 0};
    const Spot head = chest + Spot{16 + build.neck * 0.35 + 10 * rig.lunge, build.neck + 2 * rig.sway, 0};
    addLegs(rig, build, back);
    rig.puppet.limb({{-28, back, 0}, {0, back - 1 + 6 * rig.lunge, 0}, chest},
                    {build.girth * 0.95, build.girth * 0.9, build.girth}, rig.coat);
    rig.puppet.limb({chest, head + Spot{-4, -4, 0}}, {build.girth * 0.8, build.head * 0.7}, rig.coat);
    addHead(rig, build, head);
    addMarkings(rig, build, back);
    const bool maned = build.marks.find("mane") != std::string_view::npos;
    const Spot rump{-28 - build.girth * 0.8, back + 6, 0};
    if (maned) {
        rig.puppet.limb({head + Spot{-6, build.head * 0.8, 0}, (head + chest) * 0.5 + Spot{-15, 10, 0},
                         chest + Spot{-16, build.girth * 0.8, 0}},
                        {5, 8, 3}, rig.accent);
    }
    // A negative rise lets the tail hang, as for maned kinds and thin tails; others carry it
    // upright.
    const double rise = maned ? -0.7 : build.tail < 3 ? -0.5 : 1;
    for (double fan :
         build.marks.find("tails") == std::string_view::npos ? std::vector{0.0} : std::vector{-1.0, 0.0, 1.0}) {
        // The fan value spreads three tails, or is 0 for a single one. Their tips lie at different
        // lengths and heights, from 48 behind the rump and 32 up to 4 behind and 56 up when sway
        // is 0.
        const Spot bend = rump + Spot{-20 + fan * 7, 12 * rise + fan * 9, rig.sway * 5};
        const Spot tip = rump + Spot{-26 + fan * 22 + 5 * rig.sway, 44 * rise + fan * 12, rig.sway * 10};
        if (build.tail > 0) {
            rig.puppet.limb({rump, bend, tip}, {3, build.tail, build.tail, 1.5},
                            maned ? rig.accent : rig.coat.mix(rig.accent, 0.15 * (1 + fan)));
        }
    }
    // Riders are seated here and nowhere else, so kinds with their own builder show none.
    if (rig.b.colour("rider").visible()) {
        addRider(rig, {-2, back + build.girth * 0.8, 0});
    }
}

void addBird(const Rig& rig, bool plumed) {
    // The body rises with sway while the wrists below fall by 24 times sway, so the bird is lifted
    // as its wings beat down. In an attack the body climbs by 10, but the head ends up 14 lower
    // and 18 further ahead.
    const double hover = 62 + 5 * rig.sway + 10 * rig.lunge;
    const Spot head{30 + 18 * rig.lunge, hover + (plumed ? 46 : 34) - 24 * rig.lunge, 0};
    for (double side : {-1, 1}) {
        const Spot shoulder{8, hover + 12, side * 12};
        const Spot wrist = shoulder + Spot{-2, 32 - 24 * rig.sway, side * 40};
        for (int feather = 0; feather < 8; ++feather) {
            // The roots move along the arm in fifths up to feather 5. From there the min holds
            // them at the wrist, so the last three spread from one point and form the wing's tip.
            const Spot root = shoulder + (wrist + shoulder * -1) * std::min(1.0, feather / 5.0);
            const Point fan = polar(30 + feather * 3.4, 8 + feather * 11);
            const Spot tip = root + Spot{-fan.x, fan.y * (0.5 - 0.5 * rig.sway) - 12, side * fan.y * 0.8};
            rig.puppet.limb({root, (root + tip) * 0.5, tip}, {5, 7, 1.5},
                            rig.coat.mix(rig.accent, plumed ? feather / 9.0 : feather % 2 * 0.15).darker(0.1));
        }
        rig.puppet.limb({shoulder, wrist}, {10, 6}, rig.coat);
        rig.puppet.limb({{-4, hover - 12, side * 8}, {2, hover - 34, side * 9}, {10, hover - 38, side * 9}},
                        {6, 2, 2.5}, Colour(0xe8b030));
    }
    for (int plume = -2; plume <= 2; ++plume) {
        const Spot root{-18, hover - 8, 0};
        // The plumed tail is nearly twice as long and fans out in height, 13 per plume. The plain
        // one keeps its tips level and spreads only sideways.
        const Spot tip =
            root + Spot{plumed ? -78.0 : -40.0, (plumed ? -14 + plume * 13 : -20) + 6 * rig.sway, plume * 8.0};
        rig.puppet.limb({root, (root + tip) * 0.5 + Spot{0, plumed ? -16.0 : 0.0, 0}, tip},
                        {3, plumed ? 3.0 : 6.0, 6, 2}, plume % 2 == 0 ? rig.accent : rig.coat);
    }
    rig.puppet.limb({{-14, hover - 6, 0}, {12, hover + 8, 0}}, {13, 19}, rig.coat);
    rig.puppet.limb({{16, hover + 14, 0}, head}, {13, plumed ? 6.0 : 10.0}, plumed ? rig.coat : rig.accent);
    rig.puppet.ball(head + Spot{1, 0, 0}, 12, plumed ? rig.coat : rig.accent);
    rig.puppet.limb({head + Spot{9, 0, 0}, head + Spot{19, -1, 0}, head + Spot{24, -7, 0}}, {5, 3.5, 0.6},
                    Colour(0xf0b830));
    rig.eyes(head + Spot{6, 3, 0}, 8, 2.6);
    for (int crest = 0; crest < 3 && plumed; ++crest) {
        rig.puppet.limb({head + Spot{0, 10, 0}, head + Spot{-4.0 - crest * 9, 30.0 - crest * 5, 0}}, {1, 3.2},
                        rig.accent);
    }
}

void addSerpent(const Rig& rig, bool dragon) {
    const Spot head{46 + 30 * rig.lunge + 4 * rig.sway, (dragon ? 122 : 106) - 36 * rig.lunge, 0};
    const double ripple = 7 * rig.sway;
    // The spine runs from the tail to the head, and its last point is the moving head itself, so
    // an attack stretches just the final stretch of the body. The dragon's legs further down pick
    // their hips from this list by index, so adding or removing a point before them moves the
    // legs.
    const std::vector<Spot> spine =
        dragon ? std::vector<Spot>{{-104, 92 - ripple, 0},
                                   {-84, 48, 0},
                                   {-56, 50 + ripple, 0},
                                   {-38, 86 + ripple, 0},
                                   {-12, 70, 0},
                                   {-2, 32 - ripple, 0},
                                   {30, 26, 0},
                                   {38, 60, 0},
                                   {20, 100, 0},
                                   head}
               : std::vector<Spot>{{-84, 26 + ripple, 0}, {-56, 10, -20}, {0, 12, -40}, {42, 12, 0}, {0, 13, 40},
                                   {-36, 20, 6},          {-4, 34, -14},  {22, 52, 0},  {16, 90, 0}, head};
    for (std::size_t joint = 1; joint + 1 < spine.size() && dragon; ++joint) {
        rig.puppet.limb({spine[joint] + Spot{0, 0, -30} + Spot{-14, 0, 0}, spine[joint] + Spot{-26, 14, -30}}, {6, 0.6},
                        rig.accent);
    }
    // Seven thicknesses serve ten points: the two lists of a limb need not match in length.
    rig.puppet.limb(spine, {2, 9, 13, 14, 14, 13, 10}, rig.coat);
    for (std::size_t joint = 1; joint + 1 < spine.size(); ++joint) {
        rig.puppet.decal(spine[joint], 70, [&b = rig.b, colour = rig.accent](Point place) {
            b.draw(pathOf("M{}q4 6 8 0q4 6 8 0m-12 6q4 6 8 0", place - Point{8, 6}), stroke(colour, 1.6));
        });
    }
    const Spot face = head + Spot{0, 0, 0.1};
    rig.puppet.limb({face, face + Spot{dragon ? 30.0 : 17.0, -3, 0}}, {16, 9}, rig.coat);
    rig.puppet.limb({face + Spot{4, -9, 0}, face + Spot{dragon ? 26.0 : 15.0, -14 - 12 * rig.lunge, 0}}, {8, 4},
                    rig.coat.mix(cream, 0.6));
    rig.eyes(face + Spot{8, 6, 0}, 11, 3.6);
    // What follows belongs to the dragon alone: antlers, whiskers, fins and legs.
    if (!dragon) {
        rig.puppet.limb({face + Spot{24, -8, 0}, face + Spot{38 + 5 * rig.sway, -12, 0}}, {1.4, 0.6}, vermilion);
        return;
    }
    rig.antlers(face + Spot{-2, 12, 0}, 1.05);
    for (double side : {-1, 1}) {
        rig.puppet.limb(
            {face + Spot{32, 0, side * 6}, face + Spot{44, -8, side * 20}, face + Spot{36, -30 + ripple, side * 26}},
            {1.4, 0.5}, rig.accent);
        rig.puppet.limb({face + Spot{-6, -4, side * 12}, face + Spot{-28, -2, side * 20}}, {7, 0.6}, rig.accent);
        for (Spot hip : {spine[2], spine[7]}) {
            // At the hind hip the ripple in the spine cancels the one subtracted here, so that
            // claw stays at a height of 32 while the body moves above it.
            const Spot claw = hip + Spot{24, -18 - ripple, side * 18};
            rig.puppet.limb({hip + Spot{0, 0, side * 9}, hip + Spot{8, -20, side * 16}, claw}, {7, 4.5, 4}, rig.coat);
            rig.puppet.limb({claw, claw + Spot{9, -4, 0}}, {3.5, 0.5}, horn);
        }
    }
}

void addWorm(const Rig& rig) {
    // Declared outside the loop because the last segment is the head, and the eyes are placed on
    // it afterwards.
    Spot segment;
    for (int index = 0; index < 9; ++index) {
        // The growing delay sends the hump from tail to head. The squared term leaves segments 0
        // to 4 low and lifts the rest by 4, 16, 36 and 64, which raises the front end.
        segment = {-66.0 + index * 15, 20 + 5 * wave(rig.b.t - index * 0.14) + std::pow(std::max(0, index - 4), 2) * 4,
                   0};
        rig.puppet.ball(segment, index == 8 ? 25 : 13 + index * 1.1, rig.coat.mix(rig.accent, index % 2 * 0.3));
        rig.puppet.limb({segment + Spot{-2, 14, 0}, segment + Spot{-8, 28 + index * 1.4, 0}}, {5, 0.6}, rig.accent);
        rig.puppet.ball(segment + Spot{2, -13, 13}, 4, rig.accent);
    }
    rig.eyes(segment + Spot{17, 2, 0}, 13, 5, Colour(0x3070c0));
}

void addTurtle(const Rig& rig) {
    const Spot head{66 + 5 * rig.sway + 16 * rig.lunge, 52 + 3 * rig.sway, 0};
    for (Spot hip : {Spot{32, 22, 32}, Spot{32, 22, -32}, Spot{-32, 22, 32}, Spot{-32, 22, -32}}) {
        rig.puppet.limb({hip, hip + Spot{6, -14, hip.right * 0.25}}, {13, 11}, rig.accent);
    }
    rig.puppet.limb({{-50, 26, 0}, {-74, 30, 0}, {-82, 56, 8 * rig.sway}}, {8, 5, 1}, rig.accent);
    rig.puppet.limb({{42, 28, 0}, head}, {13, 12}, rig.accent);
    rig.puppet.limb({head, head + Spot{13, -3, 0}}, {17, 11}, rig.accent);
    rig.eyes(head + Spot{10, 6, 0}, 11, 3.8);
    // The shell is a flat drawing and keeps its shape at any heading; just the limbs, tail and
    // head turn in space. Its paths are written around 0, 0 and rely on the move above them in the
    // callback.
    rig.puppet.decal({0, 30, 0}, 22, [&b = rig.b, coat = rig.coat](Point place) {
        const auto placed = b.move(place);
        b.draw("M-58 4C-56-62 50-62 54 8Q0 34-58 4Z",
               inked(b.radial({coat.lighter(0.5), coat, coat.darker(0.4)}, {0.4, 0.2}, 0.8), 2));
        b.draw(
            "M-16-32L10-33L22-14L8 3L-18 2L-29-15ZM-16-32L-21-40M10-33L16-40M22-14L46-17M8 3L14 18M-18 2L-25 "
            "16M-29-15L-51-18",
            stroke(gold, 1.8));
        // The rim is stroked twice along the same path, so the wider ink leaves a line of 1.5 on
        // both sides of the coloured band.
        b.draw("M-58 4Q0 34 54 8", stroke(ink, 9));
        b.draw("M-58 4Q0 34 54 8", stroke(coat.mix(gold, 0.5), 6));
    });
}

void addToad(const Rig& rig) {
    const Spot head{26, 62 + 2 * rig.sway + 14 * rig.lunge, 0};
    rig.puppet.limb({{-22, 34, 0}, {10, 46, 0}}, {33, 36}, rig.coat);
    // The throat swells and shrinks with sway, between 20 and 28.
    rig.puppet.ball({34, 40, 0}, 24 + 4 * rig.sway, rig.accent);
    // This limb lies across the body, which makes the head wide instead of round. The eyes further
    // down sit on the two balls added at its upper corners, so head, balls and eyes have to be
    // moved together.
    rig.puppet.limb({head + Spot{12, 0, -14}, head + Spot{12, 0, 14}}, {23}, rig.coat);
    for (double side : {-1, 1}) {
        rig.puppet.limb({{-34, 22, side * 28}, {-8, 32, side * 46}, {-26, 8, side * 46}, {-2, 4, side * 52}},
                        {17, 12, 7, 5}, rig.coat);
        rig.puppet.limb({{22, 40, side * 30}, {28, 18, side * 38}, {42, 4, side * 32}}, {10, 7, 6}, rig.coat);
        rig.puppet.ball(head + Spot{14, 21, side * 17}, 11, rig.coat);
    }
    rig.eyes(head + Spot{20, 23, 0}, 18, 6.5);
    rig.puppet.decal(head + Spot{26, 0, 0}, 30, [&b = rig.b](Point place) {
        b.draw(pathOf("M{}q24 16 46-4", place - Point{32, 2}), stroke(ink, 2));
    });
    for (int wart = 0; wart < 7; ++wart) {
        rig.puppet.decal({-36.0 + wart * 7, 50.0 + wart % 3 * 8, 6}, 24,
                         [&b = rig.b, colour = rig.accent](Point place) { b.circle(place, 3, fill(colour)); });
    }
}

void addApe(const Rig& rig) {
    const Spot head{16 + 12 * rig.lunge, 116 + 2 * rig.sway, 0};
    const Colour skin = rig.accent;
    rig.puppet.limb({{-8, 48, 0}, {4, 82, 0}}, {24, 31}, rig.coat);
    rig.puppet.limb({{16, 56, 0}, {20, 78, 0}}, {13, 17}, rig.coat.mix(skin, 0.4));
    for (double side : {-1, 1}) {
        // The right fist rests at a height of 14 and swings up to 124 in an attack. The left one
        // stays raised around 96 and moves with sway.
        const Spot fist{34 + 24 * rig.lunge, side > 0 ? 14 + 110 * rig.lunge : 96 + 14 * rig.sway, side * 40};
        rig.puppet.limb({{-8, 40, side * 16}, {10, 26, side * 25}, {-4, 7, side * 22}, {10, 5, side * 24}},
                        {15, 11, 8, 7}, rig.coat);
        rig.puppet.limb({{6, 92, side * 28}, {8, 60, side * 48}, fist}, {15, 12, 11}, rig.coat);
        rig.puppet.ball(fist + Spot{4, 0, 0}, 11, skin);
        rig.puppet.ball(head + Spot{0, 2, side * 23}, 6.5, skin);
    }
    rig.puppet.ball(head, 23, rig.coat);
    rig.puppet.limb({head + Spot{12, 4, -6}, head + Spot{12, 4, 6}}, {11}, skin);
    rig.puppet.ball(head + Spot{18, -6, 0}, 11, skin);
    rig.puppet.decal(head + Spot{24, -7, 0}, 9, [&b = rig.b](Point place) {
        b.draw(pathOf("M{}q7 4 13-1m-8-6h1m3 0h1", place - Point{8, 0}), stroke(ink, 1.5));
    });
    rig.eyes(head + Spot{19, 8, 0}, 8, 3.4);
}

/// A ball with a spiral cut into it, as the mane of a carved lion is.
void addCurl(const Rig& rig, Spot centre, double radius, Colour colour) {
    rig.puppet.ball(centre, radius, colour);
    rig.puppet.decal(centre, radius * 0.1, [&b = rig.b, radius, colour](Point place) {
        std::vector<Point> turns;
        // Thirteen points, 45 degrees apart, make one and a half turns while the distance shrinks
        // from 0.72 to 0.12 of the radius, so the line stays inside the ball.
        for (int step = 0; step <= 12; ++step) {
            turns.push_back(place + polar(radius * (0.72 - step * 0.05), step * 45.0 - 90));
        }
        b.draw(curve(turns), stroke(colour.darker(0.55), std::max(1.0, radius * 0.2)));
    });
}

/// The embroidered ball under the guardian's near paw.
void addGuardianBall(const Rig& rig, Spot centre, double radius) {
    const Colour shell = rig.coat.mix(rig.accent, 0.25);
    rig.puppet.ball(centre, radius, shell);
    rig.puppet.decal(centre, radius * 0.2, [&b = rig.b, radius, band = rig.accent.darker(0.2)](Point place) {
        const auto placed = b.move(place);
        b.draw(pathOf("M{}Q0 {} {}M{}Q{} 0 {}", Point{-radius * 0.9, -radius * 0.3}, radius * 0.5,
                      Point{radius * 0.9, -radius * 0.3}, Point{-radius * 0.2, -radius * 0.95}, radius * 0.55,
                      Point{-radius * 0.1, radius * 0.95}),
               stroke(band, radius * 0.16));
        b.draw(star({radius * 0.08, radius * 0.1}, 6, radius * 0.34, radius * 0.16), inked(band.mix(gold, 0.5), 1));
    });
}

/// The guardian's broad face in its mane: heavy brows, bulging eyes and a grin with fangs.
void addGuardianHead(const Rig& rig, Spot head) {
    const Colour coat = rig.coat;
    const Colour curls = rig.accent;
    // The rings hold 14, 12 and 10 curls. Each ring sits 11 further back and 6 lower than the one
    // before and is turned by 14 degrees, so the curls do not line up in rows.
    for (int ring = 0; ring < 3; ++ring) {
        const int count = 14 - ring * 2;
        for (int curl = 0; curl < count; ++curl) {
            const Point rim = polar(34 + ring * 3, curl * 360.0 / count + ring * 14);
            addCurl(rig, head + Spot{-6.0 - ring * 11, rim.y - ring * 6, rim.x * (1 - ring * 0.1)}, 11 - ring, curls);
        }
    }
    rig.puppet.ball(head, 30, coat);
    for (double side : {-1, 1}) {
        rig.puppet.ball(head + Spot{-4, 20, side * 27}, 8, coat.darker(0.1));
        addCurl(rig, head + Spot{22, 17, side * 13}, 8, curls);
    }
    rig.puppet.limb({head + Spot{24, -11, -15}, head + Spot{24, -11, 15}}, {14}, coat.mix(cream, 0.15));
    rig.eyes(head + Spot{25, 6, 0}, 13, 7);
    for (double side : {-1, 1}) {
        const Spot eye = head + Spot{25, 6, side * 13};
        std::vector<Point> brow;
        for (Spot along : {Spot{0, 15, side * 9}, Spot{1, 12, 0}, Spot{2, 10, -side * 8}}) {
            // The brow is projected now and kept as offsets from the eye, so its slant follows the
            // heading even though it is drawn flat. The inner end lies 5 lower than the outer one,
            // which gives the scowl.
            brow.push_back(rig.puppet.project(eye + along) - rig.puppet.project(eye));
        }
        rig.puppet.decal(eye, 12, [&b = rig.b, brow, curls](Point place) {
            b.draw(taper({place + brow[0], place + brow[1], place + brow[2]}, {1.2, 3, 2.2}), fill(curls));
        });
    }
    rig.puppet.decal(head + Spot{38, -6, 0}, 24, [&b = rig.b, open = rig.lunge](Point place) {
        const auto placed = b.move(place);
        b.draw("M-11-2Q0-9 11-2Q12 6 0 7Q-12 6-11-2Z", inked(Colour(0x3a2420), 1.3));
        // The lower lip hangs on a control point, and the curve moves half as far as that point:
        // the 8 added at full lunge opens the mouth by 4.
        b.draw(pathOf("M-17 11Q0 {} 17 11Q0 17-17 11Z", 30 + 8 * open), inked(Colour(0x8a2420), 1.5));
        b.draw("M-12 12l3 6l3-5.5M6 12.5l3 5.5l3-6", inked(cream, 0.9));
        b.draw("M-6 16q6 4 12 0", stroke(Colour(0xd06050), 2.4));
    });
}

/// A guardian lion sitting up at a gate, one forepaw on its ball; the mane is all curls.
void addGuardianLion(const Rig& rig) {
    const Colour coat = rig.coat;
    const Colour curls = rig.accent;
    const Spot head{28 + 10 * rig.lunge, 116 + 1.5 * rig.sway, 0};
    rig.puppet.limb({{-34, 32, 0}, {-50, 58, 0}, {-48, 84, 0}}, {6, 8, 9}, coat);
    for (Spot tuft : {Spot{-50, 96, 0}, Spot{-60, 84, -4}, Spot{-40, 92, 4}, Spot{-52, 108, 2}}) {
        addCurl(rig, tuft, 9, curls);
    }
    for (double side : {-1, 1}) {
        rig.puppet.ball({-16, 32, side * 24}, 27, coat);
        rig.puppet.limb({{-8, 10, side * 32}, {18, 9, side * 34}}, {11, 10}, coat);
        addCurl(rig, {-28, 46, side * 44}, 7, curls);
    }
    rig.puppet.limb({{-16, 34, 0}, {4, 62, 0}, {18, 86, 0}}, {30, 28, 26}, coat);
    // The height equals the radius given below, so the ball rests on the ground. The right paw is
    // placed from this point and follows it, but the elbow is fixed and needs adjusting if the
    // ball moves far.
    const Spot ball{42, 22, 38};
    addGuardianBall(rig, ball, 22);
    for (double side : {-1, 1}) {
        const Spot shoulder{22, 82, side * 18};
        const bool onBall = side > 0;
        const Spot paw = onBall ? ball + Spot{2, 22, -2} : Spot{30, 12, side * 20};
        const Spot elbow = onBall ? Spot{34, 58, side * 30} : Spot{28, 48, side * 20};
        rig.puppet.limb({shoulder, elbow, paw}, {18, 15, 13.5}, coat);
        rig.puppet.ball(paw + Spot{4, 0, 0}, 13.5, coat);
        rig.puppet.decal(paw + Spot{14, -5, 0}, 16, [&b = rig.b, edge = coat.darker(0.55)](Point place) {
            b.draw(pathOf("M{}v7m6-8v8m6-7v7", place - Point{6, 3}), stroke(edge, 1.5));
        });
    }
    rig.puppet.limb({{22, 96, -26}, {36, 90, 0}, {22, 96, 26}}, {4.5, 5, 4.5}, curls.mix(vermilion, 0.5));
    rig.puppet.ball({40, 82, 0}, 7.5, gold);
    addGuardianHead(rig, head);
}

struct Species {
    const char* coat;
    const char* accent;
    std::function<void(const Rig&)> add;
};

// Copies the build into the returned function, since the argument is gone once the table has been
// filled.
std::function<void(const Rig&)> quadruped(Build build) {
    return [build](const Rig& rig) { addQuadruped(rig, build); };
}

const std::map<std::string, Species, std::less<>> species{
    {"horse", {"#9a5c30", "#2e2018", quadruped({52, 20, 36, 12, 17, 9, 7, "mane"})}},
    {"ox", {"#6a5a50", "#2e2018", quadruped({36, 28, 8, 18, 10, 5, 2.5, "horns"})}},
    {"deer", {"#e0a83c", "cream", quadruped({52, 17, 38, 14, 9, 12, 0, "antlers spots"})}},
    {"qilin", {"#2f9a9a", "#f09a28", quadruped({46, 22, 34, 19, 9, 9, 10, "antlers mane spots ruff"})}},
    {"fox", {"#ec8434", "cream", quadruped({32, 17, 28, 21, 12, 20, 13, "sharp tails"})}},
    {"marten", {"#f2f2f4", "#8ab0d8", quadruped({18, 16, 34, 19, 7, 6, 11, "sharp"})}},
    {"wolf", {"#6c7482", "#2c303c", quadruped({42, 20, 20, 19, 16, 15, 9, "sharp ruff"})}},
    {"tiger", {"#ee9a34", "#2a2026", quadruped({36, 24, 16, 24, 5, 6, 4.5, "stripes"})}},
    {"lion", {"#c4914a", "#6a4018", addGuardianLion}},
    {"eagle", {"#7a5232", "cream", [](const Rig& rig) { addBird(rig, false); }}},
    {"phoenix", {"#e2401c", "#ffc83c", [](const Rig& rig) { addBird(rig, true); }}},
    {"snake", {"#c0382a", "#ffd070", [](const Rig& rig) { addSerpent(rig, false); }}},
    {"dragon", {"#2fa08a", "#ffd060", [](const Rig& rig) { addSerpent(rig, true); }}},
    {"worm", {"#e4f4fc", "#7cc8f0", addWorm}},
    {"turtle", {"#2c4a58", "#6a9a78", addTurtle}},
    {"toad", {"#d8442c", "#ffd488", addToad}},
    {"ape", {"#eeeae4", "#e8a088", addApe}},
};

Rig rigOf(Brush& b, Puppet& puppet, const Species& kind) {
    const auto colourOr = [&](const char* option, const char* usual) {
        // An empty option stands for the colour of the species, so coat and accent can be
        // overridden one at a time.
        return Colour::parse(b.is(option, "") ? usual : b.word(option));
    };
    return {b,
            puppet,
            colourOr("coat", kind.coat),
            colourOr("accent", kind.accent),
            wave(b.t),
            b.is("act", "attack") ? std::pow(swell(b.t), 2) : 0,
            b.is("act", "run")};
}

void paintBeast(Brush& b) {
    const auto kind = species.find(b.word("kind"));
    if (kind == species.end()) {
        b.reject("kind");
    }
    // The scale fits 220 by this height into the picture, and the origin goes 28 units above the
    // bottom. At 440 by 380 without a rider the scale is 2 and the feet stand at 220, 324.
    const double height = b.colour("rider").visible() ? 210 : 190;
    const double scale = std::min(b.w / 220, b.h / height);
    const auto standing = b.move({b.w / 2, b.h - 28 * scale}, scale);
    // The shadow follows the length of the body as seen: 82 from the side, 46 from the front, and
    // about 78 at the default heading of 28.
    b.haze({0, 2}, 46 + 36 * std::abs(polar(1, b.number("heading")).x), 22, black.alpha(0.4));
    // Dividing by the scale keeps this value from falling below 0.7 on the page for small
    // pictures; at a scale of 0.35 it becomes 2.
    Puppet puppet(b, b.number("heading"), std::max(1.2, 0.7 / scale), 0.36);
    kind->second.add(rigOf(b, puppet, kind->second));
    puppet.draw();
}

const Painter beast{"beast", "kind=tiger coat= accent= heading=28 act=idle rider=none",
                    "horse ox deer qilin fox marten wolf tiger lion eagle phoenix snake dragon worm turtle toad ape.\n"
                    "    act: idle, run or attack; heading: 0 is right, 90 towards the viewer; rider: a colour.",
                    paintBeast};

}  // namespace

// An unknown kind makes at throw std::out_of_range, unlike the painter, which rejects the option.
// Coat, accent and act are read from the brush passed in, and so is rider for the kinds built by
// addQuadruped, so that brush has to offer them. The caller draws the puppet, and the brush must
// still exist then because the decals refer to it.
void addBeast(Brush& b, Puppet& puppet, std::string_view kind) {
    const Species& found = species.at(std::string(kind));
    found.add(rigOf(b, puppet, found));
}

}  // namespace art
