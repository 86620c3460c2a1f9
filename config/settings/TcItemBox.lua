local rows = require("config.design.rows")

return rows.of({ "ItemId", "ItemName", "BoxType", "ItemLv", "Price", "Comment" }, {
    { 1, "小型资源宝箱", 1, 3, 400, "使用后可获得木材，粮食各200k（绑定）" },
    { 2, "中型资源宝箱", 1, 4, 2700, "使用后可获得木材，粮食各1m，铁250k（绑定）" },
    { 3, "大型资源宝箱", 1, 5, 6400, "使用后可获得木材，粮食各2m，铁500k，秘银125k（绑定）" },
    { 4, "石材包", 3, 2, 30, "使用后可获得30个石材" },
})
