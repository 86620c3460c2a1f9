#pragma once

#include <cstdint>
#include <map>

#include "base/record.h"
#include "base/value.h"
#include "platform/display.h"

/// The pets seated in a formation, as a report or a screen shows them: read-only.
namespace petLineUp {

struct SeatedPet {
    int BeastType = 0;
    int BeastQuality = 0;
    int Rank = 0;
    int Level = 1;
    std::int64_t Power = 0;
};
RECORD(SeatedPet, BeastType, BeastQuality, Rank, Level, Power)

/// By seat, 1 to 6.
using Seats = std::map<int, SeatedPet>;

/// The seats of a line-up sent as a table or as its JSON text. Seats outside 1 to 6, and seats without a pet, are
/// left out.
Seats readSeats(const Value& spiritBeastInfo);

struct LineUp {
    Group group;
    /// The sum of the seated pets' power.
    std::int64_t power = 0;
};

/// The formation box at 40 % opacity with its top edge at the group's origin, and a card for each seated pet: seats
/// 1 to 3 left to right 125 points below the top, 4 to 6 at 385 points.
LineUp create(const Group& parent, const Seats& seats);

}  // namespace petLineUp
