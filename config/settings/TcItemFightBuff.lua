local rows = require("config.design.rows")

local DAMAGE = "使用后增加己方的伤害{value}%,持续{hour}个小时"
local PROTECT = "使用后降低敌方的伤害{value}%,持续{hour}个小时"
local SHIELD = "使用后{hour}小时内不会遭到攻击或侦察(主动攻击其他城主效果将消失)"

local columns = {
    "ItemId", "ItemName", "BuffType", "BuffValue", "BuffSecond", "ItemLv", "Price", "NeedDonate", "CostBill",
    "Comment",
}

return rows.of(columns, {
    { 1, "强效巨力丸", "damage", 20, 43200, 3, 125, 12500, 625, DAMAGE },
    { 2, "特效巨力丸", "damage", 20, 86400, 5, 200, 20000, 1000, DAMAGE },
    { 3, "强效软筋散", "protect", 20, 43200, 3, 125, 12500, 625, PROTECT },
    { 4, "特效软筋散", "protect", 20, 86400, 5, 200, 20000, 1000, PROTECT },
    { 5, "小型免战牌", "homeprotect", 0, 28800, 3, 250, 25000, 1250, SHIELD },
    { 6, "中型免战牌", "homeprotect", 0, 86400, 4, 700, 70000, 3500, SHIELD },
    { 7, "大型免战牌", "homeprotect", 0, 259200, 5, 2000, 200000, 10000, SHIELD },
}, function(row)
    return { Id = row.ItemId, LangVer = "zh-cn" }
end)
