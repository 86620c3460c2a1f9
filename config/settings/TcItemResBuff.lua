-- Items that raise gathering or one resource's output for a while. As in the role's record, "gold"
-- is crystal, "stone" food and "food" mithril.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local DAY = 86400

local EFFECTS = {
    collect = "采集速度",
    wood = "木材产量",
    stone = "粮食产量",
    iron = "铁矿产量",
    food = "秘银产量",
    gold = "水晶产量",
}

return rows.of({ "ItemId", "ItemName", "BuffType", "BuffValue", "BuffSecond", "ItemLv", "Price" }, {
    { 1, "采集令", "collect", 50, DAY // 3, 3, 100 },
    { 2, "高级采集令", "collect", 50, DAY, 4, 250 },
    { 3, "木材增产令", "wood", 25, DAY, 2, 50 },
    { 4, "粮食增产令", "stone", 25, DAY, 2, 50 },
    { 5, "铁矿增产令", "iron", 25, DAY, 2, 75 },
    { 6, "秘银增产令", "food", 25, DAY, 2, 100 },
    { 7, "水晶增产令", "gold", 25, DAY, 2, 100 },
    { 8, "高级木材增产令", "wood", 25, 7 * DAY, 4, 300 },
    { 9, "高级粮食增产令", "stone", 25, 7 * DAY, 4, 300 },
    { 10, "高级铁矿增产令", "iron", 25, 7 * DAY, 4, 450 },
    { 11, "高级秘银增产令", "food", 25, 7 * DAY, 4, 600 },
    { 12, "高级水晶增产令", "gold", 25, 7 * DAY, 4, 600 },
}, function(row)
    local comment = "使用后" .. EFFECTS[row.BuffType] .. "提高{value}%,持续{hour}个小时"
    return rows.extend(goods.alliancePrices(row.Price), { Id = row.ItemId, Comment = comment })
end)
