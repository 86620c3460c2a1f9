-- The city gate and its guardian beasts. `UnLock` pairs 1 with ingots and 2 with a main hall level.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

return rows.of({ "Id", "BuildingType", "Name", "Durable", "ReBuildCD", "ReBuildCost", "UnLock" }, {
    { 1, 1, "城门", 3, 1800, { 0, 0, 0, 0, 0 }, {} },
    { 2, 2, "祥狮守护兽", 10, 14400, { 0, 0, 50000, 10000, 0 }, { { 1, 50 }, { 2, 5 } } },
    { 3, 2, "麒麟守护兽", 15, 14400, { 0, 0, 100000, 20000, 0 }, { { 1, 150 }, { 2, 10 } } },
}, { Broken = 3600, RepairCost = { goods.special(4, 1) } })
