#pragma once

#include <optional>

#include "game/rules/fightStats.h"
#include "game/rules/formation.h"

/// What the server grants a troop class or a slot.
using BonusRow = FightStats;

struct SideSetup {
    Formation armys;
    std::vector<BonusRow> buffs;
    std::map<int, BonusRow> posbuffs;  ///< By slot.
};
RECORD(SideSetup, armys, buffs, posbuffs)

struct SideInfo {
    std::optional<std::string> name;
    std::optional<std::string> lv;
    std::vector<int> rank;  ///< Stars, by troop class.
    double startValue = 0;
};
RECORD(SideInfo, name, lv, rank, startValue)

/// A fight that the server has decided. Side A defends, side B attacks.
struct FightInitData {
    SideSetup A;
    SideSetup B;
    SideInfo AInfo;
    SideInfo BInfo;
    std::optional<std::int64_t> RandomSeed;
    std::optional<std::string> StartSide;

    /// `StartSide`, or else the side with the greater `startValue`; "B" on a tie.
    std::string startSide() const { return StartSide.value_or(AInfo.startValue > BInfo.startValue ? "A" : "B"); }
};
RECORD(FightInitData, A, B, AInfo, BInfo, RandomSeed, StartSide)
