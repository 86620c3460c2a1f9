#pragma once

#include "painter.h"
#include "painters/isometric.h"

/// Architecture seen from above a corner. On the ground x runs to the lower right and y to the lower left; z is up.
/// The sun stands to the right. Everything is drawn about the origin, and `a` and `b` are half-lengths along x and y.
namespace art::iso {

constexpr Isometric view{.across = 0.866, .down = 0.5};
constexpr double slant = view.across;
constexpr Colour marble(0xe6dfcc);
constexpr Colour masonry(0xb3ab98);
constexpr Colour shade(0x1d2a3a);
constexpr Colour outline(0x2c2018);

inline Point at(double x, double y, double z = 0) {
    return view.at({x, y}, z);
}

/// Moves the origin.
Scope on(Canvas& c, double x, double y, double z = 0);
/// What follows lies flat on the ground.
Scope onGround(Canvas& c);
inline Path diamond(double a, double b, double z = 0) {
    return view.plot({}, {a, b}, z);
}

/// The two walls that can be seen: towards the lower right and the lower left.
enum class Side { right, left };
/// Draws on each of them, with the origin at the middle of its foot.
void eachWall(Canvas& c, double a, double b, const std::function<void(Side side, double half)>& draw);

void groundShadow(Canvas& c, double a, double b, double height);
void block(Canvas& c, double a, double b, double height, Colour colour);
/// A block of coursed stone with a paved top.
void stonework(Canvas& c, double a, double b, double height, Colour stone, Colour paving);
void battlements(Canvas& c, double a, double b, Colour stone);
/// Down from the top of a block, whose wall is `reach` from the origin.
void stairs(Canvas& c, Side side, double reach, double half, double height);
/// Along the two near edges, open for `gap` in the middle of one.
void balustrade(Canvas& c, double a, double b, Colour colour, Side open = Side::right, double gap = 0);
void post(Canvas& c, Point foot, double height, double width, Colour colour);
void lantern(Canvas& c, Point hook, Colour paper = Colour(0xe2432a));

struct Roof {
    double a = 60;
    double b = 40;
    double height = 40;
    Colour tiles;
    /// Above 0 it is a skirt this deep, round a storey above.
    double skirt = 0;
    bool gabled = false;
    bool thatched = false;
};

void roof(Canvas& c, const Roof& roof);

struct Hall {
    double a = 36;
    double b = 60;
    Colour tiles = Colour(0x4a6672);
    int storeys = 1;
    /// How much narrower each storey is on every side.
    double setback = 9;
    double wall = 46;
    double upperWall = 36;
    double eaves = 17;
    Side door = Side::right;
    Colour pillars = vermilion;
    Colour plaster = Colour(0xf3e6c8);
    std::string sign;
    bool gabled = true;
    bool thatched = false;
    /// Pillars without walls.
    bool open = false;
    bool lanterns = true;
};

void hall(Canvas& c, const Hall& hall);
/// The same on a stone base with stairs to its door.
void hallOnBase(Canvas& c, const Hall& hall, double baseHeight = 9);

/// A flat painter's picture, standing on a point of the ground.
void prop(Brush& b, std::string_view layer, Point foot, Point size);

}  // namespace art::iso
