#pragma once

#include <string>

#include "base/record.h"
#include "core/enums/march.h"

/// Another player's march across the viewed area.
struct MarchRoad {
    std::string Id;
    int SX = 0;
    int SY = 0;
    int EX = 0;
    int EY = 0;
    int Type = 0;
    std::string ST;
    std::string ET;
    enums::fightStatus Status{};
    enums::atkTargetType TT{};
    std::string AllnId;   ///< The marching player's alliance.
    std::string TAllnId;  ///< The target's.
};
RECORD(MarchRoad, Id, SX, SY, EX, EY, Type, ST, ET, Status, TT, AllnId, TAllnId)
