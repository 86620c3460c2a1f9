#pragma once

#include <optional>

#include "game/rules/formation.h"

/// What the server grants a troop class or a slot. `destroy` and `defend` are points, the rest percent.
struct BonusRow {
    int job = 0;
    double attack = 0;
    double health = 0;
    double precision = 0;
    double dodge = 0;
    double strike = 0;
    double armor = 0;
    double destroy = 0;
    double defend = 0;
    double finalDamage = 0;
    double finalProtect = 0;
};
RECORD(BonusRow, job, attack, health, precision, dodge, strike, armor, destroy, defend, finalDamage, finalProtect)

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
