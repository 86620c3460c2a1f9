#pragma once

#include "core/enums/march.h"
#include "game/services/model/gateRecords.h"

namespace gateMod {

/// Replaces the record. A guardian beast that has just fallen grants the war protection.
void updateTbCityGate(const CityGate& gate);

/// A gathering army that the city's fall sends home.
struct RecalledMarch {
    std::string FightId;
    enums::fightStatus Status{};
    std::string EndTime;
};
RECORD(RecalledMarch, FightId, Status, EndTime)

/// Push 10111.
struct CityStatusPush {
    CityState BrokenGate;
    std::vector<RecalledMarch> FightRecords;
};
RECORD(CityStatusPush, BrokenGate, FightRecords)

void changeCityStatusPush(const CityStatusPush& push);

}  // namespace gateMod
