/*
 * Draws halls, gates, walls, a tent and single roofs or lanterns out of shared parts. Each paint
 * function reads its parameters from the brush, sets the origin and sometimes the scale for its
 * box, then calls the parts, which draw around the current origin with up as negative y. The named
 * locals that hold a move keep it until their scope ends, so nested moves add up. Later strokes
 * cover earlier ones, which makes the order of calls the depth order. The gate gets its tower by
 * asking the brush for the hall painter by name, and the constants at the end tie such names to
 * functions.
 */
#include "ornaments.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

const Colour granite(0xbdb5a0);

// Callers fill the fields by position, so a new one belongs at the end. Those left out keep their
// defaults, as `crowned` does for the archway's roofs.
struct Roof {
    double half = 100;
    double height = 46;
    double ridge = 0.5;  ///< The ridge's share of the width.
    Colour tiles;
    bool crowned = true;  ///< A lower storey's roof has no ridge beam.
    bool thatched = false;
};

/// A hipped roof with upturned eaves; the middle of its eave is the origin.
void drawRoof(Canvas& c, const Roof& roof) {
    // The corners rise by the smaller of two limits, so neither a low roof nor a narrow one curls
    // too far. The defaults give min(19.3, 17) = 17, and thatch gets a tenth of that.
    const double lift = std::min(roof.height * 0.42, roof.half * 0.17) * (roof.thatched ? 0.1 : 1);
    // In these helpers k runs from -1 at the left corner to 1 at the right. The fifth power keeps
    // the eave nearly flat until close to its ends: at k = 0.5 it has risen by 1/32 of `lift`, at
    // k = 1 by all of it.
    const auto eave = [&](double k) { return Point{k * roof.half, -lift * std::pow(std::abs(k), 5)}; };
    const auto top = [&](double k) { return Point{k * roof.half * roof.ridge, -roof.height}; };
    const auto sag = [&](double k) { return Point{k * roof.half * (0.72 * roof.ridge + 0.28), -roof.height * 0.3}; };
    std::vector<Point> edge;
    for (int step = -10; step <= 10; ++step) {
        edge.push_back(eave(step / 10.0));
    }
    const Path slope = pathOf("{}Q{} {}L{}Q{} {}Z", curve(edge), sag(1), top(1), top(-1), sag(-1), eave(-1));
    {
        // The underside is drawn first and 3.5 lower, so the slope drawn next leaves just a rim of
        // it showing.
        const auto lowered = c.move({0, 3.5});
        c.draw(curve(edge), stroke(ink, 5.5));
        c.draw(curve(edge), stroke(roof.thatched ? timber : vermilion.darker(0.2), 3.2));
    }
    c.draw(slope, inked(c.down({roof.tiles.darker(0.32), roof.tiles, roof.tiles.lighter(0.25)}), 1.4));
    // Tiles lie about 7 units apart and thatch 3.5. A tiled half of 100 gives 14 rows and so 27
    // ribs, from k = -13/14 to 13/14; the corners themselves are left to the hips below.
    const int rows = std::max(4, static_cast<int>(roof.half / (roof.thatched ? 3.5 : 7)));
    for (int row = 1 - rows; row < rows; ++row) {
        const double k = static_cast<double>(row) / rows;
        const Path rib = pathOf("M{}Q{} {}", top(k), sag(k), eave(k));
        c.draw(rib, stroke(roof.tiles.darker(0.55).alpha(0.5), roof.thatched ? 0.8 : 3));
        if (!roof.thatched) {
            c.draw(rib, stroke(roof.tiles.lighter(0.35).alpha(0.75), 1.3));
            c.circle(eave(k), 1.9, inked(roof.tiles.lighter(0.4), 0.6));
        }
    }
    c.draw(slope, fill(c.across({white.alpha(0.12), white.alpha(0), black.alpha(0.22)})));
    const Colour trim = roof.thatched ? timber : roof.tiles.mix(gold, 0.6).lighter(0.15);
    for (double side : {-1, 1}) {
        const Path hip =
            pathOf("M{}Q{} {}l{}", top(side), sag(side), eave(side), Point{side * lift * 0.1, -lift * 0.25});
        c.draw(hip, stroke(ink, 4.6));
        c.draw(hip, stroke(trim, 2.6));
    }
    if (!roof.crowned) {
        return;
    }
    c.rect(top(-1).x - 2, -roof.height - 4, top(1).x * 2 + 4, 6, inked(c.lit(trim), 1.1), 2);
    for (double side : {-1, 1}) {
        const auto placed = c.move(top(side), roof.thatched ? 0.3 : 1);
        const auto mirrored = c.stretch(side, 1);
        c.draw("M-6 1L4 2C8-5 6-13-2-13C2-9 0-5-6-4Z", inked(c.lit(trim), 1.1));
    }
}

/// Hangs from the origin, 34 long.
void drawLantern(Canvas& c, Colour paper) {
    c.line({0, 0}, {0, 31}, ink, 0.8);
    c.haze({0, 14}, 13, 14, Colour(0xffb347).alpha(0.5));
    // Taller than the paper body, which covers y 6.4 to 21.6, so its ends show above and below as
    // caps.
    c.rect(-3.6, 4.5, 7.2, 19, inked(gold, 0.7), 1);
    c.ellipse({0, 14}, 9, 7.6, inked(c.radial({Colour(0xffc86a), paper.lighter(0.2), paper.darker(0.2)}), 0.8));
    c.draw(oval({0, 14}, 5.6, 7.5) + oval({0, 14}, 2, 7.5), stroke(paper.darker(0.4).alpha(0.6), 0.5));
    c.draw("M-1 25h2l1.3 8h-4.6Z", inked(paper, 0.5));
}

struct Storey {
    double half = 80;
    double height = 46;
    Colour pillars;
    Colour walls;
    bool door = true;
    bool open = false;
};

void drawWindow(Canvas& c, double x, double y, double width, double height) {
    c.rect(x, y, width, height, inked(c.down({Colour(0xd89a48), Colour(0xffd98a)}), 1, timber.darker(0.3)));
    Path bars;
    for (int bar = 1; bar < 4; ++bar) {
        bars += pathOf("M{} {}v{}M{} {}h{}", x + width * bar / 4, y, height, x, y + height * bar / 4, width);
    }
    c.draw(bars, stroke(timber, 0.7));
}

/// Stands on the origin.
void drawStorey(Canvas& c, const Storey& storey) {
    const double half = storey.half;
    const double height = storey.height;
    // Twice a whole number plus one is odd, so a middle bay centred on the origin is there for the
    // door. A half of 80 gives 5 bays of 32; any half below 60 gives 3.
    const int bays = std::max(1, static_cast<int>(half / 30)) * 2 + 1;
    const double bay = 2 * half / bays;
    if (!storey.open) {
        c.rect(-half, -height, 2 * half, height, inked(storey.walls, 1.2));
        c.rect(-half, -height * 0.2, 2 * half, height * 0.2, inked(granite.darker(0.2), 0.6));
    }
    for (int index = 0; index < bays && !storey.open; ++index) {
        const double x = -half + index * bay;
        if (index == bays / 2 && storey.door) {
            c.rect(x + 3, -height * 0.76, bay - 6, height * 0.76, inked(c.down({ink, Colour(0x6a3412)}), 1));
            c.haze({0, -height * 0.16}, bay * 0.35, height * 0.2, Colour(0xffc060).alpha(0.5));
        } else {
            drawWindow(c, x + bay * 0.22, -height * 0.68, bay * 0.56, height * 0.4);
        }
    }
    // One pillar more than there are bays puts one at both ends. They come after the walls and
    // cover the seams.
    for (int pillar = 0; pillar <= bays; ++pillar) {
        c.rect(-half + pillar * bay - 2.8, -height, 5.6, height,
               inked(c.across({storey.pillars.lighter(0.3), storey.pillars.darker(0.3)}), 0.8));
    }
    c.rect(-half - 3, -height, 2 * half + 6, 11, inked(Colour(0x23585c), 0.8));
    for (double x = -half + 2; x < half - 4; x += 9) {
        c.rect(x, -height + 6, 5, 3, fill(gold));
    }
    if (!storey.open) {
        c.rect(-half - 3, -height, 2 * half + 6, height * 0.5, fill(c.down({black.alpha(0.6), black.alpha(0)})));
    }
}

void drawRailing(Canvas& c, double from, double to, Colour colour) {
    Path rails = pathOf("M{0} -7H{1}M{0} -3H{1}", from, to);
    // At least one gap, so the division below is never by zero. A rail from 0 to 50 gets 4 gaps of
    // 12.5 and 5 posts.
    const int posts = std::max(1, static_cast<int>((to - from) / 11));
    for (int post = 0; post <= posts; ++post) {
        rails += pathOf("M{} 0v-9.5", from + (to - from) * post / posts);
    }
    c.draw(rails, stroke(ink.alpha(0.8), 3));
    c.draw(rails, stroke(colour, 1.7));
}

/// Its top is at y -26 to -16, the foot of its stairs at the origin.
void drawTerrace(Canvas& c, double half, bool railed) {
    c.haze({half * 0.08, -8}, half * 1.22, 16, black.alpha(0.5));
    c.draw(polygon({{-half + 12, -32}, {half - 12, -32}, {half, -18}, {-half, -18}}),
           inked(granite.lighter(0.18), 1.1));
    c.rect(-half, -18, 2 * half, 13, inked(c.down({granite.darker(0.12), granite.darker(0.38)}), 1.1));
    Path joints = pathOf("M{} -11.5H{}", -half, half);
    for (double x = -half + 9; x < half - 9; x += 18) {
        // The relative move of 9 staggers the lower course against the upper one. The loop stops 9
        // short of the end to keep that second joint on the stone.
        joints += pathOf("M{} -18v6.5m9 0v6.5", x);
    }
    c.draw(joints, stroke(ink.alpha(0.25), 0.7));
    const double stair = std::min(22.0, half * 0.3);
    for (int step = 0; step < 5; ++step) {
        c.rect(-stair - step, -19 + step * 3.7, 2 * (stair + step), 3.7,
               inked(c.down({granite.lighter(0.3), granite.darker(0.1)}), 0.6, granite.darker(0.6)));
    }
    if (railed) {
        const auto raised = c.move({0, -18});
        drawRailing(c, -half + 2, -stair - 3, cream);
        drawRailing(c, stair + 3, half - 2, cream);
    }
}

void drawSign(Brush& b, Point centre) {
    const std::string& sign = b.word("sign");
    if (sign.empty()) {
        return;
    }
    // size() counts bytes, and a Chinese character usually takes three in UTF-8, so it gets 12.6
    // units of board for text of size 12. Two such characters make a board 33.2 wide.
    const Point size{8 + 4.2 * static_cast<double>(sign.size()), 16};
    b.rect(centre.x - size.x / 2, centre.y - 8, size.x, size.y, {Colour(0x1c2c4c), gold, 1.3}, 1.5);
    b.text(sign, centre, 12, fill(Colour(0xffe08a)));
}

// Builds the hall upwards from its terrace. `floor` and `half` carry the state from storey to
// storey: the height at which the next one stands and half the width of its roof.
void paintHall(Brush& b) {
    const int storeys = std::max(1, b.count("storeys"));
    const double shrink = b.number("taper");
    constexpr double groundFloor = 48;
    constexpr double upperFloor = 33;
    constexpr double skirt = 19;
    const bool spire = b.flag("spire");
    const double crown = spire ? 38 : 44;
    // Terrace, walls, lower roofs and crown, plus room for the ridge ornaments or the spire. One
    // storey without a spire needs 24 + 48 + 44 + 16 = 132, four with one need 24 + 48 + 147 + 38
    // + 32 = 289.
    const double height = 24 + groundFloor + (storeys - 1) * (upperFloor + skirt - 3) + crown + (spire ? 32 : 16);
    // The hall is as broad as the box allows, so that it fills whatever size the layout needs.
    double half = std::max(34.0, height * b.w / b.h / 2 - 8);
    // The 16 gives back the 8 taken off `half` on each side. One storey in a square box has a half
    // of 58 and asks for 132 by 137.
    const auto standing = b.stand(2 * half + 16, height + 5);
    const auto raised = b.move({0, -5});
    drawTerrace(b, half * 0.94, b.flag("railing"));
    double floor = -24;
    for (int level = 0; level < storeys; ++level) {
        const bool last = level == storeys - 1;
        const double wall = level == 0 ? groundFloor : upperFloor;
        const auto placed = b.move({0, floor});
        drawStorey(b, {half * 0.72, wall, b.colour("pillars"), b.colour("walls"), level == 0, b.flag("open")});
        if (level > 0) {
            drawRailing(b, -half * 0.8, half * 0.8, b.colour("pillars").lighter(0.2));
        }
        for (double side : {-1, 1}) {
            // Without the flag the lantern is still drawn, but at a thousandth of its size, 0.034
            // units long.
            const auto hung = b.move({side * half * 0.86, -wall + 2}, b.flag("lanterns") ? 0.72 : 1e-3);
            drawLantern(b, Colour(0xe8452a));
        }
        const auto eaves = b.move({0, -wall});
        // A roof that carries another storey ends in a ridge a little wider than the walls above
        // it. With half 100 and taper 0.8 the ridge reaches 64, the next walls 57.6 and their
        // railing 64.
        const double ridge = last ? (spire ? 0.04 : 0.55) : shrink * 0.8;
        drawRoof(b, {half, last ? crown : skirt, ridge, b.colour("roof"), last && !spire, b.flag("thatch")});
        if (last && spire) {
            b.draw(pathOf("M-4 {}l4-30l4 30Z", -crown + 1), inked(b.lit(gold), 1));
            for (int bead = 0; bead < 3; ++bead) {
                b.ellipse({0, -crown - 3 - bead * 7.0}, 6.5 - bead * 1.5, 3.4, inked(b.lit(gold), 0.9));
            }
        }
        if (level == 0) {
            drawSign(b, {0, 10});
        }
        // The next storey starts 3 below the ridge just drawn and so hides it. The ground floor
        // takes `floor` from -24 to -88, and each further storey raises it by 49.
        floor -= wall + skirt - 3;
        half *= shrink;
    }
}

void drawBattlements(Canvas& c, double half, double height, Colour stone) {
    // The step makes the last block end as far from the edge as the first begins. A half of 99
    // gives 11 steps of 16.45, from x -96 to 85, where the last block ends at 96.
    for (double x = -half + 3; x < half - 10; x += (2 * half - 17) / std::floor(half / 9)) {
        c.rect(x, -height - 8, 11, 10, inked(stone.lighter(0.1), 1));
    }
    const Path face = polygon({{-half + 3, -height}, {half - 3, -height}, {half, 0}, {-half, 0}});
    c.draw(face, inked(c.down({stone.lighter(0.08), stone.darker(0.35)}), 1.3));
    const auto clipped = c.clip(face);
    Path joints;
    for (int course = 1; course * 8 < height + 8; ++course) {
        joints += pathOf("M{} {}H{}", -half, course * -8, half);
        for (double x = -half + course % 2 * 9; x < half; x += 18) {
            joints += pathOf("M{} {}v8", x, course * -8);
        }
    }
    c.draw(joints, stroke(ink.alpha(0.22), 0.8));
}

// Works in the box's own units without scaling, so a larger wall shows more stones, not larger
// ones.
void paintWall(Brush& b) {
    const auto placed = b.move({b.w / 2, b.h - 1});
    drawBattlements(b, b.w / 2 - 1, b.h - 11, b.colour("stone"));
}

void paintGate(Brush& b) {
    constexpr double wall = 62;
    const int storeys = b.count("storeys");
    const double tower = 62 + 48.0 * storeys;
    const double height = wall + tower - 16;
    const double half = std::max(60.0, height * b.w / b.h / 2 - 3);
    const auto standing = b.stand(2 * half + 6, height + 4);
    const auto raised = b.move({0, -4});
    b.haze({0, -4}, half, 9, black.alpha(0.5));
    // The tower's box reaches 20 below the top of the wall, and the wall drawn next hides its
    // foot. With one storey the box spans y -152 to -42 and the wall's top is at -62.
    b.paint(fmt::format("hall {} storeys={}", b.word("roof"), storeys), {0, 20 - wall - tower / 2},
            {std::min(half * 1.8, 230.0), tower});
    drawBattlements(b, half, wall, b.colour("stone"));
    b.draw("M-25 0V-24A25 22 0 0 1 25-24V0Z", inked(b.colour("stone").lighter(0.2), 1.2));
    b.draw("M-19 0V-23A19 17 0 0 1 19-23V0Z", inked(b.down({vermilion.darker(0.6), vermilion}), 1.2));
    b.line({0, 0}, {0, -40}, ink, 1.2);
    for (int stud = 0; stud < 24; ++stud) {
        // Six columns and four rows: stud 13 falls in column 1, row 2, at x -8.25 and y -19. `stud
        // / 6` has to stay an integer division.
        b.circle({-13.75 + stud % 6 * 5.5, -6.0 - stud / 6 * 6.5}, 1.1, fill(gold));
    }
    drawSign(b, {0, -54});
}

void paintArchway(Brush& b) {
    const auto standing = b.stand(190, 150);
    const Colour pillars = b.colour("pillars");
    b.haze({0, -6}, 92, 8, black.alpha(0.45));
    for (double x : {-68, -30, 30, 68}) {
        const double tall = std::abs(x) > 40 ? 76 : 108;
        b.rect(x - 4, -tall, 8, tall - 6, inked(b.across({pillars.lighter(0.3), pillars.darker(0.3)}), 1));
        b.rect(x - 7, -20, 14, 16, inked(b.lit(granite), 1), 2);
    }
    // The middle comes last, so its beam covers the inner ends of the side roofs, which reach in
    // to x -13 and 13.
    for (double x : {-52, 52, 0}) {
        const auto placed = b.move({x, x == 0 ? -106.0 : -76.0});
        const double half = x == 0 ? 34 : 22;
        b.rect(-half, 0, 2 * half, 20, inked(Colour(0x23585c), 1));
        b.rect(-half, 16, 2 * half, 4, inked(pillars, 0.8));
        drawRoof(b, {half + 17, x == 0 ? 24.0 : 17.0, 0.6, b.colour("roof")});
    }
    drawSign(b, {0, -92});
}

void paintTent(Brush& b) {
    const auto standing = b.stand(130, 104);
    const Colour cloth = b.colour("cloth");
    const Colour trim = b.colour("trim");
    b.haze({4, -9}, 64, 10, black.alpha(0.5));
    b.draw("M-48-44H48L53-10Q0 2-53-10Z", inked(b.across({cloth, cloth.lighter(0.1), cloth.darker(0.4)})));
    b.draw("M0-42Q-4-18-17-4H17Q4-18 0-42Z", inked(ink.lighter(0.6)));
    // Drawn after the doorway, so the roof's lower edge, at y -38.5 in the middle, hides the
    // doorway's tip at -42.
    b.draw("M0-82Q-18-58-55-45Q0-32 55-45Q18-58 0-82Z",
           inked(b.across({cloth, cloth.lighter(0.15), cloth.darker(0.35)})));
    b.draw("M0-82Q-8-58-26-40M0-82Q8-58 26-40", stroke(cloth.darker(0.4), 1));
    b.draw("M-55-45Q0-32 55-45v6Q0-25-55-39Z", inked(trim, 1));
    b.line({0, -81}, {0, -101}, ink, 1.8);
    b.draw("M1-101q10-1 20 5q-10 2-20 6Z", inked(trim, 1));
}

void paintRoof(Brush& b) {
    // The margins hold what drawRoof puts outside its height: about 6 below the eave and 13 for
    // the ornaments above the ridge.
    const auto placed = b.move({b.w / 2, b.h - 7});
    drawRoof(b, {b.w / 2 - 6, b.h - 22, b.number("ridge"), b.colour("tiles")});
}

void paintLantern(Brush& b) {
    // The turn is about the hanging point, so the top of the cord stays still while the lantern
    // swings.
    const auto hung = b.move({b.w / 2, 0}, std::min(b.w / 22, b.h / 34), 4 * wave(b.t));
    drawLantern(b, b.colour("colour"));
}

const Painter hall{
    "hall",
    "roof=teal storeys=1 sign= pillars=red walls=#f0e2c0 taper=0.8 spire=0 open=0 thatch=0 railing=0 lanterns=1",
    "A timber hall on a terrace, as broad as its box. A pagoda is storeys=4 spire=1 taper=0.88; a pavilion "
    "open=1 spire=1; a hut thatch=1 roof=tan pillars=wood.",
    paintHall};
const Painter gate{"gate", "roof=slate storeys=1 sign= stone=stone", "A city gate under its tower.", paintGate};
const Painter wall{"wall", "stone=stone", "A stretch of battlements.", paintWall};
const Painter archway{"archway", "roof=teal sign= pillars=red", "A memorial archway.", paintArchway};
const Painter tent{"tent", "cloth=cream trim=red", "An army tent.", paintTent};
const Painter roof{"roof", "tiles=teal ridge=0.6", "A tiled roof alone.", paintRoof};
const Painter lantern{"lantern", "colour=#e0361c", "A swinging paper lantern.", paintLantern};

}  // namespace
}  // namespace art
