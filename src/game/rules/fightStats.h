#pragma once

#include "base/record.h"

/// A troop's ratings in a fight, or what a bonus adds to them: `destroy` and `defend` are points, the rest percent, but
/// for `attack` and `health` once they are a troop's own. `job` names the troop class that a bonus is for.
struct FightStats {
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
RECORD(FightStats, job, attack, health, precision, dodge, strike, armor, destroy, defend, finalDamage, finalProtect)
