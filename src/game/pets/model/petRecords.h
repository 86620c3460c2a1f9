#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/wireId.h"

/// The values are the places in a kind's attribute lists.
enum class PetAttribute { attack = 1, health, precision, dodge, strike, armor };

/// In percent, with at most one decimal.
struct PetBuffs {
    double attack = 0;
    double health = 0;
    double dodge = 0;
    double precision = 0;
    double strike = 0;
    double armor = 0;
};
RECORD(PetBuffs, attack, health, dodge, precision, strike, armor)

struct Pet {
    WireId BeastId;
    int BeastType = 0;
    int BeastQuality = 0;
    int Level = 0;
    std::int64_t Exp = 0;
    int Rank = 0;   ///< An `Id` of `TcSpiritBeastRank`.
    int Class = 0;  ///< An `Id` of `TcSpiritBeastClass`.
    std::int64_t ClassExp = 0;
    int Seat = 0;  ///< 1 to 6, or 0 when it is not placed.
    std::int64_t Power = 0;
    PetBuffs Buffs;  ///< The client works these out for the player's own pets.
};
RECORD(Pet, BeastId, BeastType, BeastQuality, Level, Exp, Rank, Class, ClassExp, Seat, Power, Buffs)
/// Reads a record whose numbers are held to what the screens and rules can take: a level, a rank and a class from 0
/// to `mostPetSteps`, so that the next one can always be looked up; experience and power from 0 to `mostPetAmount`,
/// so that sums of them cannot overflow; a seat that is none of the six reads as none.
void fromValue(const Value& value, Pet& pet);

inline constexpr int mostPetSteps = 100'000;
inline constexpr std::int64_t mostPetAmount = 1'000'000'000'000'000;

/// The free summons of the common kind (call tokens) and of the advanced kind (ingots).
struct PetCounters {
    int ComCallFreeTimes = 0;
    std::string ComCallCDEndTime;
    int AdvCallFreeTimes = 0;
    std::string AdvCallCDEndTime;
    std::vector<int> GainBeastTypeList;  ///< The `Id` of every kind that the role has ever had.
};
RECORD(PetCounters, ComCallFreeTimes, ComCallCDEndTime, AdvCallFreeTimes, AdvCallCDEndTime, GainBeastTypeList)

/// By seat; an empty seat holds an empty row.
using PetFormation = std::map<int, Row<Pet>>;

namespace runtime::data {
extern Rows<Pet> TbSpiritBeast;
extern PetCounters TbRoleBeastData;
}  // namespace runtime::data

namespace events {

struct PetChange {
    WireId beastId;
};

struct PetFormationChange {
    PetFormation newFormation;  ///< Only the seats that changed.
};

}  // namespace events
