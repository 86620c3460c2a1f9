-- Gathering on the world map: the rarer a resource, the slower it comes and the more load it takes.
local rows = require("config.design.rows")

return rows.of({ "ResType", "CollectSpeed", "UnitLoad" }, {
    { 1, 750, 48 },
    { 2, 6000, 6 },
    { 3, 36000, 1 },
    { 4, 36000, 1 },
    { 5, 1500, 24 },
    { 6, 20, 1800 },
})
