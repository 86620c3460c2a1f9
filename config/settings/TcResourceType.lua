local rows = require("config.design.rows")

return rows.of({ "Type", "Name" }, {
    { 1, "水晶" },
    { 2, "铁矿" },
    { 3, "木材" },
    { 4, "粮食" },
    { 5, "秘银" },
    { 6, "元宝" },
})
