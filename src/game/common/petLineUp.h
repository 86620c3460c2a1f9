#pragma once

#include <cstdint>
#include <map>

#include "game/common/model/petSeats.h"
#include "platform/display.h"

/// The pets seated in a formation, as a report or a screen shows them: read-only.
namespace petLineUp {

struct LineUp {
    Group group;
    /// The sum of the seated pets' power.
    std::int64_t power = 0;
};

/// The formation box at 40 % opacity with its top edge at the group's origin, and a card for each seated pet: seats
/// 1 to 3 left to right 125 points below the top, 4 to 6 at 385 points.
LineUp create(const Group& parent, const Seats& seats);

}  // namespace petLineUp
