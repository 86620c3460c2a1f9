#pragma once

#include <cstdint>
#include <map>

#include "base/record.h"

/// The pets seated in a formation, as a report sends them or a screen seats them.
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

/// A line-up field of a report, read into its seats as the report is decoded.
struct SentSeats {
    Seats seats;
};
void fromValue(const Value& value, SentSeats& target);
Value toValue(const SentSeats& source);

}  // namespace petLineUp
