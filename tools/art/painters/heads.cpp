/*
 * Draws a figure's head in layers from a Look, whose strings pick the face, hair, beard, mask and
 * hat. drawHairBehind has to run before drawHead, as its long hair spreads over the area of the
 * face. drawHead then paints the ear, face, features, beard, mask, fringe and hat in that order,
 * so later parts cover earlier ones; from behind it paints the ear, the back of the head and the
 * hat. All parts share one coordinate space with the chin near y 45, and the face looks slightly
 * towards positive x.
 */
#include "people.h"

namespace art {
namespace {

Style hairStyle(Canvas& c, const Look& look) {
    return inked(c.diagonal({look.locks.lighter(0.32), look.locks, look.locks.darker(0.25)}), look.pen);
}

Style metalStyle(Canvas& c, const Look& look, std::string_view metal) {
    return inked(c.diagonal(material(metal)), look.pen);
}

// The last width of 0 brings the strand to a point. Callers pass spines of three, four or five
// points against these four widths, so taper has to cope with lists of unequal length.
void lock(Canvas& c, const Look& look, const std::vector<Point>& spine, double half) {
    c.draw(taper(spine, {half * 0.8, half, half * 0.7, 0}), hairStyle(c, look));
}

Path faceOutline(const Look& look) {
    if (look.woman()) {
        return "M-31-14C-33 10-27 25-13 36Q0 45 6 44Q14 41 22 31C31 18 33 4 32-14C31-52-31-52-31-14Z";
    }
    if (look.face == "brute") {
        return "M-33-14C-37 10-37 28-24 40Q-6 51 6 50Q22 49 31 37C38 24 36 4 34-14C32-52-32-52-33-14Z";
    }
    return "M-32-14C-34 8-30 24-19 35Q-3 48 6 48Q15 47 25 33C32 20 34 4 33-14C32-52-32-52-32-14Z";
}

/// Drawn for the eye on the right, whose outer corner is at +x.
void drawEye(Canvas& c, const Look& look) {
    const bool fierce = look.mood == "fierce";
    // y grows downwards, so a positive slant lowers the inner end of the brow and raises the
    // outer: fierce gives -4.5 and -14, against -10 and about -9 for a smile.
    const double slant = fierce ? 5 : look.mood == "stern" ? 2.5 : look.mood == "smile" ? -0.5 : 0.8;
    const double open = look.woman() ? 5.4 : look.face == "old" ? 2.6 : 3.8;
    const double brow = look.woman() ? 0.9 : look.face == "brute" ? 2.8 : 1.9;
    const Colour hair = look.face == "old" ? look.locks : look.locks.darker(0.4);
    c.draw(taper({{-9, -9.5 + slant}, {-2, -11 + slant * 0.2}, {5, -11.8 - slant * 0.5}, {12, -9.5 - slant * 0.9}},
                 {brow * 0.7, brow, brow, 0}),
           {hair, ink.alpha(0.6), 0.4});
    if (look.woman()) {
        c.haze({4, -3}, 11, 6, Colour(0xe0566a).alpha(0.4));
    }
    if (look.mood == "closed") {
        c.draw(taper({{-8, 0}, {0, 2.6}, {9, -0.5}}, {0.3, 1.2, 0.2}), fill(ink));
        return;
    }
    const Point inner{-8, 1 + slant * 0.25};
    const Point outer{9, -1 - slant * 0.4};
    const Path ball = pathOf("M{0}Q{1} {2}Q{3} {0}Z", inner, Point{-1, -open * 1.7}, outer, Point{2, open * 1.3});
    c.draw(ball, fill(Colour(0xfffaf0)));
    {
        // The iris, 4.5 in radius around y -1, is larger than the gap between the lids when open
        // is 3.8, so it is clipped to the ball. The braces end the clip before the lash, which
        // runs past the outer corner.
        const auto clipped = c.clip(ball);
        c.circle({0, -1}, fierce ? 3.3 : 4.5, {c.down({ink, Colour(0x8a5226)}), ink, 0.7});
        c.circle({0, -1}, 1.9, fill(ink));
    }
    c.draw(taper({inner, {-3.5, -open * 0.72}, {3, -open * 0.92}, outer + Point{2, -0.6}},
                 {0.4, 1.2, look.woman() ? 1.7 : 1.2, 0.3}),
           {ink, ink, look.pen * 0.25});
    c.circle({1.5, -1.8}, 0.95, fill(white));
    c.draw(pathOf("M-3 {0}Q3 {1} 8 1", open * 0.62, open * 0.8), stroke(look.skin.darker(0.45), 0.6));
}

// The eyes follow mood for everyone, but the mouth does not: the first branch gives a woman the
// same lips and forehead mark in any mood.
void drawFeatures(Canvas& c, const Look& look) {
    const Colour crease = look.skin.mix(Colour(0x7a3420), 0.62);
    for (double side : {-1, 1}) {
        c.haze({4 + side * 19, 20}, 11, 7, Colour(0xf0705e).alpha(look.woman() ? 0.4 : 0.14));
        // The eyes sit 15 either side of x 4.5, because the head is turned. Moving before
        // stretching makes the mirror work about the eye's own centre, and the near eye is wider,
        // 1.08 against 0.94.
        const auto placed = c.move({side < 0 ? -10.5 : 19.5, 6});
        const auto mirrored = c.stretch(side < 0 ? -1.08 : 0.94, 1.08);
        drawEye(c, look);
    }
    c.draw(look.woman() ? "M8 19l1.5 3.5l-3 1" : "M7.5 10Q8 17 11 22L6 25M1 23.5l1.5 1", stroke(crease, 1.1));
    if (look.woman()) {
        c.draw("M0 31.5Q3.5 29 6 30.5Q8.5 29 11.5 31.5Q6 37.5 0 31.5Z", fill(Colour(0xcc3a40)));
        c.draw("M-.5 31.3Q6 33.5 12 31.3", stroke(Colour(0x7a1a1c), 0.7));
        c.draw("M4.5-17q3 4 0 8q-3-4 0-8Z", fill(vermilion));
    } else if (look.mood == "fierce") {
        c.draw("M-4 35Q6 29 15 34Q6 39-4 35Z", {cream, ink, 1.1});
    } else {
        c.draw(look.mood == "smile" ? "M-3 31Q6 38 14 30.5" : "M-2 33.5Q6 32 13 33", stroke(crease.darker(0.3), 1.4));
        c.draw("M3 38q3 1 6 0", stroke(crease.alpha(0.6), 1));
    }
    if (look.face == "old") {
        c.draw("M-12-15q16-4 32 0M-8-20q12-3 24 0M-18 14q7 4 13 0M14 14q6 4 11 0M-2 23q-6 4-7 10",
               stroke(crease.alpha(0.6), 0.8));
    }
}

void drawBeard(Canvas& c, const Look& look) {
    if (look.beard == "none") {
        return;
    }
    if (look.beard == "full") {
        c.draw(
            "M-34 6L-39 26L-33 27L-33 43L-24 42L-19 57L-9 54L4 67L14 55L25 56L28 43L37 40L34 26L35 6"
            "Q29 28 17 31Q15 41 6 41Q-4 41-6 31Q-25 28-34 6Z",
            hairStyle(c, look));
    } else if (look.beard == "long") {
        c.draw(pathOf("M-16 35Q6 46 24 33Q24 70 {} 104Q-14 72-16 35Z", 6 + look.wind * 4), hairStyle(c, look));
        c.draw("M-3 48Q-2 70 5 88M12 48Q13 66 9 80", stroke(look.locks.darker(0.35), 0.8));
    } else if (look.beard == "goatee") {
        lock(c, look, {{6, 41}, {6, 52}, {4, 66}}, 5);
    }
    // Reached for any beard other than none, so a name that matches no branch above gives a
    // moustache alone. Its ends hang lower with the long beard, to y 50 instead of 37.
    const double droop = look.beard == "long" ? 50 : 37;
    c.draw(taper({{5, 27.5}, {-5, 29.5}, {-12, droop}}, {1.2, 2.6, 0}) +
               taper({{8, 27.5}, {16, 29.5}, {22, droop}}, {1.2, 2.3, 0}),
           inked(look.locks, 0.6));
}

// A name with no branch here draws nothing. Masks come after the features and the beard, so the
// demon's face can cover the eyes and mouth, while the patch and the scar leave the rest showing.
void drawMask(Canvas& c, const Look& look) {
    if (look.mask == "cloth") {
        c.draw("M-33 12Q-6 20 7 13Q20 19 34 11Q32 40 6 58Q-28 42-33 12Z",
               inked(c.lit(look.robe.darker(0.35)), look.pen));
        c.draw("M-20 27Q4 38 26 26M-10 40Q6 46 18 38", stroke(ink.alpha(0.5), 1));
    } else if (look.mask == "veil") {
        c.draw("M-31 15Q4 21 32 15Q32 44 6 64Q-28 46-31 15Z", {look.trim.mix(white, 0.6).alpha(0.7), gold, 0.9});
    } else if (look.mask == "patch") {
        c.line({-32, 14}, {28, -18}, ink, 2);
        c.ellipse({-11, 6}, 10, 8, inked(ink.lighter(0.5)));
    } else if (look.mask == "scar") {
        c.draw("M-19-8L-7 27M-15 18l8-3M-13 24l7-3", stroke(Colour(0x9a3428), 1.4));
    } else if (look.mask == "demon") {
        c.draw(faceOutline(look), inked(c.lit(look.trim), look.pen));
        c.draw("M-24-2L-2 9Q-18 17-24-2ZM30-2L11 9Q26 17 30-2Z", inked(Colour(0xffe45a), 2));
        c.draw("M-27-10L0 3M32-10L9 3M0 20l6 3l6-3", stroke(ink, 3));
        c.draw("M-14 27Q6 34 24 27Q20 43 6 43Q-10 43-14 27Z", inked(ink));
        c.draw("M-12 28l4 11l4-9ZM22 28l-4 11l-4-9ZM-2 31h14v4h-14Z", fill(white));
    }
}

void drawFringe(Canvas& c, const Look& look) {
    if (look.hair == "bald") {
        c.haze({-6, -30}, 16, 8, white.alpha(0.45));
        for (int scar = 0; scar < 6 && !look.fromBehind; ++scar) {
            c.circle({-2.0 + scar % 3 * 7, -31.0 + scar / 3 * 6}, 1.2, fill(look.skin.darker(0.4)));
        }
        return;
    }
    if (look.hair == "wild") {
        c.draw(
            "M-35 10L-48-6L-40-12L-52-32L-36-34L-38-56L-20-49L-10-68L2-52L20-65L24-47L44-50L38-30L50-20L38-10L35 8"
            "L28-16L22-8L15-24L7-8L-1-24L-12-10L-17-22L-26-8L-28-14Z",
            hairStyle(c, look));
        return;
    }
    // Each fragment continues the cap from its right end at 33, 8 back to the left temple, where Z
    // closes it, so a new hairline has to run in that direction.
    const char* line = look.woman()          ? "Q30-14 8-30Q-2-12-29-2"
                       : look.hair == "knot" ? "L29-12Q26-27 14-27L5-23L-4-27Q-24-28-27-10"
                                             : "Q30-16 16-27Q10-12 0-6Q3-16 1-24Q-10-8-28-4";
    c.draw(pathOf("M-31 10C-46-18-36-52 0-52C34-52 43-20 33 8{}Z", line), hairStyle(c, look));
    c.draw("M-28-24Q-22-40-6-44M-18-24Q-12-36-2-40M18-42Q28-36 31-24",
           stroke(look.locks.mix(white, 0.4).alpha(0.5), 1.2));
    if (look.face != "brute" && look.face != "old") {
        // The wind counts three times at the tip and once in the middle, so the lock bends: a wind
        // of 1 moves the tip from -33 to -30 and the middle from -29 to -28.
        lock(c, look, {{-28, -12}, {-31, 14}, {-29 + look.wind, 38}, {-33 + 3 * look.wind, look.woman() ? 78.0 : 54.0}},
             3.6);
        lock(c, look, {{31, -12}, {34, 14}, {32 + look.wind, 36}, {31 + 3 * look.wind, look.woman() ? 70.0 : 48.0}},
             2.6);
    }
}

// The petals are 72 degrees apart, which closes the circle after five. They stop 1.1 short of the
// centre, and the disc of radius 2.6 fills that gap.
void drawBlossom(Canvas& c, Point place, Colour colour) {
    for (int petal = 0; petal < 5; ++petal) {
        c.circle(place + polar(5.5, 72 * petal), 4.4, inked(colour, 0.6));
    }
    c.circle(place, 2.6, fill(Colour(0xffe070)));
}

void drawHelmet(Canvas& c, const Look& look) {
    c.draw(taper({{0, -66}, {-8, -86}, {-34, -88}, {-54 + 5 * look.wind, -58}}, {3, 11, 9, 0}),
           inked(c.lit(vermilion), look.pen));
    c.draw("M-38-14L-48 36L-30 40L-27-8ZM36-14L45 34L33 38L31-8Z", inked(c.lit(look.robe.darker(0.3)), look.pen));
    c.draw("M-39-10C-42-66 42-66 39-10Q20-22 5-10Q-16-22-39-10Z", metalStyle(c, look, look.metal));
    c.draw(
        "M-39-10Q-16-22 5-10Q20-22 39-10V-18Q20-30 12-24L4-42L-5-24Q-18-30-39-18ZM-4-52L0-72L5-52Z"
        "M-36-8Q-56-18-54-42Q-44-26-34-24ZM37-8Q55-18 53-42Q44-26 35-24Z",
        metalStyle(c, look, "gold"));
    c.circle({4, -23}, 3.4, inked(vermilion, 0.8));
}

void drawHat(Canvas& c, const Look& look) {
    const Style cloth = inked(c.lit(look.robe), look.pen);
    const Style trim = inked(c.lit(look.trim), look.pen);
    const Style gilt = metalStyle(c, look, "gold");
    if (look.hat == "crown") {
        c.line({-30, -56}, {28, -60}, ink, 4.6);
        c.line({-30, -56}, {28, -60}, gold.lighter(0.2), 2.4);
        c.draw("M-15-47L-18-68L-8-64L-1-80L7-64L16-69L13-47Q0-52-15-47Z", gilt);
        c.circle({-1, -59}, 3.6, inked(Colour(0x3fc48a), 0.8));
    } else if (look.hat == "band") {
        c.draw(taper({{-36, -14}, {-54, -8 + 3 * look.wind}, {-72, 10 + 6 * look.wind}}, {3, 5, 1}), trim);
        c.draw("M-36-10Q0-24 36-11L35-21Q0-35-36-20Z", trim);
        c.circle({5, -22}, 4, gilt);
    } else if (look.hat == "scarf") {
        c.draw("M-34-18L-58-22L-50-8L-60 6Z", trim);
        c.draw("M-37-6C-48-66 46-66 37-8Q4-28-37-6Z", trim);
        c.draw("M-32-22Q0-42 32-26M-22-38Q2-50 22-42", stroke(ink.alpha(0.35), 1.2));
    } else if (look.hat == "straw") {
        c.draw("M-72-10Q-30-34 0-66Q32-36 74-14Q4-26-72-10Z", inked(c.lit(Colour(0xcfa85e)), look.pen));
        c.draw("M0-66L-44-16M0-66L-16-20M0-66L16-21M0-66L46-19M-34-35Q2-42 36-37", stroke(timber.alpha(0.6), 1));
    } else if (look.hat == "official") {
        const Style gauze = inked(c.lit(Colour(0x2b2a33)), look.pen);
        c.draw(oval({-56, -30}, 24, 7) + oval({54, -31}, 22, 7) + box(-23, -76, 44, 44, 16), gauze);
        c.draw("M-36-12C-40-62 40-62 36-13Q2-26-36-12Z", gauze);
        c.rect(-1, -36, 11, 12, inked(Colour(0x6fd0a0), 1, gold), 2);
    } else if (look.hat == "hood") {
        // The inner edge of this path, from -16, 58 to 22, 56, frames the face and is repeated by
        // the trim stroke below; a change to one has to be made in the other.
        c.draw("M2-66C-50-56-54 10-44 52L-16 58C-38 30-34-12 5-24C38-12 38 28 22 56L44 50C52 4 46-52 2-66Z", cloth);
        c.draw("M-16 58C-38 30-34-12 5-24C38-12 38 28 22 56", stroke(look.trim, 2.6));
    } else if (look.hat == "silver") {
        c.draw("M0-44Q-56-44-52-92Q-34-62 0-64Q34-62 52-92Q56-44 0-44Z" + star({1, -58}, 9, 19, 12),
               metalStyle(c, look, "silver"));
        c.draw("M-37-18Q0-34 36-19L34-38Q0-54-35-37Z", metalStyle(c, look, "silver"));
        // The square makes the string of beads hang lower at the sides: y is -21 at the middle and
        // -13.8 at both ends.
        for (int bead = -4; bead <= 4; ++bead) {
            c.circle({bead * 8.0, -21 + bead * bead * 0.45}, 2.5, inked(white, 0.7));
        }
    } else if (look.hat == "horns") {
        c.draw("M-28-30Q-58-40-48-82Q-40-52-16-44ZM28-30Q58-40 48-82Q40-52 16-44Z",
               inked(c.lit(cream.darker(0.1)), look.pen));
    } else if (look.hat == "flowers") {
        c.draw("M14-48L50-62M46-60v22M39-57v15", stroke(gold, 2));
        c.circle({46, -36}, 3, inked(look.trim, 0.7));
        drawBlossom(c, {-29, -36}, look.trim.mix(white, 0.25));
        drawBlossom(c, {-17, -47}, Colour(0xffd6de));
    } else if (look.hat == "helmet") {
        drawHelmet(c, look);
    } else if (look.hat != "none") {
        // A misspelt hat stops the drawing with an exception, unlike an unknown mask, which passes
        // unnoticed. By then the head beneath it is already drawn.
        throw std::runtime_error("there is no hat " + look.hat);
    }
}

}  // namespace

void drawHairBehind(Canvas& c, const Look& look) {
    const double sway = look.wind * 6;
    if (look.hat == "hood" || look.hat == "helmet" || look.hair == "bald") {
        return;
    }
    if (look.hair == "long" || look.hair == "high" || look.hair == "wild") {
        const double length = look.hair == "wild" ? 66 : 140;
        // The wind moves the lower points and leaves those at the crown where they are, so the
        // hair swings from its roots. At length 140 the left side falls to y 140 and the right to
        // 112.
        c.draw(blob({{0, -48},
                     {38, -24},
                     {42, 30},
                     {46 + sway, length * 0.8},
                     {0, length * 0.8},
                     {-66 + sway, length},
                     {-48, 40},
                     {-39, -24}}),
               hairStyle(c, look));
    }
    if (look.hair == "tail") {
        lock(c, look, {{-6, -54}, {-34, -66}, {-56, -30}, {-56 + sway, 26}, {-78 + 2 * sway, 84}}, 14);
    }
    // These hats cover the crown of the head and wild hair is worn loose, so no bun or knot
    // follows.
    if (look.hat == "straw" || look.hat == "official" || look.hat == "scarf" || look.hair == "wild") {
        return;
    }
    if (look.hair == "buns") {
        c.draw(oval({-32, -42}, 17, 17) + oval({30, -44}, 16, 16), hairStyle(c, look));
    } else if (look.hair == "high") {
        c.draw(oval({-16, -62}, 19, 22) + oval({13, -60}, 16, 17), hairStyle(c, look));
    } else {
        // Other styles end here, so long hair and the tail also get a knot with a band.
        c.ellipse({-2, -60}, 13, 14, hairStyle(c, look));
        c.rect(-13, -56, 22, 8, inked(look.trim, look.pen), 2);
    }
}

void drawHead(Canvas& c, const Look& look) {
    const Path outline = faceOutline(look);
    // Just one ear is drawn, on the near side, and before the face so that the outline overlaps
    // its inner edge.
    c.ellipse({-33, 9}, 5.5, 9, inked(look.skin.darker(0.08), look.pen));
    if (look.fromBehind) {
        c.ellipse({0, -4}, 37, 47, look.hair == "bald" ? inked(c.lit(look.skin), look.pen) : hairStyle(c, look));
        drawHat(c, look);
        return;
    }
    const Colour shade = look.skin.mix(Colour(0xb05a3c), 0.38);
    c.draw(outline,
           inked(c.radial({look.skin.mix(white, 0.25), look.skin, look.skin, shade}, {0.6, 0.56}, 0.66), look.pen));
    drawFeatures(c, look);
    drawBeard(c, look);
    drawMask(c, look);
    // Under a hood or helmet the fringe gets a substitute Look: bald skips the hair and the side
    // locks, and fromBehind drops the scars, leaving a faint highlight. That path uses no other
    // field, so the defaults will do.
    drawFringe(c, look.hat == "hood" || look.hat == "helmet" ? Look{.hair = "bald", .fromBehind = true} : look);
    drawHat(c, look);
}

}  // namespace art
