-- Items that switch the VIP privileges on for `ActiveSecond` seconds.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

return rows.of({ "ItemId", "Span", "ActiveSecond", "ItemLv", "Price" }, {
    { 1, "30分钟", 1800, 1, 20 },
    { 2, "2小时", 7200, 2, 50 },
    { 3, "1天", 86400, 3, 150 },
    { 4, "7天", 604800, 4, 800 },
    { 5, "30天", 2592000, 5, 2500 },
}, function(row)
    local texts = { ItemName = "VIP" .. row.Span, Desc = "使用后激活VIP特权" .. row.Span }
    return rows.extend(goods.alliancePrices(row.Price), texts)
end)
