-- Bags won by tasks and in the mystery realm; the server decides what one holds.
local rows = require("config.design.rows")

return rows.of({ "ItemId", "ItemName", "ImgId", "ItemLv", "Comment" }, {
    { 1, "粗布包裹", 1, 1, "乡民答谢的包裹，打开后可获得少量资源" },
    { 2, "镖局谢礼", 1, 2, "镖局送来的谢礼，打开后可获得资源或加速道具" },
    { 3, "侠客行囊", 2, 3, "游侠留下的行囊，打开后可获得加速道具" },
    { 4, "盟主赏赐", 2, 4, "武林盟主的赏赐，打开后可获得珍贵道具" },
    { 30, "秘境宝袋", 3, 3, "秘境中寻得的宝袋，打开后可获得资源或银票" },
}, { CanUse = 1 })
