local rows = require("config.design.rows")

return rows.of({ "ItemId", "ItemName", "CarType", "ItemLv", "Comment" }, {
    { 1, "绿色镖旗", 2, 2, "用于更换绿色镖车" },
    { 2, "蓝色镖旗", 3, 3, "用于更换蓝色镖车" },
    { 3, "紫色镖旗", 4, 4, "用于更换紫色镖车" },
    { 4, "黄金镖旗", 5, 5, "用于更换黄金镖车" },
})
