/*
 * Builds the picture of a marching army and plays the sound of its setting off. The bearing picks
 * one entry of a table with eight looks, which says for that heading which sequences to play,
 * which of them to mirror and where the figures stand. The march's status and target then decide
 * which part of the look is used. All figures are children of one group, so its tilt turns the
 * whole formation.
 */
#include "game/world/screens/map/armySprites.h"

#include <array>

#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"

namespace {

constexpr bool mirrored = true;
constexpr auto man = "world_man";
constexpr auto horse = "world_horse";

// Mirroring lets one sequence serve two opposite headings: the table's first look plays "left"
// mirrored, its fifth plays it as it is.
struct Pose {
    const char* sequence;
    bool isMirrored = false;
};

// Three figures of one sprite in the same pose, each at its own offset from the army's origin.
struct Rank {
    const char* sprite;
    Pose pose;
    std::array<Point, 3> places;
};

// Everything needed to draw one heading. The order of the ranks is part of the look: the fourth
// and sixth entries list the horses first, so that the men are drawn over them.
struct Look {
    Pose eagle;
    Pose carriage;
    double carriageScale;
    /// The second is drawn over the first.
    std::array<Rank, 2> ranks;
};

/// In the order of `Heading`.
constexpr std::array<Look, 8> looks{{
    {{"left", mirrored},
     {"left", mirrored},
     0.8,
     {{{man, {"left", mirrored}, {{{0, 0}, {0, 60}, {0, -60}}}},
       {horse, {"right"}, {{{-70, 5}, {-70, 65}, {-70, -55}}}}}}},
    {{"left_down", mirrored},
     {"right_down"},
     0.6,
     {{{man, {"left_down", mirrored}, {{{-60, 25}, {0, 0}, {50, -35}}}},
       {horse, {"left_down", mirrored}, {{{-90, -5}, {-30, -30}, {20, -65}}}}}}},
    {{"down"},
     {"down"},
     0.6,
     {{{man, {"down"}, {{{0, 0}, {60, 0}, {-60, 0}}}}, {horse, {"down"}, {{{5, -80}, {65, -80}, {-55, -80}}}}}}},
    {{"left_down"},
     {"right_down", mirrored},
     0.6,
     {{{horse, {"left_down"}, {{{0, 0}, {-60, -30}, {60, 30}}}},
       {man, {"left_down"}, {{{-95, 5}, {-35, 35}, {25, 65}}}}}}},
    {{"left"},
     {"left"},
     0.8,
     {{{man, {"left"}, {{{0, 0}, {0, 60}, {0, -60}}}},
       {horse, {"right", mirrored}, {{{70, 5}, {70, 65}, {70, -55}}}}}}},
    {{"left_up"},
     {"left_up"},
     0.6,
     {{{horse, {"left_up"}, {{{-60, 25}, {0, 0}, {50, -35}}}},
       {man, {"left_up"}, {{{-90, -5}, {-30, -30}, {20, -65}}}}}}},
    {{"up"},
     {"up"},
     0.6,
     {{{man, {"up"}, {{{0, 0}, {60, 0}, {-60, 0}}}}, {horse, {"up"}, {{{5, 70}, {65, 70}, {-55, 70}}}}}}},
    {{"left_up", mirrored},
     {"left_up", mirrored},
     0.6,
     {{{man, {"left_up", mirrored}, {{{-60, -30}, {0, 0}, {60, 30}}}},
       {horse, {"left_up", mirrored}, {{{-95, 5}, {-35, 35}, {25, 65}}}}}}},
}};

// Mirroring flips the figure about its own origin and leaves its place alone, so the table's
// offsets must already suit the heading.
void addFigure(const Group& army, const char* name, Pose pose, double scale, Point place = {}) {
    const auto figure = sprNewMod::playSprite(army, name, place, {.sequence = pose.sequence});
    figure->setScale(pose.isMirrored ? -scale : scale, scale);
}

}  // namespace

Group createArmySprites(const Group& parent, const FightRecord& march, marchGeometry::Bearing bearing) {
    const auto army = display::newGroup(parent);
    army->rotation = bearing.tilt;
    // The heading's numeric value is the index, so the enum and the table must change together. A
    // value outside the table makes at() throw.
    const Look& look = looks.at(static_cast<std::size_t>(bearing.heading));
    // Spying is checked before the target, so spies sent to a resource tile still appear as an
    // eagle.
    if (marchGeometry::isSpyStatus(march.Status)) {
        addFigure(army, "world_eagle", look.eagle, 0.8);
        // The shadow shares the eagle's pose, smaller and 90 further along the group's own
        // vertical axis, so it turns with the tilt.
        addFigure(army, "world_eagle_shadow", look.eagle, 0.5, {0, 90});
        musicMod::play(sounds::eagle);
    } else if (march.TargetType == enums::atkTargetType::RESOURCE) {
        addFigure(army, "world_carriage", look.carriage, look.carriageScale);
        musicMod::play(sounds::gatherersSetOff);
    } else {
        // Children added later are drawn on top, so the ranks must be added in table order. Two
        // ranks of three make six figures.
        for (const Rank& rank : look.ranks) {
            for (const Point place : rank.places) addFigure(army, rank.sprite, rank.pose, 0.8, place);
        }
        musicMod::play(sounds::armySetsOff);
    }
    return army;
}
