-- The food that a spy costs; row n is for a target of level n.
local limits = require("config.design.limits")
local rows = require("config.design.rows")

return rows.range(1, limits.hallLevel, function(level)
    return { Level = level, Cost = 100 + 20 * level * level }
end)
