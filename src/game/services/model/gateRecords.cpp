/*
 * Reads the gate's records from their positional lists and holds the role's copy of them, which is
 * registered for the records step of the login.
 */
#include "game/services/model/gateRecords.h"

#include "core/runtime/roleData.h"
#include "game/common/model/loginData.h"

void fromValue(const Value& value, GateState& gate) {
    gate = {value.at(0).asInt(), value.at(1).asText()};
}

void fromValue(const Value& value, CityState& city) {
    city = {record::read<CityStatus>(value.at(0)), value.at(1).asText()};
}

namespace runtime::data {
ROLE_DATA(TbCityGate);
}

// Gives a reference to the live record, so a later change of the status shows through it.
const CityState& gateMod::getMainCityStatus() {
    return runtime::data::TbCityGate.BrokenGate;
}

const loginMod::ReadsLoginData readsGate{loginMod::LoginStep::records, "TbCityGate", runtime::data::TbCityGate,
                                         loginMod::IfMissing::reset};
