/*
 * Paints goods and treasure as layered shapes around the origin. Each paint function sets up its
 * box with fit, reads what parameters it has from the brush by key, and draws from back to front,
 * so later shapes hide the unfinished edges of earlier ones. Repeated items come from loops over
 * points, where the result of move or turn is held in a local for one pass. The Painter constants
 * at the end bind the functions to names and default parameters.
 */
#include "ornaments.h"

#include <map>

/// The things that players own, each drawn in a square of 100 around the origin.
namespace art {
namespace {

// Outline width at scale 1. drawIngot and paintCrystals divide it by their scale: at 0.58 the
// width passed is 3.1, which shrinks back to 1.8.
constexpr double pen = 1.8;

void groundShadow(Brush& b) {
    b.haze({2, 39}, 46, 9, black.alpha(0.5));
}

// The hollow back and the dome go first, and the front hull then covers their lower parts. The
// highlight keeps a fixed width of 2.6, so it thins with the ingot, to about 0.8 at scale 0.32.
// metal must not be empty, because its last colour fills the hollow, and scale must not be 0.
void drawIngot(Brush& b, Point place, double scale, const std::vector<Colour>& metal) {
    const auto placed = b.move(place, scale);
    b.draw("M-44-16Q0-26 44-16Q0 6-44-16Z", inked(metal.back(), pen / scale));
    b.ellipse({0, -13}, 19, 16, inked(b.radial(metal, {0.36, 0.25}, 0.85), pen / scale));
    b.draw("M-46-19Q-26-2 0-2T46-19Q42 6 26 19Q0 27-26 19Q-42 6-46-19Z", inked(b.diagonal(metal), pen / scale));
    b.draw("M-37-6Q-22 5-4 5", stroke(white.alpha(0.75), 2.6));
}

void paintIngots(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const auto metal = material(b.word("metal"));
    groundShadow(b);
    if (b.count("count") < 3) {
        drawIngot(b, {0, 8}, 1.02, metal);
    } else {
        drawIngot(b, {0, -12}, 0.68, metal);
        drawIngot(b, {-22, 20}, 0.58, metal);
        drawIngot(b, {22, 22}, 0.58, metal);
    }
    twinkle(b, {-16, -22}, 12, gold);
}

void paintCoins(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const auto metal = material(b.word("metal"));
    const bool pile = b.count("count") > 1;
    // The single coin needs {{}}, a list of one default point; {} would be an empty list and draw
    // nothing. In a pile, x also serves as the turn, so the coins at 14 and -19 tilt opposite
    // ways.
    for (Point place : pile ? std::vector<Point>{{14, -16}, {-19, 0}, {14, 18}} : std::vector<Point>{{}}) {
        const auto placed = b.move(place, pile ? 0.62 : 1, place.x);
        b.circle({0, 3}, 44, inked(metal.back(), 2.5));
        b.circle({}, 44, inked(b.diagonal(metal), 2.5));
        // Index 2 means that material has to supply at least three colours here.
        b.circle({}, 36, {metal[2].alpha(0.5), metal.back(), 1.6});
        b.rect(-10, -10, 20, 20, {ink, metal.front(), 2.5});
        int quarter = 0;
        // quarter puts the characters at 0, 90, 180 and 270 degrees. The radius 23.5 is about
        // midway between the hole's edge at 10 and the ring at 36.
        for (const char* character : {"通", "湖", "宝", "江"}) {
            b.text(character, polar(23.5, 90 * quarter++), 19, fill(metal.back().darker(0.5)));
        }
    }
}

void paintLogs(Brush& b) {
    const auto fitted = b.fit(100, 100);
    groundShadow(b);
    const Colour bark(0x8a5528);
    for (Point end : std::vector<Point>{{14, 26}, {-10, 26}, {-33, 25}, {2, 5}, {-22, 4}, {-10, -16}}) {
        const auto placed = b.move(end);
        b.draw("M-6-11L20-25A11 11 0 0 1 31-6L6 11Z",
               inked(b.diagonal({bark.lighter(0.4), bark, bark.darker(0.5)}), pen));
        b.draw("M8-10L22-18M14-3L27-11", stroke(bark.darker(0.5), 1));
        b.circle({}, 12.2, inked(b.radial({Colour(0xf6dca6), Colour(0xdcae68)}), pen));
        b.draw(oval({}, 7.5, 7.5) + oval({}, 3, 3), stroke(bark.alpha(0.7), 1));
    }
}

void drawSack(Brush& b, Colour cloth) {
    b.draw("M-14-18C-44-2-46 38-24 40H24C46 38 44-2 14-18Z",
           inked(b.radial({cloth.lighter(0.35), cloth, cloth.darker(0.45)}, {0.36, 0.4}, 0.7), pen));
    b.draw("M-12-19L-24-36Q-14-42-7-36Q0-44 8-36Q16-42 24-35L12-19Z", inked(b.lit(cloth), pen));
    b.draw("M-9-15Q-18-6-21 4M9-15Q18-6 21 4M-4-22L-7-35M4-22L8-35", stroke(cloth.darker(0.45), 1.2));
    b.rect(-15, -22, 30, 6, inked(b.lit(gold), 1.3), 3);
    b.draw("M10-18Q28-18 30-2M10-18Q20-12 20 0", stroke(gold, 2.2));
}

void paintSack(Brush& b) {
    const auto fitted = b.fit(100, 100);
    groundShadow(b);
    drawSack(b, b.colour("cloth"));
    if (!b.is("mark", "")) {
        b.draw(star({0, 15}, 2, 21, 21), inked(b.lit(b.colour("label")), 1.2));
        b.text(b.word("mark"), {0, 15}, 21, fill(Colour(0xfff0c0)));
    }
}

void paintGrain(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const Colour ripe(0xf0c244);
    // The outer stalks come first and the upright one last, on top. All turn about y 22, inside
    // the band painted over y 18 to 27, so they cross where the band hides it.
    for (double lean : {-38, 38, -19, 19, 0}) {
        const auto turned = b.turn({0, 22}, lean);
        b.line({0, 44}, {0, -20}, ink, 4.6);
        b.line({0, 44}, {0, -20}, ripe.darker(0.15), 2.4);
        for (int seed = 0; seed < 9; ++seed) {
            // Seed 0 sits upright at the tip; odd seeds go right and even ones left. The integer
            // division pairs them in rows: seeds 1 and 2 both give 1 and y -32, seeds 7 and 8 give
            // 4 and y -8.
            const double side = seed == 0 ? 0 : seed % 2 * 2 - 1;
            const auto placed = b.move({side * 4.2, -40.0 + (seed + 1) / 2 * 8}, 1, side * 30);
            b.ellipse({}, 3.8, 7, inked(b.lit(ripe), 1.1));
        }
    }
    b.rect(-9, 18, 18, 9, inked(b.lit(vermilion), 1.4), 3);
}

void paintBars(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const Colour metal = b.colour("metal");
    groundShadow(b);
    for (Point place : std::vector<Point>{{10, 28}, {-27, 28}, {-9, 6}}) {
        const auto placed = b.move(place);
        b.draw("M13-10L32-32L37-15L18 10Z", inked(metal.darker(0.4), pen));
        b.draw("M-13-10L10-32H32L13-10Z", inked(b.diagonal({metal.lighter(0.7), metal.lighter(0.2)}), pen));
        b.draw("M-13-10H13L18 10H-18Z", inked(b.lit(metal), pen));
        b.line({-10, -7}, {10, -7}, white.alpha(0.5), 1.4);
    }
    twinkle(b, {2, -25}, 11, white);
}

void paintCrystals(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const Colour colour = b.colour("colour");
    groundShadow(b);
    // Each point packs two values: x is the lean, and 0.16 of it the offset, while y is the scale
    // and so must not be 0. The shard {-52, 0.55} stands at x -8.32. The upright one is last, in
    // front of the rest.
    for (Point shard : std::vector<Point>{{-52, 0.55}, {50, 0.6}, {-25, 0.82}, {26, 0.78}, {0, 1.02}}) {
        const auto placed = b.move({shard.x * 0.16, 36}, shard.y, shard.x);
        b.draw("M-9 0L-15-58L0-80L15-58L9 0Z",
               inked(b.down({colour.lighter(0.5), colour, colour.darker(0.4)}), pen / shard.y));
        b.draw("M4 0L6-55L0-80L15-58L9 0Z", fill(colour.darker(0.5).alpha(0.55)));
        b.draw("M-9 0L-15-58L0-80L-6-55L-4 0Z", fill(white.alpha(0.4)));
    }
    b.draw("M-28 41L-20 30L-6 33L6 28L22 32L29 41Z", inked(b.lit(Colour(0x6d6a70)), pen));
    twinkle(b, {-7, -28}, 13, colour);
}

void paintChest(Brush& b) {
    const auto fitted = b.fit(100, 92);
    const Colour lacquer = b.colour("colour");
    const Style metal = inked(b.down(material(b.word("metal"))), 1.3);
    const bool open = b.flag("open");
    groundShadow(b);
    // The contents go before the box front, which then covers y 2 to 38 and hides the lower edge
    // of the ingots. They are gold whatever the metal parameter says, as that one sets the
    // fittings.
    if (open) {
        b.draw("M-36 0L-41-34Q0-48 41-34L36 0Z", metal);
        b.draw("M-31-2L-35-30Q0-41 35-30L31-2Z", inked(lacquer.darker(0.55), 1));
        b.haze({0, -10}, 48, 36, Colour(0xffdf7a));
        for (Point place : std::vector<Point>{{0, -11}, {-20, -3}, {20, -3}, {0, 0}}) {
            drawIngot(b, place, 0.32, material("gold"));
        }
    } else {
        b.draw("M-41 2V-8Q-41-30-24-30H24Q41-30 41-8V2Z",
               inked(b.down({lacquer.lighter(0.45), lacquer, lacquer.darker(0.2)}), pen));
        b.draw("M-30 2V-10Q-30-26-22-30H-14Q-21-24-21-10V2ZM30 2V-10Q30-26 22-30H14Q21-24 21-10V2Z", metal);
        b.line({-11, -23}, {11, -23}, white.alpha(0.35), 3);
    }
    b.draw("M-40 2H40L37 38H-37Z", inked(b.down({lacquer, lacquer.darker(0.5)}), pen));
    b.draw("M-30 4h9v34h-8ZM30 4h-9v34h8Z", metal);
    b.rect(-43, 0, 86, 7, metal, 2);
    b.rect(-40, 34, 80, 6, metal, 2);
    b.draw("M0-6C10-10 17 2 11 8C13 16 5 20 0 23C-5 20-13 16-11 8C-17 2-10-10 0-6Z", metal);
    b.circle({0, 7}, 4.2, inked(Colour(0x3fc48a), 1));
    twinkle(b, {open ? 20.0 : -25.0, -22}, 10, gold);
}

void paintBook(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const auto tilted = b.turn({}, 8);
    const Colour cover = b.colour("cover");
    b.draw("M-30-36H35V42H-26L-32 37Z", inked(cream, pen));
    b.draw("M32-34V39H-27", stroke(timber.alpha(0.6), 0.8));
    b.rect(-33, -42, 63, 78, inked(b.lit(cover), pen), 2);
    b.draw("M-24-42V36M-33-32h9M-33-13h9M-33 7h9M-33 26h9", stroke(cream, 1.3));
    if (b.is("glyph", "")) {
        b.rect(3, -36, 21, 52, inked(cream, 1));
        b.paint(fmt::format("text {} upright=1 fill=ink:ink edge=none", b.word("title")), {13.5, -10}, {20, 48});
        const auto placed = b.move({-6, 24}, 0.3);
        luckyCloud(b, stroke(gold, 4));
    } else {
        drawGlyph(b, b.word("glyph"), {3, -3}, 46, b.down(material("gold")));
    }
}

void paintVessel(Brush& b) {
    // Built once, on the first call. std::less<> lets find compare a key of another string type
    // without first building a std::string.
    static const std::map<std::string, Path, std::less<>> bodies{
        {"jar", "M-14-26C-46-20-42 20-20 40H20C42 20 46-20 14-26Z"},
        {"vase", "M-7-28C-6-6-30-4-28 18Q-26 36-14 40H14Q26 36 28 18C30-4 6-6 7-28Z"},
        {"gourd", "M-6-30C-22-26-22-8-11-4C-38 2-36 42 0 42S38 2 11-4C22-8 22-26 6-30Z"},
    };
    const auto body = bodies.find(b.word("kind"));
    // The kind is checked before anything is drawn, and body is dereferenced below, so reject must
    // not return.
    if (body == bodies.end()) {
        b.reject("kind");
    }
    const auto fitted = b.fit(100, 100);
    const Colour glaze = b.colour("glaze");
    groundShadow(b);
    b.draw(body->second, inked(b.radial({glaze.lighter(0.45), glaze, glaze.darker(0.55)}, {0.35, 0.45}, 0.7), pen));
    b.haze({-17, 10}, 5, 11, white.alpha(0.7));
    {
        // The cap's half width of 14 fits the jar's neck at scale 1; 0.62 makes it 8.7, just over
        // the necks of the vase at 7 and the gourd at 6. The braces end the move before the label
        // is placed.
        const auto placed = b.move({0, -27}, b.is("kind", "jar") ? 1 : 0.62);
        b.draw("M-14 0C-24-20 24-20 14 0L23 10L9 6L0 12L-9 6L-23 10Z", inked(b.lit(vermilion), pen));
        b.line({-14, 0}, {14, 0}, gold, 2.6);
    }
    if (!b.is("mark", "")) {
        const Point label{0, b.is("kind", "jar") ? 9.0 : 19.0};
        b.draw(star(label, 2, 18, 18), inked(b.lit(vermilion), 1.1));
        b.text(b.word("mark"), label, 18, fill(Colour(0xfff0c0)));
    }
}

void paintToken(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const auto tilted = b.turn({}, 12);
    b.draw("M-2 32h4l6 16h-16Z", inked(b.lit(vermilion), 1.1));
    b.draw("M0-46C8-46 10-39 16-38L27-30L24 26L0 37L-24 26L-27-30L-16-38C-10-39-8-46 0-46Z",
           inked(b.surface("edge"), pen));
    b.draw("M-20-26L0-33L20-26L18 21L0 29L-18 21Z", inked(b.lit(b.colour("face")), 1.1));
    b.circle({0, -39}, 2.6, fill(ink));
    // The text is centred at y -2, midway between the ends of the face at -33 and 29.
    b.paint(fmt::format("text {} upright=1", b.word("mark")), {0, -2}, {37, 54});
}

void paintPill(Brush& b) {
    const auto fitted = b.fit(100, 100);
    const Colour colour = b.colour("colour");
    b.haze({0, -2}, 50, 48, colour.lighter(0.4).alpha(0.8));
    // The raw word is passed on, since this request is a string and the Colour above is not.
    b.paint("ball " + b.word("colour"), {0, -4}, {60, 60});
    b.draw("M-20 4C-8 18 16 8 13-6C10-17-5-15-4-6C-3 0 4-1 4-5", stroke(Colour(0xffe9a8).alpha(0.85), 2));
    const auto placed = b.move({0, 28}, 0.72);
    luckyCloud(b, inked(b.down(material("gold")), 2, timber));
}

// The keys in these strings are the ones the functions ask for, so a renamed key has to change in
// both places.
const Painter ingots{"ingots", "metal=gold count=1", "One sycee, or a heap of three.", paintIngots};
const Painter coins{"coins", "metal=bronze count=3", "One cash coin, or three.", paintCoins};
const Painter logs{"logs", "", "A stack of timber.", paintLogs};
const Painter grain{"grain", "", "A sheaf of grain.", paintGrain};
const Painter bars{"bars", "metal=iron", "Three cast bars.", paintBars};
const Painter crystals{"crystals", "colour=cyan", "A cluster of crystals.", paintCrystals};
const Painter sack{"sack", "cloth=tan mark= label=red", "A tied sack or purse with a character on it.", paintSack};
const Painter chest{"chest", "colour=red metal=gold open=0", "A treasure chest.", paintChest};
const Painter book{"book", "cover=navy title=秘籍 glyph=", "A stitched book with a title slip, or with a glyph.",
                   paintBook};
const Painter vessel{"vessel", "kind=jar glaze=wood mark=", "A sealed jar, vase or gourd.", paintVessel};
const Painter token{"token", "mark=令 face=crimson edge=gold", "A tally of command with one or two characters.",
                    paintToken};
const Painter pill{"pill", "colour=orange", "An elixir pill on a cloud.", paintPill};

}  // namespace
}  // namespace art
