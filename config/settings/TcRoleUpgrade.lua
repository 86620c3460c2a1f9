-- The lord's levels. `NeedExp` is the cost of reaching a level; the other columns are totals.
local curve = require("config.design.curve")
local limits = require("config.design.limits")
local rows = require("config.design.rows")

-- Level 2 lies beyond the first home task's award, so that no celebration interrupts the tutorial.
local needExp = curve.growing({ 0, 3000, 4000, 5500, 7500 }, { { 20, 1.2 }, { 40, 1.12 }, { 60, 1.08 } })

return rows.range(1, limits.roleLevel, function(level)
    return {
        Level = level,
        NeedExp = needExp(level),
        Leadership = 179 + 20 * level + level * level,
        SkillPointLimit = 2 * (level - 1) + level // 5,
        FightPower = curve.power(level),
    }
end)
