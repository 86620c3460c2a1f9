-- An alliance rises a stage every three levels; the last stage asks for nothing.
local rows = require("config.design.rows")

return rows.of({ "Stage", "Name", "UpgradeNeedLevel" }, {
    { 1, "中立盟", 3 },
    { 2, "侠义盟", 6 },
    { 3, "豪杰盟", 9 },
    { 4, "名门盟", 12 },
    { 5, "至尊盟", 0 },
})
