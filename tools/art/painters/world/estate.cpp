/*
 * Draws groups of buildings from named plans, seen at a slant from above. An `EstatePlan` enters
 * its build function in a table, and the painter looks it up, moves the wanted cell to the middle
 * and lets the function fill an `Estate`. Ground is painted while the plan is being built, whereas
 * standing things are queued as closures with a depth and painted by the final `draw`. Each piece
 * of a plan of several cells goes through the whole plan and shows only its share.
 */
#include "estate.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using namespace mapView;

/// Depths that put a compound's walls behind or before all that stands inside.
constexpr double behind = -10000;
// Ordinary things have the depth x + y, which must stay between these two. Small offsets order the
// parts of the enclosure: the far tower at `behind` - 1, the side towers at `before`, then the
// near walls and the gate, and the near tower last at + 4.
constexpr double before = 10000;

struct Plan {
    int columns;
    int rows;
    void (*build)(Estate&);
};

// Being a local static, the table is made on first use, so plans defined at namespace scope in
// other source files can register whatever the order of initialisation.
std::map<std::string, Plan, std::less<>>& plans() {
    static std::map<std::string, Plan, std::less<>> registered;
    return registered;
}

double wallHeight(const Compound& compound) {
    return (compound.enclosure == Enclosure::gardenWall ? 12 : 16) * compound.grandeur;
}

void drawStakes(Brush& b, Point centre, Point half, double height) {
    // Only the longer half counts; a palisade has no thickness. Stakes go from the low to the high
    // end, so each covers the one behind. A half length of 47 gives 21 stakes.
    const Point reach = half.x > half.y ? Point{half.x, 0} : Point{0, half.y};
    const int stakes = static_cast<int>((reach.x + reach.y) / 2.3);
    for (int stake = 0; stake <= stakes; ++stake) {
        const Point foot = project(centre + reach * (2.0 * stake / stakes - 1));
        const double tall = height * b.dice.between(0.8, 1);
        b.draw(pathOf("M{}m-2.3 0v{}l2.3-4l2.3 4v{}Z", foot, -tall, tall),
               inked(timber.lighter(b.dice.between(0.15, 0.45)), 0.7, ink.alpha(0.8)));
    }
}

/// The part of the picture that a cell shows: its diamond, and at the back of the estate all that rises above it.
Path shareOf(int column, int row) {
    // One unit more than half a cell, so that neighbouring shares overlap and leave no seam.
    constexpr double half = cellSide / 2 + 1;
    const Point sky{0, -1000};
    const Point left = project({-half, half});
    const Point top = project({-half, -half});
    const Point right = project({half, -half});
    std::vector<Point> edge{project({half, half}), left};
    // Cells at the two back edges also show the 1000 units above them. Whatever rises out of a
    // front cell is shown by the cells behind it. The shift by 1 makes the two strips overlap
    // above the top corner.
    if (column == 0) edge.insert(edge.end(), {left + sky, top + sky + Point{1, 0}, top + Point{1, 0}});
    edge.push_back(top);
    if (row == 0) edge.insert(edge.end(), {top - Point{1, 0}, top + sky - Point{1, 0}, right + sky});
    edge.push_back(right);
    return polygon(edge);
}

void paintEstate(Brush& b) {
    const auto found = plans().find(b.word("plan"));
    // The lines below use `found`, so they rely on `reject` not returning.
    if (found == plans().end()) b.reject("plan");
    const Plan& plan = found->second;
    // Cells are numbered row by row. With 3 columns and 2 rows, piece 14 and first 10 give cell 4:
    // column 1, row 1.
    const int piece = b.count("piece") - b.count("first");
    const int column = piece % plan.columns;
    const int row = piece / plan.columns;
    const auto centred = b.move(b.centre());
    // Set before the plan is shifted, because the share is measured from the middle of the
    // picture. A plan of one cell gets a wide diamond instead, so that its roofs are not cut.
    const auto cut = b.clip(plan.columns * plan.rows > 1 ? shareOf(column, row) : plot({}, {1000, 1000}));
    // Plans are centred on the origin, so this brings the cell's own centre there. Column 1, row 1
    // of 3 by 2 cells moves the plan by (0, -0.5) cells.
    const auto shifted =
        b.move(project(Point{(plan.columns - 1) / 2.0 - column, (plan.rows - 1) / 2.0 - row} * cellSide));
    Estate estate(b);
    plan.build(estate);
    estate.draw();
}

const Painter estate{"estate", "plan=city rank=1 roof=slate piece=0 first=0",
                     "Buildings of the world map, by a plan of cities.cpp or sites.cpp. Of a plan of several\n"
                     "    cells it paints the share of cell `piece` - `first`; give all its pieces one seed.",
                     paintEstate};

}  // namespace

EstatePlan::EstatePlan(std::string_view name, int columns, int rows, void (*build)(Estate&)) {
    // The first plan of a name stays; `emplace` ignores a later one.
    plans().emplace(name, Plan{columns, rows, build});
}

void Estate::add(double depth, std::function<void()> draw) {
    standing_.emplace_back(depth, std::move(draw));
}

void Estate::draw() {
    // Stable, so that things of equal depth are painted in the order in which they were added. The
    // queue is not emptied afterwards.
    std::ranges::stable_sort(standing_, {}, [](const auto& item) { return item.first; });
    for (const auto& item : standing_) item.second();
}

void Estate::path(Point centre, Point half, Colour colour) {
    b.draw(plot(centre, half), inked(colour, 0.8, colour.darker(0.3)));
}

void Estate::lay(const std::string& layer, Point place, Point size) {
    b.paint(layer, project(place), size);
}

void Estate::put(const std::string& layer, Point place, Point size, double floor) {
    // The closure copies its arguments, so a plan may pass temporaries, but it keeps `this`, so
    // the estate must stay in place until `draw`. The picture is lifted by 0.42 of its height to
    // bring its foot to the place: 23.5 for a tree of 56.
    add(place.x + place.y, [=, this] { b.paint(layer, project(place, floor + size.y * 0.42), size); });
}

void Estate::tree(const std::string& kind, Point place, double size) {
    put("tree " + kind, place, {size, size});
}

void Estate::house(Point place, const House& house) {
    add(place.x + place.y, [=, this] { drawHouse(b, place, house); });
}

void Estate::block(const Block& block) {
    add(block.centre.x + block.centre.y, [=, this] { drawBlock(b, block); });
}

void Estate::addWall(const Compound& compound, Point centre, Point half, double depth) {
    add(depth, [=, this] {
        const double height = wallHeight(compound);
        switch (compound.enclosure) {
            case Enclosure::palisade:
                drawStakes(b, centre, half, height);
                break;
            case Enclosure::rampart:
                drawRampart(b, {centre, half, 0, height, compound.walls});
                break;
            case Enclosure::gardenWall:
                drawBlock(b, {centre, half, 0, height, compound.walls});
                // The coping lies on top of the wall and juts out 1.2 on every side.
                drawBlock(b, {centre, half + Point{1.2, 1.2}, height, 2.5, compound.roofs});
                break;
        }
    });
}

void Estate::addGate(const Compound& compound) {
    // Lies between the wall to its left, at + 1, and the one to its right, at + 3. The half widths
    // 12 and 18 used below are those for which `compound` leaves the gap.
    add(before + 2, [=, this] {
        const double size = compound.grandeur;
        const Point centre{0, compound.half.y};
        if (compound.enclosure != Enclosure::rampart) {
            const bool isRough = compound.enclosure == Enclosure::palisade;
            drawHouse(b, centre,
                      {.half = Point{12, 4} * size,
                       .roof = compound.roofs,
                       .terrace = 0,
                       .walls = isRough ? timber.lighter(0.4) : compound.walls,
                       .pillars = isRough ? timber : vermilion,
                       .grandeur = size * 0.85});
            return;
        }
        const double height = wallHeight(compound) * 1.25;
        const Point half = Point{18, 8} * size;
        drawBlock(b, {centre, half, 0, height, compound.walls, true});
        // Maps a place on the gate's front face: `u` along it, `up` as a share of the height. The
        // arch peaks at about 0.82, since its curve covers three quarters of the way from 0.5 to
        // 0.92.
        const auto at = [&](double u, double up) { return project(centre + Point{u * size, half.y}, height * up); };
        b.draw(pathOf("M{}L{}C{} {} {}L{}Z", at(-7, 0), at(-7, 0.5), at(-7, 0.92), at(7, 0.92), at(7, 0.5), at(7, 0)),
               inked(b.down({ink, vermilion.darker(0.2)}), 0.9));
        drawHouse(b, centre,
                  {.half = Point{14, 5} * size,
                   .roof = compound.roofs,
                   .floor = height,
                   .terrace = 0,
                   .grandeur = size * 0.62});
    });
}

void Estate::compound(const Compound& compound) {
    const auto [u, v] = compound.half;
    const double size = compound.grandeur;
    const bool isRampart = compound.enclosure == Enclosure::rampart;
    const double thick = (isRampart ? 4 : 1.4) * size;
    b.draw(plot({5, 1}, compound.half + Point{thick + 4, thick}), fill(Colour(0x14202c).alpha(0.22)));
    b.draw(plot({}, compound.half), fill(compound.floor));
    Path joints;
    // Only a rampart's yard has paving joints; otherwise both loops end at once and the path stays
    // empty.
    for (double at = -u; at < u && isRampart; at += 14) joints += polyline({project({at, -v}), project({at, v})});
    for (double at = -v; at < v && isRampart; at += 14) joints += polyline({project({-u, at}), project({u, at})});
    b.draw(joints, stroke(compound.floor.darker(0.14), 0.7));

    const double tower = compound.hasTowers ? 8 * size : 0;
    const double gate = (isRampart ? 18 : 12) * size;
    // Half the length of the wall on each side of the gate. For a rampart with towers, `u` 100 and
    // grandeur 1 it is (100 - 8 - 18) / 2 = 37, so the right wall is centred on 55 and runs from
    // 18 to 92.
    const double wing = (u - tower - gate) / 2;
    addWall(compound, {-u, 0}, {thick, v - tower}, behind);
    addWall(compound, {0, -v}, {u - tower, thick}, behind);
    addWall(compound, {u, 0}, {thick, v - tower}, before + 1);
    addWall(compound, {-gate - wing, v}, {wing, thick}, before + 1);
    addGate(compound);
    addWall(compound, {gate + wing, v}, {wing, thick}, before + 3);
    if (!compound.hasTowers) return;
    // The far corner is painted before all the walls, and the near corner after them, as it covers
    // the ends of both walls that meet there.
    const std::pair<Point, double> corners[] = {
        {{-u, -v}, behind - 1}, {{-u, v}, before}, {{u, -v}, before}, {{u, v}, before + 4}};
    for (const auto& [place, depth] : corners) {
        add(depth, [=, this, place = place] {
            const double height = wallHeight(compound) * 1.3;
            drawBlock(b, {place, {tower, tower}, 0, height, compound.walls, true});
            drawHouse(b, place,
                      {.half = Point{tower, tower} * 0.72,
                       .roof = compound.roofs,
                       .floor = height,
                       .terrace = 0,
                       .grandeur = size * 0.55});
        });
    }
}

}  // namespace art
