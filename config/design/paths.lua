-- What the three martial paths have in common. Their tables start at level 0.
local curve = require("config.design.curve")
local limits = require("config.design.limits")
local rows = require("config.design.rows")

local paths = {}

local TIER_EXP = { 2, 3, 5, 7, 10, 15, 23, 34, 50, 76, 114, 171 }

-- A tier's experience halves at a level of its own and is gone one level later.
local function tierExp(tier, level)
    local fadesAt = 7 * tier
    if level < fadesAt then
        return TIER_EXP[tier]
    end
    return level == fadesAt and TIER_EXP[tier] // 2 or 0
end

-- `needExp` is a function of the level that is left, plus one.
function paths.levels(needExp)
    return rows.range(0, limits.roleLevel, function(level)
        return {
            Level = level,
            NeedExp = needExp(level + 1),
            Leadership = level == 0 and 0 or 3 + 3 * level,
            FightPower = curve.power(level),
        }
    end)
end

-- The levels of a path that grows with the guards recruited or killed.
function paths.levelsByGuards(needExp)
    local levels = paths.levels(needExp)
    for _, row in ipairs(levels) do
        for tier = 1, limits.troopTier do
            row["D" .. tier .. "Exp"] = tierExp(tier, row.Level)
        end
    end
    return levels
end

return paths
