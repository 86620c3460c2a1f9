/*
 * Draws the weapon named in a Look around the origin, with its head towards negative y. drawWeapon
 * prepares the steel and gilt styles, then offers the name to drawBlade and drawPolearm, which
 * report whether they drew it, and handles the other kinds itself. The wind in the Look moves the
 * soft pieces, such as tassels, cloth and smoke. A name that nothing recognises ends in an
 * exception.
 */
#include "people.h"

namespace art {
namespace {

// Centred on x 0 and 7.2 wide; top must be the smaller number, as it is the upper end.
void drawShaft(Canvas& c, const Look& look, double top, double bottom, Colour colour = timber) {
    c.rect(-3.6, top, 7.2, bottom - top, inked(c.across({colour.lighter(0.4), colour.darker(0.35)}), look.pen), 3);
}

// Wind moves only the loose end: at 0 it hangs 9 to the left of the knot, at 2 only 1.
void drawTassel(Canvas& c, const Look& look, Point from) {
    c.draw(taper({from, from + Point{-7, 14}, from + Point{-9 + 4 * look.wind, 34}}, {2, 6, 1}),
           inked(vermilion, look.pen * 0.7));
}

/// Returns false for any other weapon.
bool drawBlade(Canvas& c, const Look& look, const Style& steel, const Style& gilt) {
    if (look.weapon == "sword") {
        c.draw("M-6-16V-152L0-172L6-152V-16Z", steel);
    } else if (look.weapon == "sabre") {
        c.draw("M-6-16Q-5-90-16-128L-8-132L-14-160Q26-118 8-16Z", steel);
    } else if (look.weapon == "dagger") {
        c.draw("M-6-16Q0-56-14-92Q18-62 7-16Z", steel);
    } else {
        return false;
    }
    // Shared by the three blades. The guard comes last because it hides the gap between the
    // blade's base at -16 and the grip's top at -14, while the pommel covers the tassel's knot.
    drawTassel(c, look, {0, 24});
    drawShaft(c, look, -14, 22, look.robe.darker(0.5));
    c.draw("M-17-22Q0-14 17-22Q14-9 0-9T-17-22Z" + oval({0, 24}, 6, 5), gilt);
    return true;
}

bool drawPolearm(Canvas& c, const Look& look, const Style& steel, const Style& gilt) {
    const std::string& weapon = look.weapon;
    if (weapon == "spear" || weapon == "halberd" || weapon == "glaive") {
        drawShaft(c, look, -150, 190, vermilion.darker(0.4));
        drawTassel(c, look, {0, -138});
        // The spear and the halberd share this point, to which the halberd adds its side blades
        // below.
        c.draw(
            weapon == "glaive" ? "M-6-130V-170L-16-178L-8-186L-18-232Q34-196 14-130Z" : "M0-208L11-164L0-144L-11-164Z",
            steel);
        if (weapon == "halberd") {
            c.draw("M3-142h14v-8h-14ZM34-182Q2-146 34-110Q22-146 34-182Z", steel);
        }
        // The collar spans -142 to -130 and so covers the knot tied at -138.
        c.rect(-7, -142, 14, 12, gilt, 3);
    } else if (weapon == "staff" || weapon == "bamboo") {
        drawShaft(c, look, -160, 190, weapon == "bamboo" ? Colour(0x4c9a4a) : timber);
        // The same four places serve as thin joints on bamboo and as long metal sleeves on a
        // staff. The outer ones reach slightly past the shaft's ends.
        for (double y : {-162, -110, 120, 170}) {
            c.rect(-5, y, 10, weapon == "bamboo" ? 4 : 22, gilt, 2);
        }
    } else if (weapon == "serpent") {
        drawShaft(c, look, -130, 190, Colour(0x3a2c44));
        c.haze({0, -158}, 44, 44, Colour(0x8cf060).alpha(0.6));
        c.draw(taper({{6, -60}, {-11, -84}, {11, -108}, {-12, -134}, {-8, -168}, {14, -172}, {28, -160}},
                     {1, 5, 6, 7, 10, 3}),
               inked(c.lit(Colour(0x58b04a)), look.pen));
        c.circle({16, -172}, 2.2, fill(Colour(0xff3020)));
    } else if (weapon == "banner") {
        drawShaft(c, look, -210, 190);
        // The two gaps take the bends of the upper and the lower edge. Both move by 12 for each
        // unit of wind, so the cloth ripples without growing taller, and its edge at the pole
        // stays fixed.
        c.draw(pathOf("M4-204Q50 {} 104-168Q50 {} 4-112Z", -204 + 12 * look.wind, -144 + 12 * look.wind),
               {c.lit(look.trim), gold, 4});
    } else {
        return false;
    }
    return true;
}

}  // namespace

void drawWeapon(Canvas& c, const Look& look) {
    const Style steel = inked(c.across({white, Colour(0xdfe8ee), Colour(0x8795a3), Colour(0xc5d0d9)}), look.pen);
    const Style gilt = inked(c.diagonal(material("gold")), look.pen);
    const std::string& weapon = look.weapon;
    // The calls run from left to right and stop at the first success, so a name handled by
    // drawBlade never reaches drawPolearm.
    if (weapon == "none" || drawBlade(c, look, steel, gilt) || drawPolearm(c, look, steel, gilt)) {
        return;
    }
    if (weapon == "hammer") {
        drawShaft(c, look, -100, 36);
        c.draw("M-5-140L0-158L5-140Z", gilt);
        c.ellipse({0, -112}, 33, 31, inked(c.radial(material(look.metal), {0.35, 0.3}, 0.8), look.pen));
        // Narrow ovals on the ball's own centre read as ribs curving round it. Their height of
        // 30.5 keeps them just inside its 31.
        c.draw(oval({0, -112}, 20, 30.5) + oval({0, -112}, 7, 30.5), stroke(ink.alpha(0.5), look.pen));
        c.rect(-10, -85, 20, 9, gilt, 3);
    } else if (weapon == "axe") {
        drawShaft(c, look, -140, 60);
        c.draw("M-20-108L4-118Q26-122 34-146Q64-104 34-62Q26-90 4-94Z", steel);
        // Runs from -122 to -90, which covers the root of the blade between -118 and -94.
        c.rect(-8, -122, 16, 32, gilt, 3);
    } else if (weapon == "club") {
        c.draw("M-4 30L-15-124Q0-146 15-124L4 30Z", inked(c.lit(timber.lighter(0.2)), look.pen));
        c.draw("M-14-118l-11 3l11 6ZM14-108l11 3l-12 6ZM-12-90l-11 3l12 6ZM11-78l11 3l-12 6Z", steel);
    } else if (weapon == "fan") {
        c.draw("M0 6L-52-44Q0-92 52-44Z", inked(c.down({cream, look.trim.mix(white, 0.3)}), look.pen));
        c.draw("M0 6L-30-60M0 6L-10-67M0 6L10-67M0 6L30-60", stroke(timber, 1.2));
    } else if (weapon == "whisk") {
        drawShaft(c, look, -70, 24);
        c.draw(taper({{0, -68}, {14, -90}, {40, -70}, {46 + 5 * look.wind, 6}}, {3, 9, 11, 0}),
               inked(c.lit(cream), look.pen));
    } else if (weapon == "bow") {
        // The string goes first and ends at 104, so the limbs, which reach 108, cover its ends.
        c.line({-26, -104}, {-26, 104}, cream, 1.5);
        c.draw(taper({{-26, -108}, {-16, -84}, {8, -46}, {0, 0}, {8, 46}, {-16, 84}, {-26, 108}}, {2, 5, 5, 2}),
               inked(c.lit(timber), look.pen));
    } else if (weapon == "gourd") {
        c.haze({6, -76 + 5 * look.wind}, 34, 30, Colour(0x9cf060).alpha(0.7));
        c.draw(box(-4, -62, 8, 12) + oval({0, -40}, 13, 13), inked(c.lit(Colour(0xd98a34)), look.pen));
        // The belly overlaps the upper bulb, which ends at -27, by five units and is painted over
        // it, so the two read as one gourd.
        c.circle({0, -12}, 20, inked(c.lit(Colour(0xd98a34)), look.pen));
        drawTassel(c, look, {-6, -30});
    } else if (weapon == "orb") {
        c.haze({0, -36}, 52 + 5 * look.wind, 52 + 5 * look.wind, look.trim.lighter(0.3));
        c.draw(pathOf("M0-14C-30-16-22-48 {} -84C4-60 34-20 0-14Z", 6 * look.wind), fill(look.trim.mix(white, 0.35)));
        c.haze({0, -30}, 16, 20, white);
    } else {
        // A new weapon needs a branch here or in one of the two helpers, as an unknown name stops
        // the drawing.
        throw std::runtime_error("there is no weapon " + weapon);
    }
}

}  // namespace art
