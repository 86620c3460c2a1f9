-- The path that grows with the guards recruited.
local curve = require("config.design.curve")
local paths = require("config.design.paths")

return paths.levelsByGuards(curve.growing({ 80, 160, 240, 340, 460, 900 }, { { 30, 1.18 }, { 61, 1.1 } }))
