-- The path that grows with cultivation and books.
local curve = require("config.design.curve")
local paths = require("config.design.paths")

return paths.levels(curve.growing({ 100, 150, 200, 300, 400, 500 }, { { 30, 1.1 }, { 61, 1.06 } }))
