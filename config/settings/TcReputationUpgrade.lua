-- The levels of cultivation (修为). `NeedRep` is the cost of reaching a level.
local curve = require("config.design.curve")
local limits = require("config.design.limits")
local rows = require("config.design.rows")

local needRep = curve.growing({ 0, 50, 100, 180, 300 }, { { 20, 1.2 }, { 60, 1.08 } })

return rows.range(1, limits.roleLevel, function(level)
    return { Level = level, NeedRep = needRep(level) }
end)
