#pragma once

#include <string>
#include <vector>

#include "base/record.h"

enum class CityStatus { normal = 0, broken = 1, ruins = 2, exile = 3 };

/// The gate or a guardian beast. It travels as the list [durability, time].
struct GateState {
    int durability = 0;
    std::string time;
};
void fromValue(const Value& value, GateState& gate);

/// It travels as the list [status, time].
struct CityState {
    CityStatus status = CityStatus::normal;
    std::string time;  ///< The end of the broken period, or of the ruins.
};
void fromValue(const Value& value, CityState& city);

struct CityGate {
    std::vector<GateState> GateList;  ///< The gate, and then the unlocked beasts.
    CityState BrokenGate;
};
RECORD(CityGate, GateList, BrokenGate)

namespace runtime::data {
extern CityGate TbCityGate;
}

namespace gateMod {
const CityState& getMainCityStatus();
}
