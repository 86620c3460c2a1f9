// The buildings of the home map. Each is drawn about the middle of its ground.
#include <map>

#include "iso.h"
#include "scenery.h"

namespace art {
namespace {

using namespace iso;
using scenery::Tree;

constexpr Colour imperial(0xe3a62f);
constexpr Colour jadeTiles(0x2f8a6c);
constexpr Colour blueTiles(0x3a6ea6);
constexpr Colour slateTiles(0x566878);
constexpr Colour straw(0xc9a558);
constexpr Colour darkWood(0x4a3024);
constexpr Colour brick(0xa09a8c);

// Takes ground coordinates and plants at ground level. Code that needs another height or another
// last argument calls the nursery directly, as the hospital does.
void plant(Brush& b, Tree kind, double x, double y, double scale) {
    scenery::Nursery(b).plant(kind, at(x, y), scale, 1);
}

// Moves the ground's origin to x, y and builds the hall there on its own stone base. Pass a
// `baseHeight` of 0 where the hall already stands on stonework, as mainHall does.
void hallAt(Brush& b, double x, double y, const Hall& building, double baseHeight = 8) {
    const auto placed = on(b, x, y);
    hallOnBase(b, building, baseHeight);
}

// `foot` is a point on the canvas, not ground coordinates, so callers convert with at() first. The
// same holds for the other helpers here that take a `foot`.
void blockAt(Brush& b, Point foot, double a, double depth, double height, Colour colour) {
    const auto placed = b.move(foot);
    block(b, a, depth, height, colour);
}

// The pole starts 4 above `foot`, inside the block 5 high, so no gap shows between them. The cloth
// is drawn flat in its own plane with the pole at x 0 and spreads to the right of it.
void banner(Brush& b, Point foot, Colour cloth, std::string_view mark, double height = 78) {
    blockAt(b, foot, 4, 4, 5, masonry);
    post(b, foot - Point{0, 4}, height, 2.4, darkWood);
    const auto hung = b.plane(foot - Point{0, height - 2}, {slant, -0.3});
    b.draw("M1 0h19q2 20-1 42l-9-7l-9 7q3-22 0-42Z", {b.across({cloth.darker(0.2), cloth.lighter(0.15)}), gold, 1.1});
    b.line({-2, 0}, {22, 0}, darkWood, 2);
    b.text(mark, {11, 16}, 14, fill(cream));
}

// `fire` tints the glow directly but only chooses between two flames: more red than green gives
// the orange one, anything else the green one. 0xf0440e has red 240 and green 68, so it burns
// orange; 0x38c060 has 56 and 192, so it burns green.
void brazier(Brush& b, Point foot, Colour fire = Colour(0xf0440e)) {
    blockAt(b, foot, 4, 4, 12, masonry);
    b.haze(foot - Point{0, 22}, 20, 20, fire.lighter(0.3).alpha(0.45));
    prop(b, fmt::format("flame {} count=3", fire.red > fire.green ? "#f0440e" : "#38c060 core=#e0ffb0"),
         foot - Point{0, 18}, {17, 22});
    // The bowl comes after the flame and hides its foot. Its curve dips 6 below y -18, which sets
    // it exactly on the block 12 high.
    b.draw(pathOf("M{}q8 12 16 0Z", foot + Point{-8, -18}), inked(b.lit(Colour(0x6a5636)), 0.8, outline));
}

// `way` is the sign of the slope along which the rack stands, -1 or 1, and picks the ground axis
// it follows.
void weaponRack(Brush& b, Point foot, double way) {
    const auto upright = b.plane(foot, {slant, way * 0.5});
    b.draw("M-17 0v-22M17 0v-22M-18-19h36M-18-6h36", stroke(vermilion.darker(0.35), 2.4));
    for (double x = -12; x <= 12; x += 6) {
        b.line({x, 0}, {x, -31}, darkWood, 1.2);
        b.draw(pathOf("M{} -41l2.2 7l-2.2 4l-2.2-4Z", x), inked(Colour(0xe4ecf0), 0.5, outline));
        b.circle({x, -29}, 1.6, fill(vermilion));
    }
}

void person(Brush& b, Point foot, std::string_view looks) {
    prop(b, fmt::format("figure {} head=1.4", looks), foot, {30, 40});
}

// `a` and `across` are half extents of the terrace along x and y, so its front edge is at x 108.
// The hall sits back at x -22 with a half depth of 62, which leaves the ground from x 40 to the
// edge free before its door.
void mainHall(Brush& b) {
    constexpr double base = 14;
    constexpr double a = 108;
    constexpr double across = 168;
    groundShadow(b, a, across, 70);
    stonework(b, a, across, base, marble.darker(0.1), marble);
    stairs(b, Side::right, a, 30, base);
    {
        // What is drawn in this block stands on top of the terrace. The censers and banners after
        // it are back at ground level, just beyond the front edge.
        const auto raised = on(b, 0, 0, base);
        b.draw(diamond(a - 10, across - 10), fill(shade.alpha(0.16)));
        hallAt(b, -22, -14,
               {.a = 62,
                .b = 132,
                .tiles = imperial,
                .storeys = 2,
                .setback = 12,
                .wall = 54,
                .upperWall = 32,
                .eaves = 22,
                .plaster = Colour(0xc8553a),
                .sign = "正殿"},
               0);
        // The opening of 31 leaves room for the stairs, whose half width is 30. The balustrade is
        // drawn after the hall so that it passes in front of it.
        balustrade(b, a - 2, across - 2, marble, Side::right, 31);
    }
    for (double y : {-60, 60}) prop(b, "censer", at(a + 14, y), {34, 40});
    for (double y : {-150, 150}) banner(b, at(a + 16, y), Colour(0xd99a20), "侠", 84);
}

void researchHall(Brush& b) {
    hallOnBase(b,
               {.a = 42,
                .b = 42,
                .tiles = Colour(0x2f8088),
                .storeys = 5,
                .setback = 5,
                .wall = 44,
                .upperWall = 33,
                .eaves = 16,
                .door = Side::left},
               12);
    prop(b, "stele", at(34, 62), {26, 38});
}

void allianceHall(Brush& b) {
    hallAt(b, -12, 0, {.a = 34, .b = 62, .tiles = Colour(0xb5482e), .storeys = 2, .upperWall = 30, .sign = "聚义"}, 11);
    for (double y : {-52, 52}) banner(b, at(54, y), Colour(0xd99a20), "义");
    prop(b, "drum", at(52, -28), {26, 30});
    prop(b, "vessel jar mark=酒", at(54, 32), {18, 22});
}

void drillGround(Brush& b) {
    hallAt(b, 6, -58,
           {.a = 50, .b = 16, .tiles = slateTiles, .wall = 40, .eaves = 14, .door = Side::left, .sign = "演武"});
    post(b, at(-84, 30), 44, 3.4, darkWood);
    weaponRack(b, at(-70, -4), -1);
    // From here to the end of the function, coordinates count from the middle of the stage, not of
    // the building's ground. The second move below adds the stage's height of 12, so the drums,
    // fighters and braziers stand on top of it.
    const auto stage = on(b, 6, 26);
    groundShadow(b, 52, 46, 20);
    stonework(b, 52, 46, 12, masonry, marble);
    stairs(b, Side::right, 52, 16, 12);
    const auto raised = on(b, 0, 0, 12);
    {
        const auto flat = onGround(b);
        b.rect(-43, -37, 86, 74, {Colour(0xae3222), gold, 2});
        b.circle({}, 27, stroke(gold, 2));
        // Ground axes run diagonally on the canvas. The turn sets the character along the diagonal
        // of the carpet, so that it faces the viewer and not one of the edges.
        const auto turned = b.turn({}, -45);
        b.text("武", {}, 36, fill(gold.lighter(0.2)));
    }
    prop(b, "drum", at(-42, 36), {26, 30});
    person(b, at(-14, 22), "soldier pose=thrust weapon=spear robe=navy");
    person(b, at(20, -20), "brute pose=guard weapon=sabre robe=tan flip=x");
    // One brazier at each of two opposite corners: -48, -42 and 48, 42.
    for (double x : {-48, 48}) brazier(b, at(x, x < 0 ? -42 : 42));
}

void brawlersHall(Brush& b) {
    hallAt(b, -14, -4, {.a = 32, .b = 50, .tiles = Colour(0xb8702c), .wall = 50, .pillars = darkWood, .sign = "力士"});
    banner(b, at(50, -50), vermilion, "力");
    prop(b, "censer", at(48, 40), {36, 40});
    for (double y : {-24, -12}) blockAt(b, at(54, y), 5, 3.5, 8, masonry.darker(0.2));
    person(b, at(56, 12), "brute pose=raise weapon=hammer robe=red");
}

void assassinsHall(Brush& b) {
    // Planted before the hall, so the hall covers whatever part of the bamboo lies behind it.
    plant(b, Tree::bamboo, -46, 50, 0.85);
    hallAt(b, -10, -8,
           {.a = 32,
            .b = 40,
            .tiles = Colour(0x4a4468),
            .storeys = 2,
            .setback = 10,
            .upperWall = 32,
            .pillars = Colour(0x34282c),
            .plaster = Colour(0xb9b4bc),
            .sign = "刺客"});
    banner(b, at(52, -48), Colour(0x44305c), "影");
    // Each pair is a place along y and a post's height. The rogue below stands on the last post,
    // so its 53 and 26 have to change together with that pair.
    for (const auto& [y, height] : {std::pair{26.0, 22.0}, {40.0, 15.0}, {53.0, 26.0}})
        post(b, at(50, y), height, 6, timber);
    person(b, at(50, 53, 26), "rogue pose=low weapon=dagger robe=plum mask=cloth");
}

void swordsmensHall(Brush& b) {
    hallAt(b, -2, -16,
           {.a = 50,
            .b = 30,
            .tiles = blueTiles,
            .storeys = 2,
            .upperWall = 24,
            .door = Side::left,
            .plaster = white,
            .sign = "剑客"});
    banner(b, at(-52, 48), Colour(0x28548c), "剑");
    const Point mound = at(42, 46);
    // Keeps the origin at the mound for the rest of the function, so the sword and the rock both
    // use coordinates around it.
    const auto planted = b.move(mound);
    b.draw("M-4-6V-52h8V-6Z", inked(b.across({Colour(0x8ca4b4), white}), 0.8, outline));
    b.draw("M-11-52h22v-4h-9v-13h-4v13h-9Z", inked(b.lit(gold), 0.8, outline));
    // The rock comes last and covers the lower end of the blade, which makes the sword look stuck
    // in it.
    plant(b, Tree::rock, 0, 0, 0.55);
}

void poisonersHall(Brush& b) {
    hallAt(b, -18, -18,
           {.a = 34,
            .b = 34,
            .tiles = Colour(0x4f8a3c),
            .storeys = 2,
            .setback = 11,
            .upperWall = 28,
            .pillars = Colour(0x5c3468),
            .plaster = Colour(0xdcdcb8),
            .sign = "毒师"});
    brazier(b, at(50, -44), Colour(0x38c060));
    b.haze(at(42, 34, 36), 30, 36, Colour(0x90f070).alpha(0.55));
    prop(b, "censer", at(42, 34), {38, 42});
    // The exact comparison works because x comes unchanged from the list. The middle vessel is the
    // gourd and the other two are jars, so moving it means changing both numbers.
    for (double x : {-30, -12, 4})
        prop(b, x == -12 ? "vessel gourd glaze=plum" : "vessel jar glaze=pine mark=毒", at(x, 52), {19, 25});
}

void storehouse(Brush& b) {
    hallAt(b, -24, -4, {.a = 28, .b = 58, .tiles = slateTiles, .pillars = timber, .sign = "仓库", .lanterns = false});
    // Two straw granaries. on() sets only the origin, and the shapes are then drawn upright in
    // canvas units: a round body 42 wide and over it a cone 54 wide, whose eaves overhang by 6 on
    // each side.
    for (double y : {-46, 50}) {
        const auto placed = on(b, 46, y);
        b.haze({-10, 2}, 34, 14, shade.alpha(0.4));
        b.draw("M-21-34V0a21 11 0 0 0 42 0V-34Z",
               inked(b.across({straw.mix(shade, 0.4), straw.lighter(0.4), straw}), 0.9, outline));
        b.draw("M-21-8a21 11 0 0 0 42 0M-21-18a21 11 0 0 0 42 0", stroke(timber.alpha(0.6), 1));
        b.draw(star({3, -7}, 4, 10, 7), fill(vermilion));
        b.text("丰", {3, -7}, 10, fill(cream));
        b.draw("M0-62Q10-44 27-33a27 12 0 0 1-54 0Q-10-44 0-62Z",
               inked(b.across({straw.darker(0.45), straw.lighter(0.15)}), 0.9, outline));
        b.draw("M0-62L-17-25M0-62L-7-22M0-62L5-22M0-62L16-24", stroke(timber.alpha(0.4), 0.8));
    }
    blockAt(b, at(44, -14), 6, 6, 11, Colour(0xa8763e));
    prop(b, "sack", at(60, 18), {20, 22});
}

void hospital(Brush& b) {
    hallAt(b, 0, -18,
           {.a = 52, .b = 30, .tiles = jadeTiles, .wall = 48, .door = Side::left, .plaster = white, .sign = "医馆"});
    banner(b, at(-54, 44), Colour(0x2c7a5c), "医");
    for (double x : {24, 48}) {
        blockAt(b, at(x, 50), 10, 9, 4, timber);
        // The height of 4 puts the bushes on top of the bed, which is a block 4 high. The last
        // argument differs between the two beds.
        for (double y : {46, 55}) scenery::Nursery(b).plant(Tree::bush, at(x, y, 4), 0.4, x < 30 ? 1 : 2);
    }
    prop(b, "vessel gourd glaze=amber mark=药", at(-26, 46), {24, 34});
}

void academy(Brush& b) {
    {
        // The chimney is drawn before the hall, which hides its lower part. The offset is in
        // canvas units, and the block ends the move before the hall is placed.
        const auto stack = b.move({-66, -26});
        stonework(b, 10, 10, 104, Colour(0xa8705a), outline);
    }
    hallAt(b, -18, -26,
           {.a = 34,
            .b = 60,
            .tiles = Colour(0x4c5a60),
            .storeys = 2,
            .upperWall = 24,
            .pillars = darkWood,
            .plaster = Colour(0xd8c4a0),
            .sign = "天工"});
    // These are canvas points and not ground coordinates, so they go to move() without at(). The
    // embers lie at y -18, the top of the stonework 18 high.
    for (const Point forge : {Point{10, 52}, Point{84, 15}}) {
        const auto placed = b.move(forge);
        stonework(b, 12, 12, 18, Colour(0xa8705a), masonry);
        b.ellipse({0, -18}, 11, 6, fill(b.radial({Colour(0xfff0a0), Colour(0xf0560e), outline})));
        b.haze({0, -24}, 26, 22, Colour(0xff9030).alpha(0.45));
    }
    prop(b, "glyph anvil fill=iron", at(74, 14), {26, 26});
    prop(b, "logs", at(-6, 70), {36, 30});
}

void alchemyWorkshop(Brush& b) {
    hallAt(b, -20, -12,
           {.a = 40,
            .b = 58,
            .tiles = Colour(0x6a4a8c),
            .storeys = 2,
            .setback = 8,
            .upperWall = 26,
            .pillars = darkWood,
            .plaster = Colour(0xe0d4b8),
            .sign = "炼金"},
           10);
    {
        // The furnace is 24 high and its glowing mouth is drawn at y -24, on its top face. A
        // change of height has to move the mouth and the haze too.
        const auto placed = b.move(at(50, 34));
        stonework(b, 17, 17, 24, Colour(0x8a6a50), masonry);
        b.ellipse({0, -24}, 14, 8, fill(b.radial({Colour(0xfff6c0), Colour(0xf0a020), outline})));
        b.haze({0, -34}, 30, 28, gold.lighter(0.3).alpha(0.5));
    }
    prop(b, "censer", at(52, -36), {36, 42});
    for (double x : {-34, -14}) prop(b, "vessel jar glaze=amber mark=金", at(x, 66), {19, 25});
}

void inn(Brush& b) {
    hallAt(b, -4, -8,
           {.a = 52,
            .b = 34,
            .tiles = Colour(0x6a5a50),
            .storeys = 2,
            .setback = 5,
            .wall = 40,
            .door = Side::left,
            .pillars = Colour(0x8a4426),
            .sign = "客栈"},
           6);
    banner(b, at(66, -34), Colour(0x28548c), "酒", 104);
    for (double y : {8, 24}) prop(b, "vessel jar mark=酒", at(68, y), {20, 24});
}

void eventsHub(Brush& b) {
    hallOnBase(b, {.a = 24, .b = 38, .tiles = Colour(0x9c3c34), .wall = 48, .sign = "江湖志"});
    prop(b, "scroll hanging=1", at(46, 36), {22, 34});
    prop(b, "stele", at(46, -34), {24, 36});
}

void lostSkillHall(Brush& b) {
    hallOnBase(b,
               {.a = 30,
                .b = 30,
                .tiles = Colour(0x74509c),
                .storeys = 2,
                .setback = 8,
                .wall = 40,
                .upperWall = 30,
                .door = Side::left,
                .plaster = white,
                .sign = "绝学"},
               14);
}

void levyOffice(Brush& b) {
    hallOnBase(b, {.a = 32, .b = 20, .tiles = slateTiles, .wall = 38, .eaves = 13, .door = Side::left, .sign = "征收"},
               6);
    prop(b, "sack", at(-30, 42), {20, 22});
    prop(b, "logs", at(30, 44), {30, 26});
    prop(b, "grain", at(54, 6), {22, 28});
}

void signInBoard(Brush& b) {
    groundShadow(b, 30, 8, 40);
    stonework(b, 36, 11, 6, masonry, marble);
    for (double x : {-28, 28}) post(b, at(x, 0, 6), 58, 5, vermilion);
    {
        // The plane starts at the top of the stone base and 1 in front of the line of the posts.
        // Its slope follows the x axis, along which the two posts stand.
        const auto upright = b.plane(at(0, 1, 6), {slant, 0.5});
        b.rect(-25, -50, 50, 40, inked(darkWood, 1, outline));
        b.rect(-21, -42, 42, 28, {Colour(0xf6d66a), vermilion, 1.2});
        b.text("签到", {0, -28}, 17, fill(vermilion.darker(0.2)));
    }
    // The posts start at 6 and are 58 high, so they end at 64. The roof starts at 62 and hides
    // their upper ends.
    const auto raised = on(b, 0, 0, 62);
    roof(b, {.a = 40, .b = 13, .height = 13, .tiles = imperial});
}

// `depth` is measured along the road and `half` along the city wall, and `road` decides which of
// them runs along x. The side gate's 17 and 38 thus become 38 along x and 17 along y, while the
// city gate keeps 32 along x and 74 along y. `tower` must be smaller than both extents to stand
// inside the battlements: 21 by 54 on the city gate, 27 by 10 on the side gate.
void gatehouse(Brush& b, Side road, double depth, double half, double height, const Hall& tower) {
    const double a = road == Side::right ? depth : half;
    const double across = road == Side::right ? half : depth;
    stonework(b, a, across, height, brick, masonry);
    // The callback is offered the walls one by one, with the brush set up for the wall at hand,
    // and only the one facing the road gets an archway and lanterns.
    eachWall(b, a, across, [&](Side side, double) {
        if (side != road) return;
        // The arch is drawn for a wall 66 high and scaled to the real one. The side gate, 54 high,
        // gets it at 0.82, and its lanterns shrink and move in with it.
        const auto sized = b.move({}, height / 66);
        b.draw("M-24 0V-27a24 24 0 0 1 48 0V0Z", inked(marble.darker(0.15), 0.8, outline));
        b.draw("M-19 0V-27a19 19 0 0 1 38 0V0Z", inked(b.down({Colour(0x140c08), Colour(0x5a4630)}), 0.8, outline));
        b.draw("M19 0V-27a19 19 0 0 0-9-16V-9Z", fill(vermilion.darker(0.2)));
        for (double x : {-half * 0.55, half * 0.55}) lantern(b, {x, -48});
    });
    // From here on the origin is the top of the stonework. The battlements go first, so the tower
    // is drawn over them, and the plain hall() is used because the gate itself serves as its base.
    const auto raised = on(b, 0, 0, height);
    battlements(b, a, across, brick);
    hall(b, tower);
}

void cityGate(Brush& b) {
    groundShadow(b, 30, 72, 60);
    gatehouse(b, Side::right, 32, 74, 66,
              {.a = 21,
               .b = 54,
               .tiles = Colour(0x3c6470),
               .storeys = 2,
               .setback = 6,
               .wall = 40,
               .upperWall = 25,
               .sign = "城门"});
    for (double y : {-44, 44}) person(b, at(44, y), "soldier pose=stand weapon=spear robe=red");
}

void sideGate(Brush& b) {
    gatehouse(b, Side::left, 17, 38, 54,
              {.a = 27,
               .b = 10,
               .tiles = Colour(0x3c6470),
               .wall = 28,
               .eaves = 13,
               .door = Side::left,
               .open = true,
               .lanterns = false});
}

void altar(Brush& b) {
    groundShadow(b, 56, 56, 20);
    // Two tiers, each 11 high, with half widths of 58 and 38. The move ends with each pass, so the
    // second tier's 11 counts from the ground and not from the first tier's origin.
    for (int tier = 0; tier < 2; ++tier) {
        const auto raised = on(b, 0, 0, tier * 11);
        const double half = 58 - tier * 20;
        stonework(b, half, half, 11, Colour(0x77727e), Colour(0xa8a2ae));
        stairs(b, Side::right, half, 13, 11);
    }
    // The loop's moves are over here, so the heights are given in full: 22 is the top of the upper
    // tier and 11 the top of the lower one.
    b.paint("circle violet", at(0, 0, 22), {84, 48});
    // At 49 the braziers stand on the ledge of the lower tier, between the upper tier's edge at 38
    // and its own at 58.
    for (const Point corner : {Point{-49, -49}, Point{-49, 49}, Point{49, -49}, Point{49, 49}}) {
        brazier(b, at(corner.x, corner.y, 11), Colour(0x38c060));
    }
    b.haze(at(0, 0, 62), 36, 44, Colour(0xb070f0).alpha(0.55));
    prop(b, "censer", at(0, 0, 22), {46, 52});
    banner(b, at(-30, 20, 22), Colour(0x44305c), "咒", 66);
}

void guardCamp(Brush& b) {
    banner(b, at(-46, -46), vermilion, "卫", 100);
    // These use the tent painter of buildings.cpp, which scales its drawing to the size given
    // here. `trim=navy` sets the two smaller tents apart from its default red.
    prop(b, "tent", at(-2, -8), {112, 92});
    prop(b, "tent trim=navy", at(-14, 54), {70, 58});
    prop(b, "tent trim=navy", at(56, -22), {70, 58});
    brazier(b, at(36, 30));
    person(b, at(40, 56), "soldier pose=stand weapon=spear robe=red");
}

void petHall(Brush& b) {
    hallAt(b, -18, -14, {.a = 26, .b = 36, .tiles = Colour(0x3c9a9c), .wall = 42, .eaves = 15, .sign = "灵兽"});
    prop(b, "beast deer", at(-14, 50), {46, 42});
    prop(b, "beast tiger", at(44, 22), {56, 46});
    // The fence comes after the animals and is drawn over them, with an opening on the right side.
    balustrade(b, 60, 60, Colour(0xa8763e), Side::right, 16);
}

// The room on top is 14 in half width and the stonework 17, which leaves a ledge of 3 for the
// balustrade at the edge.
void watchtower(Brush& b) {
    stonework(b, 17, 17, 62, brick, masonry);
    const auto raised = on(b, 0, 0, 62);
    hall(b, {.a = 14, .b = 14, .tiles = slateTiles, .wall = 30, .eaves = 13, .open = true});
    balustrade(b, 17, 17, vermilion);
}

void roadBanner(Brush& b) {
    // The cloth hangs to the right of its pole, so the pole stands 8 left of the middle to balance
    // it.
    banner(b, {-8, 0}, vermilion, "侠");
}

// The keys are the words accepted as `kind`. A new building needs its function, an entry here and
// its word in the help text of `cityHall` below. Each function draws around the origin and relies
// on paintCityHall to have placed it.
const std::map<std::string, void (*)(Brush&), std::less<>> buildings{{"main", mainHall},
                                                                     {"research", researchHall},
                                                                     {"alliance", allianceHall},
                                                                     {"drill", drillGround},
                                                                     {"brawlers", brawlersHall},
                                                                     {"assassins", assassinsHall},
                                                                     {"swordsmen", swordsmensHall},
                                                                     {"poisoners", poisonersHall},
                                                                     {"store", storehouse},
                                                                     {"hospital", hospital},
                                                                     {"academy", academy},
                                                                     {"alchemy", alchemyWorkshop},
                                                                     {"inn", inn},
                                                                     {"events", eventsHub},
                                                                     {"skills", lostSkillHall},
                                                                     {"levy", levyOffice},
                                                                     {"board", signInBoard},
                                                                     {"gate", cityGate},
                                                                     {"sidegate", sideGate},
                                                                     {"altar", altar},
                                                                     {"camp", guardCamp},
                                                                     {"pets", petHall},
                                                                     {"tower", watchtower},
                                                                     {"banner", roadBanner}};

void paintCityHall(Brush& b) {
    const auto building = buildings.find(b.word("kind"));
    // reject() has to leave the function, because the iterator is used below and must not be the
    // end of the map.
    if (building == buildings.end()) b.reject("kind");
    // The clip is set before the move and the scale, so `upto` is measured in the box's own units
    // from its left edge, whatever the building's scale.
    const auto shown = b.clip(box(0, 0, b.number("upto", b.w), b.h));
    // The second argument is the whole that a percentage refers to. With the defaults a box of 200
    // by 160 puts the middle of the ground at 100, 112, which leaves more room above for the
    // building than below.
    const auto placed = b.move({b.number("groundx", b.w), b.number("groundy", b.h)}, b.number("scale"));
    building->second(b);
}

const Painter cityHall{
    "cityhall", "kind=main groundx=50% groundy=70% upto=100% scale=1",
    "A building of the home map, at its own size or at `scale`; `upto` cuts off its right. main research alliance "
    "drill brawlers\n    assassins swordsmen poisoners store hospital academy alchemy inn events skills levy "
    "board gate sidegate altar camp pets tower banner.",
    paintCityHall};

}  // namespace
}  // namespace art
