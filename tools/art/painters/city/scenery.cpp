/*
 * Draws trees, rocks, mountains, mist and rough outlines from dabs, tapers and hazes, with Dice
 * for the unevenness. On the first call for a kind and variant, plant records what drawTree paints
 * around the origin, keeps that stamp, and from then on just places it. drawTree seeds its own
 * dice, while massif, mistBank and patch draw on the caller's, so the order of those calls changes
 * what they give. Heights are negative, as y grows downwards, and later paint covers earlier, so
 * shapes go from dark to light and from back to front.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "iso.h"

namespace art::scenery {
namespace {

constexpr int variants = 3;
constexpr Colour bark(0x54392a);

struct Leaves {
    Colour dark;
    Colour middle;
    Colour light;

    // A share of 0 gives dark, 0.5 middle and 1 light, so 0.75 lies halfway between middle and
    // light. Callers keep the share within 0 to 1.
    Colour tone(double share) const {
        return share < 0.5 ? dark.mix(middle, share * 2) : middle.mix(light, share * 2 - 1);
    }
};

// Tree::rock has no entry, and at() throws for a missing key, so drawTree must deal with rocks
// before its lookup. A new leafy kind needs a row here.
const std::map<Tree, Leaves> leavesOf{
    {Tree::green, {Colour(0x27573c), Colour(0x5c9848), Colour(0xc4dc72)}},
    {Tree::dark, {Colour(0x193f3a), Colour(0x357555), Colour(0x8cbc6c)}},
    {Tree::pine, {Colour(0x133832), Colour(0x2a6650), Colour(0x74a868)}},
    {Tree::blossom, {Colour(0xb8627e), Colour(0xf2aebc), Colour(0xfff0f0)}},
    {Tree::maple, {Colour(0x7c2420), Colour(0xd4502a), Colour(0xffb456)}},
    {Tree::ginkgo, {Colour(0x8a6a1e), Colour(0xe0b232), Colour(0xfff098)}},
    {Tree::willow, {Colour(0x3f7440), Colour(0x86b650), Colour(0xdcec8c)}},
    {Tree::bamboo, {Colour(0x22583c), Colour(0x549c52), Colour(0xb4dc7c)}},
    {Tree::bush, {Colour(0x2a5a3a), Colour(0x5a9646), Colour(0xb4d46c)}},
};

/// Dabs of five tones, each smaller heap further towards the sun.
void clump(Canvas& c, Dice& dice, Point centre, Point radius, const Leaves& leaves, double light) {
    for (int tone = 0; tone < 5; ++tone) {
        const double spread = 1 - 0.13 * tone;
        // Tone 4 ends up 0.28 of the radius to the right and 0.52 up, at 0.48 of the spread, so
        // the darker heaps stay visible at the lower left.
        const Point lit = centre + Point{radius.x * 0.07, -radius.y * 0.13} * tone;
        Path dabs = tone == 0 ? oval(centre, radius.x * 0.85, radius.y * 0.85) : "";
        for (int dab = 0; dab < 24 - 2 * tone; ++dab) {
            // The darkest heap keeps its dabs near the rim, since an oval already fills its
            // middle. The others take the square root of an even draw, which spreads them evenly
            // by area instead of crowding the centre. Steps of 137.5 degrees, the golden angle,
            // keep dabs from lining up.
            const Point unit = polar(tone == 0 ? dice.between(0.8, 1) : std::sqrt(dice.between(0, 1)), dab * 137.5);
            const double size = dice.between(2.6, 4.4) - tone * 0.42;
            dabs += oval(lit + Point{unit.x * radius.x, unit.y * radius.y} * spread, size, size * 0.72);
        }
        c.draw(dabs, fill(leaves.tone(light * tone / 4)));
    }
}

void trunk(Canvas& c, double bend, double height, const std::vector<Point>& crowns) {
    const Style style = fill(c.across({bark.darker(0.45), bark.lighter(0.15)}));
    for (const Point crown : crowns) {
        c.draw(taper({{bend, -height * 0.35}, {(crown.x + bend) * 0.45, crown.y * 0.8}, crown}, {2.2, 1.5, 0.5}),
               style);
    }
    // Painted after the branches to cover their lower ends, which start at 0.35 of the height,
    // close to the trunk's own bend at 0.38.
    c.draw(taper({{0, 1}, {bend * 0.4, -9}, {bend, -height * 0.38}, {-bend * 0.5, -height * 0.7}, {0, -height}},
                 {5.5, 3.4, 3, 2, 0.8}),
           style);
}

void broadleaf(Canvas& c, Dice& dice, const Leaves& leaves) {
    std::vector<Point> crowns{{-20, -66}, {3, -80}, {22, -64}, {-30, -46}, {30, -45}, {0, -60}, {-12, -41}, {13, -43}};
    for (Point& crown : crowns) crown = crown + Point{dice.around(5), dice.around(5)};
    trunk(c, dice.around(6), 70, crowns);
    for (const Point crown : crowns) {
        // Crowns further right and higher up get more light: {-30, -46} gets about 0.49 and stops
        // near the middle tone, while {22, -64} would get 1.03 and is cut to 1.
        const double light = std::min(1.0, 0.7 + crown.x / 140 - (crown.y + 45) / 110);
        clump(c, dice, crown, {dice.between(14, 18), dice.between(10, 13)}, leaves, light);
    }
}

void pine(Canvas& c, Dice& dice, const Leaves& leaves) {
    std::vector<Point> crowns{{-24, -42}, {23, -52}, {-17, -66}, {15, -79}, {-8, -88}, {2, -101}};
    const double mirror = dice.pick({-1.0, 1.0});
    for (Point& crown : crowns) crown = Point{crown.x * mirror + dice.around(4), crown.y + dice.around(2)};
    trunk(c, dice.around(11), 98, crowns);
    for (const Point crown : crowns) clump(c, dice, crown, {27 + crown.y / 9, 5.5}, leaves, 1);
}

void willow(Canvas& c, Dice& dice, const Leaves& leaves) {
    trunk(c, dice.around(9), 76, {{-22, -70}, {22, -72}});
    for (int tone = 0; tone < 5; ++tone) {
        Path strands;
        for (int strand = 0; strand < 26; ++strand) {
            const double reach = dice.around(38) + tone * 1.5;
            const Point top{reach * 0.35, -88 + std::abs(reach) * 0.25 + dice.between(0, 18)};
            // The shortest strand ends 40 - 12 = 28 below its top, level with the third point, so
            // none turns upward again.
            strands += taper({top,
                              {reach * 0.85, top.y + 6},
                              {reach * 1.05, top.y + 28},
                              {reach * 1.08, top.y + dice.between(40, 62) - tone * 3}},
                             {0.5, 1.7, 1.4, 0.2});
        }
        c.draw(strands, fill(leaves.tone(tone / 4.0)));
    }
}

void bamboo(Canvas& c, Dice& dice, const Leaves& leaves) {
    for (int cane = 0; cane < 9; ++cane) {
        const Point root{dice.around(17), dice.around(4)};
        const Point tip = root + Point{root.x * 0.9 + dice.around(8), -dice.between(76, 112)};
        c.draw(taper({root, {root.x * 0.7 + tip.x * 0.3, tip.y / 2}, tip}, {1.4, 1.1, 0.4}),
               fill(leaves.tone(0.2 + cane * 0.06)));
        Path blades;
        for (int blade = 0; blade < 26; ++blade) {
            const double up = dice.between(0.4, 1);
            // Squaring follows the cane's curve, which leans mostly near the tip: halfway up, a
            // joint has gone only a quarter of the way across.
            const Point joint{root.x + (tip.x - root.x) * up * up, tip.y * up};
            const Point end = polar(dice.between(9, 16), 90 + dice.pick({-1.0, 1.0}) * dice.between(35, 100));
            blades += taper({joint, joint + end * 0.5 - Point{0, 1.5}, joint + end}, {0, 1.6, 0});
        }
        c.draw(blades, fill(leaves.tone(cane / 8.0)));
    }
}

void boulders(Canvas& c, Dice& dice) {
    constexpr Colour stone(0x9a9c8e);
    for (const auto& [foot, size] : {std::pair{Point{0, -3}, 1.0}, {Point{-19, 2}, 0.55}, {Point{16, 4}, 0.42}}) {
        const auto placed = c.move(foot, size);
        const auto rough = [&](double x, double y) { return Point{x + dice.around(4), y + dice.around(3)}; };
        // Runs from the left foot over the top to the right foot, with the underside last at index
        // 6. The facets below pick corners by index, so this order must hold.
        const std::vector<Point> edge{rough(-22, 0),  rough(-19, -18), rough(-7, -33), rough(10, -31),
                                      rough(19, -15), rough(23, 0),    rough(2, 6)};
        const Point knot = rough(-2, -19);
        c.draw(polygon(edge), {c.down({stone.lighter(0.15), stone.darker(0.2)}), stone.darker(0.65), 1.1});
        c.draw(polygon({edge[0], edge[1], knot, edge[6]}), fill(iso::shade.alpha(0.4)));
        c.draw(polygon({edge[1], edge[2], edge[3], knot}), fill(stone.lighter(0.5).alpha(0.8)));
        c.haze(edge[2] + Point{5, 4}, 11, 5, Colour(0x6c9c48).alpha(0.8));
    }
}

void drawTree(Canvas& c, Tree kind, int variant) {
    // Seeded by kind and variant alone, so a tree does not depend on the order of planting. As 97
    // exceeds the number of variants, no two drawings share a seed: dark with variant 2 gets 97 +
    // 2 + 5 = 104.
    Dice dice(static_cast<std::uint64_t>(kind) * 97 + static_cast<std::uint64_t>(variant) + 5);
    const bool isLow = kind == Tree::bush || kind == Tree::rock;
    c.haze({isLow ? -8.0 : -17.0, 2}, isLow ? 34 : 52, isLow ? 11 : 19, Colour(0x14302c).alpha(0.45));
    if (kind == Tree::rock) return boulders(c, dice);
    const Leaves& leaves = leavesOf.at(kind);
    if (kind == Tree::pine) return pine(c, dice, leaves);
    if (kind == Tree::willow) return willow(c, dice, leaves);
    if (kind == Tree::bamboo) return bamboo(c, dice, leaves);
    if (kind == Tree::bush) {
        for (const Point centre : {Point{0, -15}, Point{-13, -7}, Point{12, -6}})
            clump(c, dice, centre, {12, 8}, leaves, 1);
        for (int bloom = 0; bloom < 18 * variant; ++bloom) {
            c.circle({dice.around(21), -11 + dice.around(9)}, 1.6, fill(variant == 1 ? Colour(0xf47a96) : cream));
        }
        return;
    }
    // The test relies on the order of Tree: green and dark stand before blossom, and the later
    // kinds without a broad crown have returned by now, which leaves blossom, maple and ginkgo.
    // Petals come before broadleaf so that the trunk stands on top of them.
    for (int petal = 0; petal < 40 && kind >= Tree::blossom; ++petal) {
        c.ellipse(Point{dice.around(24), dice.around(9)} + Point{dice.around(20), dice.around(7)}, 1.8, 1,
                  fill(leaves.tone(0.7)));
    }
    broadleaf(c, dice, leaves);
}

std::vector<Point> cragOutline(Dice& dice, const Crag& crag) {
    // Gives 23 points with the summit at index 11. drawCrag picks points by fixed index, so its
    // numbers must change along with this one.
    constexpr int steps = 11;
    const double lean = dice.around(0.3);
    std::vector<Point> points;
    for (int step = -steps; step <= steps; ++step) {
        // The powers crowd points near the summit and flare the sides towards the foot, where the
        // width is about 1. At step 5, down is about 0.29 and width about 0.37.
        const double down = std::pow(std::abs(step) / double{steps}, 1.55);
        const double width = (0.5 * std::pow(down, 0.42) + 0.5 * std::pow(down, 1.6)) * (1 + dice.around(0.14));
        points.push_back(crag.foot + Point{crag.half * (std::copysign(width, step) + lean * (1 - down)),
                                           -crag.height * (1 - down) + dice.around(crag.height * 0.012)});
    }
    return points;
}

void drawCrag(Canvas& c, Dice& dice, const Crag& crag) {
    const auto veiled = [&](Colour colour) { return colour.mix(mist.mix(Colour(0xb4d2dc), 0.6), crag.haze); };
    const Colour summit = veiled(crag.summit);
    const Colour flank = veiled(crag.flank);
    const Colour line = veiled(crag.summit.darker(0.6));
    const Colour ochre = veiled(crag.flank.mix(Colour(0xd2c496), 0.7));
    const auto edge = cragOutline(dice, crag);
    const Path shape = curve(edge);
    c.draw(shape, {c.down({summit, summit.mix(flank, 0.7), flank.mix(ochre, 0.4), ochre, crag.base}),
                   c.down({line.alpha(0.85), line.alpha(0.5), line.alpha(0)}), 1.3});
    // The drawn outline stays open so that no line runs along the foot, but the clip needs a
    // closed shape. It cuts off shading, creases and moss that reach past the edge.
    const auto clipped = c.clip(shape + "Z");
    c.haze(edge[6], crag.half * 0.6, crag.height * 0.45, line.alpha(0.45));
    c.haze(edge[15], crag.half * 0.35, crag.height * 0.3, Colour(0xfff4c8).alpha(0.3));
    Path creases;
    Path moss;
    for (int crease = 0; crease < 16; ++crease) {
        const Point rim = edge[static_cast<std::size_t>(dice.between(5, 18))];
        const Point top =
            rim + Point{(crag.foot.x - rim.x) * dice.between(0, 0.7), dice.between(2, crag.height * 0.25)};
        const double length = crag.height * dice.between(0.1, 0.28);
        const double away = (top.x - crag.foot.x) * 0.3;
        creases += taper({top, top + Point{away * 0.6 + dice.around(4), length * 0.45}, top + Point{away, length}},
                         {0.2, dice.between(0.6, 1.8), 0});
        for (int dot = 0; dot < 4; ++dot)
            moss += oval(top + Point{dice.around(7), dice.around(4)}, dice.between(1.5, 3.4), 1.4);
    }
    c.draw(creases, fill(line.alpha(0.34)));
    c.draw(moss, fill(veiled(Colour(0x1c4a3c)).alpha(0.6)));
}

}  // namespace

void Nursery::plant(Tree kind, Point foot, double scale, int variant) {
    const auto [entry, isNew] = stamps_.try_emplace({kind, variant % variants});
    if (isNew) entry->second = canvas_.record([&] { drawTree(canvas_, kind, variant % variants); });
    canvas_.place(entry->second, foot, scale);
}

void massif(Canvas& c, Dice& dice, const Crag& crag) {
    drawCrag(c, dice, crag);
    const int lesser = crag.haze > 0.6 ? 2 : 7;
    for (int index = 0; index < lesser; ++index) {
        Crag next = crag;
        next.foot.x += (index % 2 == 0 ? 1 : -1) * crag.half * dice.between(0.2, 0.55 + 0.07 * index);
        next.foot.y += 2.0 * index;
        next.half *= dice.between(0.45, 0.7);
        // The factor falls from about 0.84 to about 0.33 at index 6. It would drop below 0 at
        // index 10, which limits how many lesser crags there can be.
        next.height *= 0.84 - 0.085 * index + dice.around(0.04);
        next.summit = crag.summit.mix(crag.flank, 0.09 * index);
        drawCrag(c, dice, next);
    }
}

void mistBank(Canvas& c, Dice& dice, Point centre, double half, double opacity) {
    // The bound need not be whole: a half of 90 gives 5 wisps, 100 gives 6, and 0 still gives 3.
    for (int wisp = 0; wisp < 3 + half / 45; ++wisp) {
        c.haze(centre + Point{dice.around(half), dice.around(24)}, dice.between(110, 230), dice.between(16, 42),
               mist.alpha(opacity));
    }
}

std::vector<Point> patch(Dice& dice, Point centre, double radiusX, double radiusY, double roughness) {
    std::vector<Point> points;
    for (int step = 0; step < 12; ++step) {
        // Twelve steps of 30 degrees go round once. The first point is not repeated at the end, so
        // whoever draws the outline has to close it.
        const Point unit = polar(1 + dice.around(roughness), step * 30);
        points.push_back(centre + Point{unit.x * radiusX, unit.y * radiusY});
    }
    return points;
}

}  // namespace art::scenery
