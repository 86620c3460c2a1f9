local rows = require("config.design.rows")

return rows.of({ "AtkWayId", "Comment" }, {
    { 1, "攻击一排" },
    { 2, "攻击单个" },
    { 3, "攻击一列" },
    { 4, "攻击所有" },
})
