// The plans of all that people live in on the world map.
#include "estate.h"

namespace art {
namespace {

using namespace mapView;

const Colour thatch(0xc2a05c);
const Colour slate(0x5d6e84);
const Colour teal(0x35888a);
const Colour imperial(0xe6ac2e);
const Colour masonry(0xb4b0a2);
const Colour marble(0xcac4b4);
const Colour earth(0xcdb582);
const Colour lawn(0x8cb064);
const Colour redWall(0xb84a34);

// Fields left out here, such as the storeys, keep the defaults that House gives them.
House hut(Point half) {
    return {.half = half, .roof = thatch, .terrace = 0, .walls = Colour(0xdcc498), .pillars = timber, .grandeur = 0.8};
}

House dwelling(Point half, Colour roof, int storeys = 1) {
    return {.half = half, .roof = roof, .storeys = storeys, .terrace = 2, .pillars = timber, .grandeur = 0.85};
}

// Always square, as one half size serves for both axes.
House pagoda(double half, Colour roof, int storeys, double grandeur) {
    return {.half = {half, half}, .roof = roof, .storeys = storeys, .grandeur = grandeur, .taper = 0.88};
}

/// A player's seat: a stockade at rank 1, walled from 3, fortified from 5, golden from 9.
void buildCity(Estate& e) {
    const int rank = e.b.count("rank");
    const Colour roof = e.b.colour("roof");
    // The yard grows with the rank, from 47.4 at rank 1 to 60 at rank 10. Pieces placed relative
    // to half move out with the wall, while those with fixed numbers stay put.
    const double half = 46 + rank * 1.4;
    // Rank 2 still has a palisade, rank 4 a cream garden wall and rank 5 a masonry rampart. Towers
    // follow at 6 and red walls at 10.
    const Enclosure enclosure = rank < 3 ? Enclosure::palisade : rank < 5 ? Enclosure::gardenWall : Enclosure::rampart;
    e.compound({.half = {half, half},
                .enclosure = enclosure,
                .floor = rank < 3 ? earth : Colour(0xcfc8b2),
                .walls = rank < 5    ? cream
                         : rank < 10 ? masonry
                                     : redWall,
                .roofs = roof,
                .grandeur = 0.9,
                .hasTowers = rank >= 6});
    // Centred at half / 2 with a half length of half / 2, the path always runs from the middle of
    // the yard to its front wall.
    e.path({0, half / 2}, {7, half / 2});
    if (rank == 1) {
        e.house({-4, -16}, hut({25, 16}));
        e.put("logs", {28, 20}, {30, 24});
    } else {
        // The integer division adds a storey at every fourth rank: one at ranks 2 and 3, two from
        // 4, three from 8. At rank 10 the hall measures 31 by 19 from its centre.
        e.house({-4, -16}, {.half = {24 + rank * 0.7, 15 + rank * 0.4},
                            .roof = roof,
                            .storeys = 1 + rank / 4,
                            .terrace = 2.0 + rank * 0.6,
                            .pillars = rank < 3 ? timber : vermilion,
                            .grandeur = 0.9});
        e.house({half - 20, 22}, rank < 3 ? hut({8, 12}) : dwelling({8, 13}, roof));
    }
    // Storeys come out as 2 at rank 7, 3 at ranks 8 and 9, and 4 at rank 10, since rank / 9 holds
    // back one storey from rank 9 on. The pagoda takes the corner where lower ranks grow a pine.
    if (rank >= 7) e.house({half - 14, -half + 20}, pagoda(8, roof, rank - 5 - rank / 9, 0.6));
    e.tree(rank % 2 == 0 ? "blossom" : "round", {-half + 17, 22}, 50);
    if (rank < 7) e.tree("pine", {half - 12, -half + 16}, 54);
    e.put("flag red pointed=1 drop=40%", {-half + 14, -2}, {28, 50}, 16);
}

void buildRuins(Estate& e) {
    const Colour charred(0x5c544c);
    // Rank 1 leaves the remains of a timber fence, and other ranks leave broken stone.
    const Colour stone = e.b.count("rank") == 1 ? timber.lighter(0.2) : masonry.darker(0.15);
    e.lay("clearing #4c443a", {}, {250, 128});
    // Steps of 12.5 are exact in binary, so the loop reaches 50 and gives nine places along a
    // side.
    for (double along = -50; along <= 50; along += 12.5) {
        // One position on each of the four sides per step. The corners come up twice and so have
        // two chances of a surviving piece.
        for (const Point place : {Point{along, -50}, Point{-50, along}, Point{along, 50}, Point{50, along}}) {
            // Pieces on the sides that run along x are long in x, the others in y. The exact
            // comparison works because the coordinate is a copy of along. A length of 12.4 nearly
            // fills the step of 12.5.
            const Point half = place.x == along ? Point{6.2, 3.5} : Point{3.5, 6.2};
            if (e.b.dice.chance(0.68)) e.block({place, half, 0, e.b.dice.between(4, 19), stone, true});
        }
    }
    // The hall's floor is 5 high, and the pillars below start at that height to stand on it.
    drawBlock(e.b, {{-4, -10}, {30, 22}, 0, 5, masonry.darker(0.3)});
    // Two rows of four: x runs through -28, -12, 4 and 20, with the first four pillars at the back
    // and the rest in front.
    for (int pillar = 0; pillar < 8; ++pillar) {
        e.block(
            {{-28.0 + pillar % 4 * 16, pillar < 4 ? -26.0 : 6.0}, {1.8, 1.8}, 5, e.b.dice.between(10, 42), charred});
    }
    e.put("roof #4a4c52 rotate=16", {12, 4}, {66, 40});
    e.put("rocks #8a8478 moss=none", {-20, 28}, {40, 24});
    e.put("rocks #8a8478 moss=none", {34, 26}, {30, 20});
    e.tree("bare", {34, -30}, 66);
    e.put("smoke #3a3634/0.6", {-4, -4}, {70, 100}, 10);
}

void buildFort(Estate& e) {
    // The watchtower below repeats this colour as text, so the two have to change together.
    const Colour tar(0x4a4044);
    e.lay("clearing #9c8660", {}, {276, 140});
    e.compound({.half = {54, 54},
                .enclosure = Enclosure::palisade,
                .floor = earth.darker(0.15),
                .roofs = tar,
                .grandeur = 1.25});
    e.house({-8, -16}, {.half = {28, 18}, .roof = tar, .storeys = 2, .walls = Colour(0xb08c5c), .pillars = timber});
    e.put("watchtower #4a4044", {40, -40}, {54, 104});
    e.put("tent tan trim=crimson", {32, 20}, {50, 42});
    e.put("flag night mark=寨 edge=scarlet drop=46%", {-38, 36}, {46, 76}, 8);
}

void buildHeadquarters(Estate& e) {
    const Colour roof = e.b.colour("roof");
    e.compound({.half = {66, 66},
                .enclosure = Enclosure::rampart,
                .walls = masonry.lighter(0.2),
                .roofs = roof,
                .hasTowers = true});
    // Covers 6 to 66 and so ends exactly at the front wall; a change to the compound's half size
    // must be carried over here.
    e.path({0, 36}, {9, 30}, vermilion);
    e.house({-4, -10}, {.half = {34, 26}, .roof = roof, .storeys = 3, .terrace = 10});
    e.put("flag red mark=盟 drop=46%", {-40, 42}, {46, 78}, 14);
    e.put("flag red mark=盟 drop=46%", {56, -26}, {46, 78}, 14);
    e.put("censer fire=1", {38, 38}, {30, 38});
}

void buildTower(Estate& e) {
    // Rank 0 stands for a tower still under construction, which gets a shorter stump, scaffolding
    // and a pile of logs.
    const bool isBuilt = e.b.count("rank") > 0;
    e.lay("clearing", {}, {170, 86});
    // One callback holds the whole tower, so its pieces are painted in the order written. It keeps
    // a reference to the Estate, which must outlive it, and its own copy of the flag.
    e.add(0, [&e, isBuilt] {
        drawBlock(e.b, {{}, {22, 22}, 0, 8, masonry, true});
        // Heights stack: the base is 8, and the shaft adds 48 to reach 56, where the rampart sits.
        // That adds 8 more, so the house starts at 64. The unfinished shaft stops at 34.
        drawBlock(e.b, {{}, {16, 16}, 8, isBuilt ? 48.0 : 26.0, masonry, true});
        e.b.draw(polygon({project({-5, 16}, 8), project({-5, 16}, 25), project({5, 16}, 25), project({5, 16}, 8)}),
                 fill(ink.lighter(0.15)));
        if (isBuilt) {
            drawRampart(e.b, {{}, {20, 20}, 56, 8, masonry});
            drawHouse(e.b, {}, {.half = {12, 12}, .roof = teal, .floor = 64, .terrace = 0});
            // Leaves the callback only; the flag and rocks after it are still placed.
            return;
        }
        Path poles;
        // Only the two near sides get poles, because the stump hides the far ones.
        for (const Point corner : {Point{-24, 24}, Point{0, 24}, Point{24, 24}, Point{24, 0}, Point{24, -24}}) {
            poles += polyline({project(corner), project(corner, 74)});
        }
        for (const double level : {22, 44, 66}) {
            poles += polyline({project({-27, 24}, level), project({24, 24}, level), project({24, -27}, level)});
        }
        poles += polyline({project({-24, 24}, 22), project({24, 24}, 66), project({24, -24}, 22)});
        // The same poles are drawn twice, dark at 3.4 and then light at 2, which leaves an edge of
        // 0.7 on either side.
        e.b.draw(poles, stroke(ink.alpha(0.8), 3.4));
        e.b.draw(poles, stroke(thatch.lighter(0.2), 2));
    });
    e.put(isBuilt ? "flag red pointed=1 drop=40%" : "logs", {40, -6}, isBuilt ? Point{30, 54} : Point{36, 28});
    e.put("rocks", {-6, 38}, {28, 20});
}

void buildBastion(Estate& e) {
    const double reach = cellSide / 2;
    // Stubs of wall run out on all four sides, so that the one picture joins its neighbours along any side.
    const auto stub = [&e](Point centre, Point half) {
        // The key is the sum of the ground coordinates: the stubs on the negative sides sort
        // before the core at 0, and the others after it. Centre and half are copied, as they are
        // gone by the time the callback runs.
        e.add(centre.x + centre.y, [=, &e] { drawRampart(e.b, {centre, half, 0, 26, masonry}); });
    };
    constexpr double core = 38;
    // Centres a stub between the core and the cell's edge. With a reach of 78, say, the middle is
    // 58 and the half length 20, so the wall runs from 38 to 78 and meets the next cell without a
    // gap.
    const double middle = (reach + core) / 2;
    for (const double side : {-1, 1}) {
        stub({side * middle, 0}, {reach - middle, 13});
        stub({0, side * middle}, {13, reach - middle});
    }
    // The core's wall is 34 high against the stubs' 26, and the house takes that 34 as its floor.
    e.add(0, [&e] {
        drawRampart(e.b, {{}, {core, core}, 0, 34, masonry});
        drawHouse(e.b, {}, {.half = {20, 20}, .roof = slate, .storeys = 2, .floor = 34, .terrace = 0, .grandeur = 0.9});
    });
}

void buildPalace(Estate& e) {
    e.compound({.half = {296, 296},
                .enclosure = Enclosure::rampart,
                .floor = Colour(0xdcd4bc),
                .walls = redWall,
                .roofs = imperial,
                .grandeur = 2.1,
                .hasTowers = true});
    e.path({0, 170}, {24, 126}, cream);
    // Laid over the cream road of the same length, leaving a border of 13 on both sides. Both run
    // from 44 to the front wall at 296.
    e.path({0, 170}, {11, 126}, vermilion.lighter(0.1));
    e.house({0, -220}, {.half = {90, 32}, .roof = imperial, .storeys = 2, .terrace = 10, .grandeur = 1.5});
    // Terraces, stairs and hall share one callback, because they overlap too closely to be sorted
    // as separate pieces.
    e.add(-60, [&e] {
        drawBlock(e.b, {{0, -40}, {150, 106}, 0, 12, marble, true});
        drawBlock(e.b, {{0, -44}, {132, 88}, 12, 12, marble, true});
        // The steps are full blocks that sink towards the viewer, from 24 high at 48 to 3 high at
        // 90. Each is 6 deep and set 6 further on, so they touch, and the first is level with the
        // upper terrace.
        for (int step = 0; step < 8; ++step) {
            drawBlock(e.b, {{0, 48 + step * 6.0}, {26, 3}, 0, 24 - step * 3.0, marble});
        }
        // The floor of 24 is the sum of the two terraces of 12 and must follow them.
        drawHouse(e.b, {0, -50},
                  {.half = {100, 54}, .roof = imperial, .storeys = 2, .floor = 24, .terrace = 0, .grandeur = 2.3});
    });
    // Mirrors the grounds about the central road by flipping the sign of x.
    for (const double side : {-1, 1}) {
        e.house({side * 226, -30}, {.half = {24, 64}, .roof = imperial, .terrace = 7, .grandeur = 1.4});
        e.house({side * 216, -206}, pagoda(24, imperial, 4, 1.2));
        e.path({side * 160, 180}, {96, 66}, lawn);
        e.lay("pond lotus=4", {side * 140, 186}, {170, 88});
        e.house({side * 222, 150}, pagoda(15, teal, 1, 1.2));
        e.tree("blossom", {side * 90, 128}, 74);
        e.tree("pine", {side * 226, 222}, 84);
        e.tree("willow", {side * 170, 120}, 76);
        e.tree("pine", {side * 144, -236}, 84);
        e.put("censer", {side * 48, 104}, {38, 48});
        // Two rows of flags beside the road. The shift of 14 has the same sign for both sides, so
        // it is not mirrored.
        for (const double v : {170, 230})
            e.put("flag yellow edge=red pointed=1 drop=40%", {side * 38 + 14, v - 14}, {32, 62});
    }
}

void buildKeep(Estate& e) {
    e.compound({.half = {136, 136},
                .enclosure = Enclosure::rampart,
                .walls = masonry,
                .roofs = teal,
                .grandeur = 1.5,
                .hasTowers = true});
    // Runs from 24 to 136, from near the hall to the front wall.
    e.path({0, 80}, {14, 56}, cream);
    e.house({-6, -34}, {.half = {62, 42}, .roof = teal, .storeys = 3, .terrace = 14, .grandeur = 1.45});
    for (const double side : {-1, 1}) {
        e.house({side * 88, 66}, {.half = {16, 30}, .roof = teal});
        e.tree("pine", {side * 104, -70}, 72);
        e.tree("blossom", {side * 42, 84}, 54);
    }
}

/// A walled manor, laid out in one of three ways.
void buildManor(Estate& e) {
    const int rank = e.b.count("rank");
    const Colour roof = e.b.colour("roof");
    // Even and odd ranks mirror the garden, while the remainder by 3 picks the buildings and the
    // remainder by 4 the trees, so the full pattern repeats after 12 ranks.
    const double side = rank % 2 == 0 ? 1 : -1;
    e.compound({.half = {134, 134}, .floor = lawn, .roofs = roof, .grandeur = 1.35});
    e.path({0, -52}, {112, 62}, Colour(0xd4cab0));
    e.path({0, 72}, {12, 62});
    e.house({0, -58},
            {.half = {52, 30}, .roof = roof, .storeys = rank % 3 == 0 ? 1 : 2, .terrace = 8, .grandeur = 1.25});
    // At rank 4 this is a two-storeyed dwelling on the left. Rank 5 gets a pagoda of five storeys
    // on the right, and rank 6 one of three on the left beside a main hall of a single storey.
    e.house({-side * 98, -84}, rank % 3 == 1 ? dwelling({16, 26}, roof, 2) : pagoda(16, roof, 3 + rank % 3, 0.9));
    e.house({-side * 84, 58}, {.half = {19, 38}, .roof = roof});
    e.lay("pond lotus=3", {side * 68, 66}, {138, 72});
    e.house({side * 102, 4}, pagoda(11, roof, 1, 0.9));
    e.put("rocks", {side * 34, 30}, {36, 32});
    // The remainder by 4 indexes this list, so it needs four entries and a rank that is not
    // negative.
    const char* const blossoms[] = {"blossom", "maple", "willow", "bamboo"};
    for (const Point place : {Point{side * 98, -104}, Point{side * 104, -56}, Point{side * 112, 108}}) {
        e.tree(blossoms[rank % 4], place, 68);
    }
    e.tree("pine", {-side * 38, 100}, 60);
    e.tree("round", {-side * 112, 114}, 58);
}

/// One cell of a town: two houses and a tree in a yard.
void buildTownHouse(Estate& e) {
    const int rank = e.b.count("rank");
    const Colour roof = e.b.colour("roof");
    // Even ranks are walled, odd ones are open lawns reaching slightly further, 56 instead of 54.
    if (rank % 2 == 0) {
        e.compound({.half = {54, 54}, .roofs = roof, .grandeur = 0.85});
    } else {
        e.path({}, {56, 56}, lawn);
    }
    // Rank 1 raises the main house to two storeys, and rank 3 turns the smaller one into a pagoda,
    // so neighbouring cells of different rank don't look alike.
    e.house({-12, -24}, dwelling({28, 17}, roof, rank == 1 ? 2 : 1));
    e.house({32, 22}, rank == 3 ? pagoda(12, roof, 2, 0.75) : dwelling({12, 20}, roof));
    const char* const kinds[] = {"round", "willow", "blossom", "maple"};
    e.tree(kinds[rank % 4], {-32, 28}, 58);
    e.tree("round", {40, -36}, 46);
}

void buildLongHall(Estate& e) {
    const Colour roof = e.b.colour("roof");
    e.path({}, {138, 57}, lawn);
    e.path({0, 22}, {138, 9});
    // Here the rank is the number of storeys itself, so it should be at least 1.
    e.house({0, -18}, {.half = {54, 24}, .roof = roof, .storeys = e.b.count("rank"), .terrace = 6});
    for (const double side : {-1, 1}) {
        e.house({side * 100, -20}, dwelling({22, 16}, roof));
        e.tree(side < 0 ? "pine" : "blossom", {side * 116, 42}, 56);
        e.put("shrubs count=2 radius=11", {side * 56, 46}, {50, 34});
    }
}

void buildMarket(Estate& e) {
    // One colour per shop, indexed by the loop below; a fifth shop would need a fifth entry.
    const Colour awnings[] = {vermilion, imperial, teal, cream};
    e.path({}, {57, 138}, Colour(0xd8ceb4));
    for (int shop = 0; shop < 4; ++shop) {
        // The shops stand at -102, -34, 34 and 102, evenly spaced about the middle of the plot.
        const double v = -102 + shop * 68;
        e.house({-30, v}, dwelling({15, 24}, shop % 2 == 0 ? slate : Colour(0x8a5a44), 1 + shop % 2));
        e.block({{38, v}, {7, 13}, 0, 8, timber.lighter(0.3)});
        for (const double end : {-13, 13}) e.block({{45, v + end}, {0.7, 0.7}, 0, 21, timber});
        // The awning rests on poles 21 high. Its key of v + 60 lies just beyond the nearer pole,
        // whose coordinates add up to v + 58, so the cloth is painted over both poles. Here v and
        // the colour are copied because the loop has moved on when the callback runs.
        e.add(v + 60, [&e, v, cloth = awnings[shop]] { drawBlock(e.b, {{38, v}, {10, 16}, 21, 2.5, cloth}); });
        e.put("figure peasant head=1.5 weapon=", {12, v + 18}, {24, 32});
    }
}

// The two numbers are the cells a plan takes up along x and y. The long hall, 2 by 1, reaches 138
// by 57 from its centre, and the market, 1 by 2, has the same measures turned round.
const EstatePlan city{"city", 1, 1, buildCity};
const EstatePlan ruins{"ruins", 1, 1, buildRuins};
const EstatePlan fort{"fort", 1, 1, buildFort};
const EstatePlan headquarters{"headquarters", 1, 1, buildHeadquarters};
const EstatePlan tower{"tower", 1, 1, buildTower};
const EstatePlan bastion{"bastion", 1, 1, buildBastion};
const EstatePlan palace{"palace", 4, 4, buildPalace};
const EstatePlan keep{"keep", 2, 2, buildKeep};
const EstatePlan manor{"manor", 2, 2, buildManor};
const EstatePlan townHouse{"townhouse", 1, 1, buildTownHouse};
const EstatePlan longHall{"longhall", 2, 1, buildLongHall};
const EstatePlan market{"market", 1, 2, buildMarket};

}  // namespace
}  // namespace art
