-- Experience pills for pets. The least is the fruit that every summon brings one of.
local rows = require("config.design.rows")

return rows.of({ "ItemId", "Name", "ItemLv", "Exp" }, {
    { 1, "小经验果", 1, 100 },
    { 2, "中级经验丹", 2, 500 },
    { 3, "高级经验丹", 3, 2000 },
    { 4, "特级经验丹", 4, 10000 },
}, function(row)
    return { Desc = ("喂给灵兽后增加%d点经验"):format(row.Exp) }
end)
