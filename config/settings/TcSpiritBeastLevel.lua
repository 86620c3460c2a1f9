-- A pet rises no higher than its lord.
local curve = require("config.design.curve")
local limits = require("config.design.limits")
local rows = require("config.design.rows")

local needed = curve.growing({ 0, 100, 150, 200 }, { { 20, 1.18 }, { limits.roleLevel, 1.09 } })

return rows.range(1, limits.roleLevel, function(level)
    return { Level = level, NeedExp = needed(level) }
end)
