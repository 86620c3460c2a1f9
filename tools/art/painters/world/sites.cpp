// The plans of the world map's open country. A mine of rank 0 is worked out.
#include "estate.h"

namespace art {
namespace {

using namespace mapView;

// Members left out keep House's defaults: one storey, standing on the ground. At this grandeur a
// bay needs 11.05 of half length, so the left side gets 3 bays and the right one, at 11, a single
// bay.
const House shed{.half = {15, 11},
                 .roof = Colour(0xc2a05c),
                 .terrace = 0,
                 .walls = Colour(0xdcc498),
                 .pillars = timber,
                 .grandeur = 0.85};

// Rank 0 leaves stumps and two firs and returns early; any other rank adds the standing wood, the
// shed and the logs.
void buildLumberCamp(Estate& e) {
    e.lay("clearing #b8a470", {}, {270, 134});
    if (e.b.count("rank") == 0) {
        e.lay("stumps count=8", {4, 4}, {190, 90});
        e.put("firs count=2 tall=44", {-34, -22}, {70, 58});
        return;
    }
    e.put("firs count=11 tall=80", {-6, -6}, {220, 140});
    e.house({46, 8}, shed);
    e.put("logs", {14, 50}, {66, 50});
    e.lay("stumps count=2", {52, 44}, {60, 36});
}

void buildFarm(Estate& e) {
    const bool isRipe = e.b.count("rank") > 0;
    const Colour soil = isRipe ? Colour(0x8a6a3c) : Colour(0xa8905c);
    e.lay("clearing #b4ac6c", {}, {280, 140});
    // The fields reach from 3 to 55 on each axis, which leaves a strip 6 wide between them. They
    // are listed from far to near, so that tall stalks overlap the field behind.
    for (const Point field : {Point{-29, -29}, Point{29, -29}, Point{-29, 29}, Point{29, 29}}) {
        // Drops the far field, at (-29, -29), where the ripe farm has its house.
        if (isRipe && field.x + field.y < 0) continue;
        drawBlock(e.b, {field, {26, 26}, 0, 2, soil.darker(0.15)});
        for (double v = -20; v <= 20; v += 10) {
            // Height 2 is the thickness of the soil block, so the furrows and the roots lie on its
            // top. A change to one needs the same change to the other.
            e.b.line(project(field + Point{-23, v}, 2), project(field + Point{23, v}, 2), soil.darker(0.3), 2.4);
            Path stalks;
            Path ears;
            // Ripe rows are denser, with 13 stalks against 7.
            for (double u = -22; u <= 22; u += isRipe ? 3.4 : 7) {
                const Point root = project(field + Point{u, v}, 2);
                // The tip is offset in the picture after projecting, where a negative y points up.
                const Point tip = root + Point{e.b.dice.around(2), isRipe ? -e.b.dice.between(9, 13) : -4};
                stalks += polyline({root, tip});
                if (isRipe) ears += oval(tip, 1.9, 3.8);
            }
            e.b.draw(stalks, stroke(Colour(0xd8bc62), 1.4));
            e.b.draw(ears, inked(Colour(0xfad454), 0.5, Colour(0xa8741c)));
        }
    }
    if (!isRipe) return;
    e.tree("round", {-52, -14}, 64);
    // Borrows the shed's roof and walls, but keeps the default grandeur of 1 and so stands taller.
    e.house({-28, -30}, {.half = {21, 14}, .roof = shed.roof, .terrace = 0, .walls = shed.walls, .pillars = timber});
    e.put("grain", {4, -50}, {34, 40});
}

// `rock` is spliced into the options of the crags, while `ore` is a complete painting of its own,
// used three times and only in a mine that is still worked.
void buildPit(Estate& e, const std::string& rock, const std::string& ore) {
    const bool isRich = e.b.count("rank") > 0;
    e.lay("clearing #a8a080", {}, {270, 134});
    const Point size = isRich ? Point{210, 140} : Point{160, 84};
    e.put(fmt::format("crags {} foot=#9c967c scrub=0 firs=0", rock), {6, 6}, size);
    // The lambda copies isRich and refers to the Estate, so it doesn't depend on this function's
    // locals, but the Estate must still exist when it runs.
    e.add(20, [&e, isRich] {
        const auto placed = e.b.move({-6, 16}, isRich ? 1 : 0.72);
        e.b.draw("M-16 0V-30H16V0Z", fill(e.b.down({ink, ink.lighter(0.2)})));
        // The worked mine has two posts and a lintel; the other adds two crossed planks that bar
        // the mouth.
        const Path beams =
            isRich ? "M-17 1V-31M17 1V-31M-23-31H23" : "M-17 1V-31M17 1V-31M-23-31H23M-19-6L19-24M-19-22L19-8";
        e.b.draw(beams, stroke(ink, 7));
        e.b.draw(beams, stroke(timber.lighter(0.35), 4.6));
    });
    if (!isRich) {
        e.put("rocks #9a968a moss=none", {46, 14}, {34, 22});
        return;
    }
    e.put(ore, {54, 0}, {56, 50});
    e.put(ore, {2, 58}, {44, 40});
    e.put(ore, {48, 42}, {32, 28});
}

void buildIronMine(Estate& e) {
    buildPit(e, "rock=#8c7c70 cap=#96583c", "bars iron");
}

void buildMithrilMine(Estate& e) {
    buildPit(e, "rock=#8c9cb0 cap=#dce8f4", "crystals #a8dcf8");
}

void buildMoneyTree(Estate& e) {
    e.lay("clearing", {}, {220, 110});
    // The trees below pass the same 8 as their last argument, so it has to follow the height of
    // this block.
    drawBlock(e.b, {{}, {26, 26}, 0, 8, Colour(0xc9c0aa), true});
    if (e.b.count("rank") == 0) {
        e.put("tree bare", {}, {110, 110}, 8);
        return;
    }
    e.put("tree round leaves=#e8b428", {}, {128, 128}, 8);
    for (const Point coin : {Point{-34, -56}, Point{-4, -46}, Point{30, -60}, Point{-12, -86}, Point{18, -84}}) {
        // `coin` is copied because the loop variable ends with each pass. The point goes to paint
        // without being projected, so it is an offset in the picture, and the coins hang above the
        // origin.
        e.add(1, [&e, coin] { e.b.paint("coins gold count=1", coin, {19, 19}); });
    }
    e.put("ingots count=3", {44, 14}, {50, 40});
    e.put("ingots", {10, 46}, {32, 26});
}

void buildSacredMountain(Estate& e) {
    const Colour roof(0xd8a030);
    e.b.draw(plot({}, {290, 290}), {Colour(0x86a65a), Colour(0x8cac5c), 30});
    e.lay("flowers none count=90", {120, 120}, {760, 300});
    e.lay("flowers count=24", {200, 220}, {220, 90});
    e.put("crags scrub=7 firs=22", {-30, -30}, {780, 480});
    e.put("crags scrub=4", {-130, 190}, {330, 220});
    e.put("crags scrub=4", {190, -130}, {330, 240});
    e.add(-50, [&e] {
        for (const Point cloud : {Point{-170, -120}, Point{-60, -96}, Point{130, -170}, Point{210, -110}}) {
            e.b.haze(cloud, 150, 30, white.alpha(0.5));
        }
    });
    // Both paths, the gate and the censer share u = 130, which keeps the approach to the temple
    // straight; move them together.
    e.path({130, 130}, {84, 74}, Colour(0xd4cab0));
    e.path({130, 246}, {12, 42});
    e.lay("pond lotus=2", {-10, 220}, {190, 96});
    // A terrace higher than 8 is drawn with masonry joints, and the longer u side puts the door on
    // the left.
    e.house({124, 96}, {.half = {46, 26}, .roof = roof, .storeys = 2, .terrace = 10, .grandeur = 1.2});
    // The square plan is what gives the tower its spire. With this taper the half shrinks from 17
    // to about 10.2 at the fifth storey.
    e.house({226, 40}, {.half = {17, 17}, .roof = roof, .storeys = 5, .grandeur = 0.95, .taper = 0.88});
    e.house({130, 206}, {.half = {18, 6}, .roof = roof, .terrace = 0});
    e.put("censer", {130, 160}, {30, 38});
    e.put("stele 名山", {176, 236}, {36, 56});
    for (const Point place : {Point{40, 130}, Point{240, 150}, Point{70, 256}}) e.tree("blossom", place, 70);
    for (const Point place : {Point{250, 250}, Point{-100, 262}, Point{262, -20}, Point{262, 100}}) {
        e.put("firs count=5 tall=56", place, {110, 86});
    }
}

const EstatePlan lumberCamp{"lumbercamp", 1, 1, buildLumberCamp};
const EstatePlan farm{"farm", 1, 1, buildFarm};
const EstatePlan ironMine{"ironmine", 1, 1, buildIronMine};
const EstatePlan mithrilMine{"mithrilmine", 1, 1, buildMithrilMine};
const EstatePlan moneyTree{"moneytree", 1, 1, buildMoneyTree};
const EstatePlan sacredMountain{"sacredmountain", 4, 4, buildSacredMountain};

}  // namespace
}  // namespace art
