#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

/// The city gate (Id 1) or one of its guardian beasts.
struct CityGateRow {
    int Id = 0;
    int BuildingType = 0;  ///< 1 gate, 2 guardian beast.
    std::string Name;
    int Durable = 10;
    int ReBuildCD = 3600;
    ResVector ReBuildCost{};
    std::vector<AwardTriple> RepairCost{{.Type = enums::goodsType::SPECIAL_ITEM, .Id = 4, .Count = 1}};
    std::vector<std::array<int, 2>> UnLock;  ///< Pairs of a condition kind and its value.

    AwardTriple repairItem() const {
        return RepairCost.empty() ? CityGateRow{}.RepairCost.front() : RepairCost.front();
    }
    int unlockIngots() const { return UnLock.empty() ? 0 : UnLock[0][1]; }
    int unlockHomeLevel() const { return UnLock.size() < 2 ? 0 : UnLock[1][1]; }
};
RECORD(CityGateRow, Id, BuildingType, Name, Durable, ReBuildCD, ReBuildCost, RepairCost, UnLock)

namespace getSetting {
extern DesignTable<CityGateRow> TcCityGate;
}
