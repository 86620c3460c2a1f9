/*
 * Draws the seated pets of a formation as cards in a new group and sums their power in the same
 * pass.
 */
#include "game/common/petLineUp.h"

#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "ui/media/imageMod.h"

namespace petLineUp {
namespace {

constexpr double seatPitch = 180;
constexpr double firstRow = 125;
constexpr double secondRow = 385;

}  // namespace

LineUp create(const Group& parent, const Seats& seats) {
    LineUp lineUp{.group = display::newGroup(parent)};
    auto box = imageMod::create(lineUp.group, "box", 1, "box_formation");
    box->alpha = 0.4;
    box->setAnchor(0.5, 0);
    for (const auto& [seat, pet] : seats) {
        // The column repeats every three seats around the group's centre: seats 1, 2 and 3 give x
        // = -180, 0 and 180, and seat 4 is back at -180 in the second row.
        headMod::newPetCard({.parent = lineUp.group,
                             .x = ((seat + 2) % 3) * seatPitch - seatPitch,
                             .y = seat <= 3 ? firstRow : secondRow,
                             .beastType = pet.BeastType,
                             .beastQuality = pet.BeastQuality});
        lineUp.power += pet.Power;
    }
    return lineUp;
}

}  // namespace petLineUp
