/*
 * Paints layered, animated people from short option words. Options are first settled into a Look,
 * from the given word, the preset of the calling or a chance pick; poseOf then turns the look and
 * the time b.t into arm positions, lean and stride, and Body draws the parts from back to front.
 * Both painters share this path: one scales the whole figure to the box, the other centres the
 * head and clips the rest. Transforms last as long as the object that holds them, so blocks and
 * the order of declarations matter.
 */
#include "people.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <map>

/// A figure stands on the origin, with its waist at y -200 and its neck at y -300.
namespace art {
namespace {

// Each preset is a list of option=value words that trait searches; the first match counts. The
// empty preset of man leaves the open options to the usual values.
const std::map<std::string, std::string, std::less<>> callings{
    {"man", ""},
    {"woman", "face=woman dress=robe"},
    {"elder", "face=old locks=#e4e2dc beard=long hair=knot dress=robe mood=calm"},
    {"monk", "hair=bald hat=none robe=#d98a2b trim=red dress=monk weapon=staff"},
    {"brute", "face=brute beard=full mood=fierce dress=vest skin=#d9a070 hair=wild weapon=axe"},
    {"rogue", "mask=cloth mood=stern dress=tunic hair=tail beard=none weapon=dagger robe=#34304a"},
    {"soldier", "hat=helmet armour=2 dress=tunic mood=stern weapon=spear metal=iron"},
    {"general", "hat=helmet armour=3 dress=tunic mood=stern weapon=halberd metal=gold cape=red beard=goatee"},
    {"official", "hat=official hair=knot dress=robe beard=goatee robe=red trim=gold pose=salute"},
    {"peasant", "hat=straw hair=knot dress=tunic robe=#8a8f6a trim=tan"},
};

/// An option as given, else as the calling has it, else one of the usual values by chance.
std::string trait(Brush& b, const std::string& option, std::initializer_list<const char*> usual) {
    // The pick is made before it is known to be needed, so the dice are used equally often
    // whatever options are given. Were it made only at the end, giving a hat would change the
    // traits picked after it.
    const std::string byChance = b.dice.pick(usual);
    if (!b.is(option, "")) {
        return b.word(option);
    }
    const auto calling = callings.find(b.word("who"));
    if (calling == callings.end()) {
        // The lookup is dereferenced below, so reject must not return.
        b.reject("who");
    }
    for (const auto& preset : words(calling->second)) {
        // The equals sign is part of the match, so only a whole option name fits. For who=monk and
        // the option hat, the word hat=none matches and substr(4) leaves none.
        if (preset.starts_with(option + "=")) {
            return preset.substr(option.size() + 1);
        }
    }
    return byChance;
}

// Asks for the traits in a fixed order, as each call draws from the dice; another order would give
// other people from the same dice. Both branches ask for hair, hat, beard and skin in turn, so
// they stay in step. A value listed twice holds two places in the pick.
Look lookOf(Brush& b, double scale) {
    Look look;
    look.face = trait(b, "face", {"man"});
    // The face has to be settled first, since it chooses which usual hair, hat, beard and skin
    // apply.
    if (look.woman()) {
        look.hair = trait(b, "hair", {"long", "high", "buns", "high", "tail"});
        look.hat = trait(b, "hat", {"flowers", "flowers", "crown"});
        look.beard = trait(b, "beard", {"none"});
        look.skin = Colour::parse(trait(b, "skin", {"#fde3cc", "#f9dbc0"}));
    } else {
        look.hair = trait(b, "hair", {"knot", "long", "tail"});
        look.hat = trait(b, "hat", {"none", "crown", "band", "crown"});
        look.beard = trait(b, "beard", {"none", "none", "none", "goatee", "moustache"});
        look.skin = Colour::parse(trait(b, "skin", {"#f5d2ab", "#eec39a", "#e6b88a"}));
    }
    look.mask = trait(b, "mask", {"none"});
    look.mood = trait(b, "mood", {"calm", "stern", "smile"});
    look.dress = trait(b, "dress", {"robe", "tunic"});
    look.weapon = trait(b, "weapon", {"none"});
    look.pose = trait(b, "pose", {"stand"});
    look.metal = trait(b, "metal", {"silver"});
    look.locks = Colour::parse(trait(b, "locks", {"#2a2226", "#23242e", "#3a2820"}));
    look.robe =
        Colour::parse(trait(b, "robe", {"red", "navy", "jade", "teal", "#e8e4da", "plum", "slate", "rose", "blue"}));
    look.trim = Colour::parse(trait(b, "trim", {"gold", "crimson", "#2c3448", "tan"}));
    look.cape = Colour::parse(trait(b, "cape", {"none"}));
    look.silk = Colour::parse(trait(b, "silk", {"none"}));
    // The level adds up: 1 gives a plain wooden breastplate, 2 brings metal, scales, shoulder
    // pieces and plated forearms and boots, 3 adds hip pieces and, seen from the front, the discs
    // on the chest.
    look.armour = static_cast<int>(toNumber(trait(b, "armour", {"0"})));
    look.fromBehind = b.flag("back");
    // The pen is in figure units and shrinks with the scale, so small figures get a thicker one.
    // At scale 0.25 it is 0.55 / 0.25 = 2.2, which comes out 0.55 wide; from a scale of about 0.42
    // upwards the 1.3 applies.
    look.pen = std::max(1.3, 0.55 / scale);
    look.wind = wave(b.t);
    return look;
}

// Joints in figure units, with y growing downwards. The shoulder is not stored, as drawArm works
// it out from the build.
struct Arm {
    Point elbow;
    Point hand;
};

// The free arm is on the side of negative x; the armed one is opposite, and its hand carries the
// weapon. The lean turns the upper body about a point near the waist.
struct Pose {
    Arm free;
    Arm armed;
    double weaponAngle = 0;
    double lean = 0;
    double stride = 0;  ///< From -1 to 1 while walking.
};

// Each row gives elbow and hand of the free arm, the same for the armed arm, then the weapon angle
// and, where it is not 0, the lean. walk, run and attack have no row, since poseOf builds them
// from these.
const std::map<std::string, Pose, std::less<>> poses{
    {"stand", {{{-66, -228}, {-32, -200}}, {{58, -224}, {90, -214}}, 6}},
    {"rest", {{{-54, -226}, {-54, -170}}, {{54, -226}, {58, -170}}, 150}},
    {"guard", {{{-60, -222}, {-8, -240}}, {{62, -222}, {92, -240}}, 24, 2}},
    {"raise", {{{-70, -236}, {-104, -214}}, {{82, -286}, {98, -340}}, -18, -3}},
    {"low", {{{-58, -222}, {-6, -244}}, {{62, -230}, {88, -188}}, 152, 2}},
    {"thrust", {{{-76, -250}, {-108, -276}}, {{78, -256}, {116, -240}}, 112, 9}},
    {"salute", {{{-56, -216}, {0, -238}}, {{58, -216}, {12, -240}}, 14}},
    {"cast", {{{-68, -232}, {-108, -246}}, {{66, -228}, {106, -250}}, 0, -2}},
};

// Share 0 gives from, share 1 gives to. The stride is not passed on and so becomes 0, which suits
// the attack, whose three poses have none.
Pose blend(const Pose& from, const Pose& to, double share) {
    const auto between = [&](Point a, Point z) { return a + (z - a) * share; };
    const auto arm = [&](const Arm& a, const Arm& z) {
        return Arm{between(a.elbow, z.elbow), between(a.hand, z.hand)};
    };
    return {arm(from.free, to.free), arm(from.armed, to.armed), std::lerp(from.weaponAngle, to.weaponAngle, share),
            std::lerp(from.lean, to.lean, share)};
}

Pose poseOf(const Brush& b, const Look& look) {
    if (look.pose == "attack") {
        const Pose& guard = poses.at("guard");
        const Pose& raised = poses.at("raise");
        const Pose& struck = poses.at("thrust");
        // The blow has three parts: winding up until 0.4, striking until 0.55, then returning, so
        // that time 1 meets time 0 in guard. At 0.475 the share is 0.5 and the weapon angle is
        // halfway from -18 to 112, at 47. The square makes the return start slowly: at 0.775, with
        // half its time gone, a quarter of the way is done.
        return b.t < 0.4    ? blend(guard, raised, b.t / 0.4)
               : b.t < 0.55 ? blend(raised, struck, (b.t - 0.4) / 0.15)
                            : blend(struck, guard, std::pow((b.t - 0.55) / 0.45, 2));
    }
    const bool moving = look.pose == "walk" || look.pose == "run";
    // walk and run borrow a row: rest for an unarmed walker, stand for an armed one. Other names
    // are looked up as they are, and as found is dereferenced next, reject must not return.
    const auto found = poses.find(!moving ? look.pose : look.weapon == "none" ? "rest" : "stand");
    if (found == poses.end()) {
        b.reject("pose");
    }
    Pose pose = found->second;
    pose.weaponAngle += 5 * look.wind;
    pose.armed.hand.y -= 6 * look.wind;
    if (moving) {
        // The step follows the same wave as the wind. The free arm is replaced by one that swings
        // with the stride, while the armed hand goes the other way. A run takes steps 1.3 times as
        // long.
        pose.stride = look.wind * (look.pose == "run" ? 1.3 : 1);
        pose.lean = look.pose == "run" ? 10 : 2;
        pose.free = {{-52 + 12 * pose.stride, -226}, {-48 + 34 * pose.stride, -174}};
        pose.armed.hand.x -= 18 * pose.stride;
    }
    return pose;
}

// Draws one figure in the current coordinates of the brush. It keeps references to the brush and
// the look, so both must outlive it, and it settles pose and build once, when it is made. The
// build widens or narrows the parts while the heights of waist and neck stay fixed, so they still
// meet.
class Body {
public:
    Body(Brush& b, const Look& look)
        : b_(b),
          look_(look),
          pose_(poseOf(b, look)),
          build_(look.woman()           ? 0.84
                 : look.face == "brute" ? 1.28
                                        : 1),
          flowing_(look.dress == "robe" || look.dress == "monk") {}

    // The first block ends before the legs, so that the lean reaches just the upper body; the same
    // turn is then set up again for the parts in front. drawCape is called twice but draws in one
    // call at most: under the body when seen from the front, over torso and arms when seen from
    // behind.
    void draw(double headScale) {
        // Raising the head by 42 times its scale keeps the point 42 units below its origin on the
        // neck line at -300. A scale of 0.85 puts the origin at -335.7, 1.6 at -367.2.
        const Point head{2, -300 - 42 * headScale};
        // Breath is for figures that stay in place. A walker's stride is also 0 in the instant
        // when the wind is 0, so the second test keeps the breath from jolting the body in
        // mid-step.
        const double breath = 2.5 * wave(b_.t + 0.25) * (pose_.stride == 0 && look_.wind != 0 ? 1 : 0);
        const auto bobbing = b_.move({0, -7 * std::abs(pose_.stride)});
        {
            const auto leaning = b_.turn({0, -190}, pose_.lean);
            drawSilk();
            drawCape(!look_.fromBehind);
            const auto placed = b_.move(head, headScale);
            drawHairBehind(b_, look_);
        }
        drawLegs();
        drawSkirt();
        const auto leaning = b_.turn({0, -190}, pose_.lean);
        const auto breathing = b_.move({0, breath});
        drawTorso();
        drawArm(-1, pose_.free);
        drawArm(1, pose_.armed);
        drawCape(look_.fromBehind);
        {
            // The head turns back by half the lean, so a runner leaning 10 holds the head at 5.
            const auto placed = b_.move(head, headScale, -pose_.lean / 2);
            drawHead(b_, look_);
        }
        {
            const auto held = b_.move(pose_.armed.hand, 1, pose_.weaponAngle);
            drawWeapon(b_, look_);
        }
        // Hands come after the weapon, so they cover its grip.
        for (const Arm& arm : {pose_.free, pose_.armed}) {
            b_.ellipse(arm.hand, 8.5 * build_ + 1, 10 * build_, cloth(look_.skin));
            b_.draw(pathOf("M{}h7m-7 4h7", arm.hand + Point{1, -2}), stroke(look_.skin.darker(0.45), 0.9));
        }
    }

private:
    Style cloth(Colour colour) {
        return inked(b_.diagonal({colour.lighter(0.2), colour, colour.darker(0.36)}), look_.pen);
    }
    Style plate() { return inked(b_.diagonal(material(look_.armour == 1 ? "wood" : look_.metal)), look_.pen); }

    // The widths rise from 0 and fall back to 0, which gives the crease pointed ends. They need
    // not match the points in number: callers pass three points against these four widths.
    void fold(const std::vector<Point>& spine, double half) {
        b_.draw(taper(spine, {0, half * 0.6, half, 0}), fill(look_.robe.darker(0.6).alpha(0.4)));
    }

    // The ink goes down first and 1.6 pens wider, leaving 0.8 of a pen showing on either side of
    // the trim.
    void piping(const Path& path, double width) {
        b_.draw(path, stroke(ink, width + look_.pen * 1.6));
        b_.draw(path, stroke(look_.trim, width));
    }

    void drawSilk() {
        if (!look_.silk.visible()) {
            return;
        }
        // The sway enters some points with plus and others with minus, so the silk ripples instead
        // of shifting as a whole.
        const double sway = 8 * look_.wind;
        b_.draw(taper({{-150, -60 + sway},
                       {-104, -110},
                       {-128, -190 - sway},
                       {-74, -250},
                       {-84, -350},
                       {0, -412 + sway},
                       {88, -350},
                       {76, -240},
                       {130, -170 + sway},
                       {104, -100},
                       {152, -44 - sway}},
                      {0, 12, 4, 11, 5, 12, 4, 13, 0}),
                {b_.across({look_.silk.lighter(0.3).alpha(0.85), look_.silk.alpha(0.85)}), look_.silk.darker(0.4),
                 look_.pen * 0.6});
    }

    void drawCape(bool now) {
        if (!now || !look_.cape.visible()) {
            return;
        }
        const double sway = 9 * look_.wind;
        b_.draw(
            pathOf("M-44-292Q-96-220 {0} -70Q-112-66-92-36Q-50-52-20-26Q30-46 {1} -40Q76-180 44-292Z", -146 + sway,
                   88 + sway / 2),
            inked(b_.across({look_.cape.lighter(0.15), look_.cape.darker(0.45), look_.cape.darker(0.2)}), look_.pen));
        b_.draw("M-56-240Q-84-150-92-40", stroke(look_.cape.darker(0.55), 2));
    }

    void drawLegs() {
        const bool walking = look_.pose == "walk" || look_.pose == "run";
        for (double side : {1, -1}) {
            // side flips the wave and max cuts off what falls below 0, so at most one foot is in
            // the air.
            const double lift = walking ? std::max(0.0, side * wave(b_.t + 0.25)) * 24 : 0;
            // The stride moves the feet in opposite directions. With build 1 a walker's feet are
            // at 54 and -54 for stride 1, and at -26 and 26 for stride -1, where the legs have
            // crossed.
            const Point foot{side *
                                     (walking    ? 14
                                      : flowing_ ? 22
                                                 : 44) *
                                     build_ +
                                 side * pose_.stride * 40,
                             -10 - lift};
            const Point knee{(side * 34 * build_ + foot.x) / 2 + lift * 0.6 + side * 3, -92 - lift / 2};
            // The boot starts 30 percent of the way from knee to foot. The trouser leg runs 10
            // units further down and is drawn first, so the boot covers its end.
            const Point shin = knee + (foot - knee) * 0.3;
            b_.draw(taper({{side * 15 * build_, -190}, knee, shin + Point{0, 10}}, {20 * build_, 22 * build_, 14}),
                    cloth(look_.robe.mix(Colour(0x2c2a30), 0.7)));
            b_.draw(taper({shin, foot}, {14, 10}),
                    cloth(look_.armour >= 2 ? Colour::parse(look_.metal).darker(0.25) : Colour(0x3a2c26)));
            const auto placed = b_.move(foot);
            // Walking feet both point right, the way the figure faces; standing feet turn
            // outwards, each to its own side.
            const auto pointed = b_.stretch(walking ? 1 : side, 1);
            b_.draw("M-11-8H10Q18 0 27-3Q30 9 20 10H-12Z", cloth(Colour(0x2e2422)));
            b_.line({-11, 8}, {22, 8}, cream, 2.5);
        }
    }

    // A full lower layer comes first, then two panels that meet at the waist and part towards the
    // hem, so that layer shows between them. With a robe it is pale and reaches down to about -18;
    // otherwise it has the robe's own colour and stops near -104, leaving the legs in view.
    void drawSkirt() {
        const double waist = 27 * build_;
        const double hem = flowing_ ? -18 : -104;
        const double flare = flowing_ ? 76 : 62 * build_;
        const double sway = 5 * look_.wind;
        const auto shape = [&](double bottom, double wide) {
            return pathOf("M{} -204Q{} -130 {} {}Q{} {} 0 {}T{} {}Q{} -130 {} -204Z", -waist, -waist - 18,
                          -wide - 12 + sway, bottom - 10, -wide / 2, bottom + 14, bottom + 4, wide + sway, bottom - 4,
                          waist + 18, waist);
        };
        b_.draw(shape(hem, flare), cloth(flowing_ ? look_.robe.mix(cream, 0.75) : look_.robe));
        for (double side : {-1, 1}) {
            const Point corner{side * (flare + 4) - 6 + sway, hem - 16};
            const Point opening{side * flare * 0.3 + sway, hem - (flowing_ ? 10 : -2)};
            // This stays an open path: with the closing curves added below it bounds the panel's
            // fill, and alone it carries the piping, so that waist and side get no trim.
            const Path edge = pathOf("M{}Q{} {}Q{} {}", Point{side * 3, -204}, Point{side * 8, hem * 0.5 - 90}, opening,
                                     (opening + corner) * 0.5 + Point{0, 8}, corner);
            b_.draw(edge + pathOf("Q{} {}Z", Point{side * (waist + 22), -136}, Point{side * waist, -204}),
                    cloth(look_.robe));
            fold({{side * waist * 0.6, -192}, {side * (waist + 5), (hem - 200) / 2}, {side * flare * 0.66, hem - 14}},
                 5);
            piping(edge, 5);
            if (flowing_) {
                const auto placed = b_.move({side * flare * 0.62 + sway, hem - 40}, 0.3);
                luckyCloud(b_, stroke(look_.trim.alpha(0.7), 4));
            }
            if (look_.armour >= 3) {
                drawLamellar(polygon(
                    {{side * 8, -198}, {side * (waist + 4), -198}, {side * (waist + 30), -128}, {side * 20, -114}}));
            }
        }
    }

    // The scales form a fixed grid: 17 rows, 10 apart from y -284, each with 13 arcs of 12, so 156
    // wide from x -78, every other row shifted by half a scale. The clip cuts the grid to the
    // piece; a piece reaching beyond it would stay bare there. At armour 1 the loop adds nothing.
    void drawLamellar(const Path& piece) {
        b_.draw(piece, plate());
        const auto clipped = b_.clip(piece);
        Path scales;
        for (int row = 0; row < 17 && look_.armour > 1; ++row) {
            scales += pathOf("M{} {}", -78 + row % 2 * 6, -284 + row * 10);
            for (int scale = 0; scale < 13; ++scale) {
                scales += "q6 12 12 0";
            }
        }
        b_.draw(scales, stroke(ink.alpha(0.45), 1.1));
    }

    // Later layers hide the joins of earlier ones: the collar goes over the neck, and the belt
    // over the waist seam and the upper ends of the sash.
    void drawTorso() {
        const double chest = 42 * build_;
        const double waist = 27 * build_;
        const Path torso =
            pathOf("M-12-302L{0} -286Q{0} -240 {1} -198H{3}Q{2} -240 {2} -286L14-302Z", -chest, -waist, chest, waist);
        b_.draw(torso, cloth(look_.robe));
        b_.draw(box(-10 * build_, -322, 22 * build_, 34, 6), inked(look_.skin.darker(0.14), look_.pen));
        if (!look_.fromBehind) {
            drawChest();
        }
        if (look_.armour >= 1) {
            drawLamellar(pathOf("M{0} -272Q0-256 {2} -272L{3} -204H{1}Z", 7 - chest, -waist, chest - 7, waist));
        }
        if (look_.armour >= 3 && !look_.fromBehind) {
            b_.circle({3, -242}, 15, inked(b_.diagonal(material("gold")), look_.pen));
            b_.circle({3, -242}, 9.5, inked(b_.diagonal(material("silver")), look_.pen * 0.6));
        }
        for (double side : {-1, 1}) {
            b_.draw(
                taper({{4, -196}, {4 + side * 7, -160}, {2 + side * 10 + 7 * look_.wind, -112 + side * 10}}, {3, 5, 6}),
                cloth(look_.trim));
        }
        b_.rect(-waist - 3, -214, 2 * waist + 6, 20, cloth(look_.trim), 5);
        b_.line({-waist - 2, -204}, {waist + 2, -204}, gold.lighter(0.2), 2.5);
        b_.circle({4, -204}, 7.5, inked(b_.lit(look_.armour > 0 ? gold : Colour(0x6fd0a0)), look_.pen));
    }

    void drawChest() {
        if (look_.dress == "vest") {
            b_.draw("M-17-300L-22-250L-8-210H14L28-250L19-300Z", cloth(look_.skin));
            b_.draw("M3-282V-218M-16-256q10 8 19 0q10 8 19 0M-6-234h18", stroke(look_.skin.darker(0.4), 1.5));
            piping("M-17-300L-22-250L-8-210M19-300L28-250L14-210", 6);
            return;
        }
        b_.draw("M-11-300L3-272L15-300Z", fill(look_.skin.darker(0.08)));
        b_.draw("M-11-302L3-276L14-302", stroke(cream, 5));
        piping("M-17-301L2-264", 7);
        piping("M20-301Q8-262-20-222", 7);
        fold({{24, -268}, {16, -238}, {4, -216}}, 3);
        // The test of the dress sits in the loop condition, so only a monk gets the eleven beads.
        // The middle one hangs lowest, at -240, the outer two at -240 - 2.1 * 25 = -292.5.
        // Dividing by 20.0 matters: in whole numbers each quotient would be 0 and the beads would
        // form a column.
        for (int bead = -5; bead <= 5 && look_.dress == "monk"; ++bead) {
            b_.circle({2 + 31 * wave(bead / 20.0), -240 - 2.1 * bead * bead}, 6.5, cloth(timber));
        }
    }

    // A different build moves the elbow, outwards by 30 * 0.28 = 8.4 for a brute, but not the
    // hand, since draw places the weapon and the fist by the same point.
    void drawArm(double side, const Arm& arm) {
        const Point shoulder{side * 35 * build_, -278};
        const Point elbow = arm.elbow + Point{side * 30 * (build_ - 1), 0};
        const Point wrist = arm.hand + (elbow - arm.hand) * 0.14;
        const Colour sleeve = look_.dress == "vest" ? look_.skin : look_.robe;
        b_.draw(taper({shoulder + Point{-side * 7, -10}, (shoulder + elbow) * 0.5 + Point{side * 3, -2},
                       elbow + (elbow - shoulder) * 0.12},
                      {9 * build_, 16 * build_, 14 * build_}),
                cloth(sleeve));
        if (flowing_) {
            // The sleeve hangs 74 below the lower of wrist and elbow, so a raised arm still gets a
            // full drape.
            const Point drape{wrist.x * 0.8 + elbow.x * 0.2 + 5 * look_.wind, std::max(wrist.y, elbow.y) + 74};
            const Path cuff =
                pathOf("M{}Q{} {}", wrist + Point{0, -11}, wrist + Point{(wrist.x - elbow.x) * 0.14, 34}, drape);
            b_.draw(cuff + pathOf("Q{} {}Z", Point{elbow.x + (elbow.x - wrist.x) * 0.6, drape.y + 4},
                                  elbow + Point{wrist.x < elbow.x ? 13.0 : -13.0, -12}),
                    cloth(sleeve));
            fold({elbow, (elbow + drape) * 0.5 + Point{side * 3, 0}, drape + Point{0, -8}}, 4);
            piping(cuff, 5);
        } else {
            // The forearm is outlined as a whole at twice the pen. The fills drawn next cover the
            // inner half of that line and the seam at the elbow, leaving one outline a pen wide.
            b_.draw(oval(elbow, 13.5 * build_, 13.5 * build_) + taper({elbow, wrist}, {13.5 * build_, 9 * build_}),
                    {{}, ink, look_.pen * 2});
            b_.draw(taper({elbow, wrist}, {13.5 * build_, 9 * build_}), fill(sleeve));
            b_.circle(elbow, 13.5 * build_, fill(sleeve));
            b_.draw(taper({elbow + (wrist - elbow) * 0.4, wrist}, {13 * build_, 10 * build_}),
                    look_.armour > 1 ? plate() : cloth(look_.trim));
        }
        if (look_.armour >= 2) {
            const auto placed = b_.move(shoulder, build_);
            const auto mirrored = b_.stretch(side, 1);
            b_.draw("M-4 0L28 2L34 28Q16 34 2 22Z", plate());
            b_.draw("M-14-14Q14-26 28-4L40-8Q34 14 14 14Q-6 10-14-14Z", plate());
            b_.circle({11, -2}, 4.5, inked(look_.trim, look_.pen * 0.6));
        }
    }

    Brush& b_;
    const Look& look_;
    Pose pose_;
    double build_;
    bool flowing_;
};

void paintFigure(Brush& b) {
    const double head = b.number("head");
    // Head room grows with the head: 0.85 spreads 436.25 units over the box height, 1.6 spreads
    // 530, so the same box then shows a smaller body under a larger head.
    const double height = 330 + 125 * head;
    // Only the height sets the scale: weapons and silks reach as far as the box lets them.
    const double scale = b.h / height;
    const Look look = lookOf(b, scale);
    const auto standing = b.move({b.w / 2, b.h - 14 * scale}, scale);
    if (b.flag("ground")) {
        b.haze({0, -2}, 110, 16, black.alpha(0.5));
    }
    Body(b, look).draw(head);
}

void paintPortrait(Brush& b) {
    const double scale = b.h / 152 * b.number("zoom");
    Look look = lookOf(b, scale);
    // Set after lookOf, so a pose or weapon given in the options has no effect on a portrait.
    look.pose = "rest";
    look.weapon = "none";
    // The clip has to come before the move, as its box is measured in the picture and not in
    // figure units.
    const auto clipped = b.clip(box(0, 0, b.w, b.h));
    // Body puts a head of scale 1 at 2, -342. Shifting the origin by -2 and 342 times the scale
    // brings that point to the middle of the box at any zoom.
    const auto placed = b.move({b.w / 2 - 2 * scale, b.h * 0.5 + 342 * scale}, scale);
    Body(b, look).draw(1);
}

// An empty value is how trait sees that an option is open. The string must stay above the two
// painters, which are built from it in order of definition.
const std::string traits =
    "who=man face= hair= hat= beard= mask= mood= dress= weapon= pose= armour= metal= skin= locks= "
    "robe= trim= cape= silk= back=0";

const Painter figure{
    "figure", traits + " head=0.85 ground=1",
    "A person facing right; what is left open is drawn by chance. head=1.6 suits small map figures.\n"
    "    who: man woman elder monk brute rogue soldier general official peasant; face: man woman old brute;\n"
    "    hair: knot long tail high buns wild bald; beard: none moustache goatee long full;\n"
    "    hat: none crown band scarf straw official hood silver horns flowers helmet; mask: cloth veil patch scar "
    "demon;\n"
    "    mood: calm stern smile fierce closed; dress: robe tunic vest monk; armour: 0 to 3; cape, silk: colours;\n"
    "    pose: stand rest guard raise low thrust salute cast walk run attack; weapon: sword sabre dagger spear "
    "halberd\n"
    "    glaive staff bamboo serpent banner hammer axe club fan whisk bow gourd orb.",
    paintFigure};
const Painter portrait{"portrait", traits + " zoom=1", "The head and shoulders of a figure.", paintPortrait};

}  // namespace
}  // namespace art
