-- The path that grows with the guards of other lords killed.
local curve = require("config.design.curve")
local paths = require("config.design.paths")

return paths.levelsByGuards(
    curve.growing({ 160, 324, 399, 447, 507, 1430, 1630, 1790, 1990 }, { { 30, 1.2 }, { 61, 1.1 } })
)
