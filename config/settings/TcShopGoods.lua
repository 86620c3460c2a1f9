-- What the gold shop sells; each item's own row gives its price.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local shop = {}

local function sell(goodsType, ids)
    for _, id in ipairs(ids) do
        rows.append(shop, { ItemType = goodsType, ItemId = id, IsShow = 1 })
    end
end

sell(goods.VALUE_ITEM, { 3, 5, 6, 7, 10, 12, 13, 14, 17, 19, 20, 21, 24, 26, 27, 28 })
sell(goods.VALUE_ITEM, { 41, 42, 43, 44, 45, 46, 49, 50 })
sell(goods.RES_BUFF_ITEM, { 1, 2, 3, 4, 5, 6, 7 })
sell(goods.FIGHT_BUFF_ITEM, { 1, 2, 3, 4, 5, 6, 7 })
sell(goods.SPEED_ITEM, { 1, 2, 3, 4, 13, 6, 8, 10, 12 })
sell(goods.BOX_ITEM, { 1, 2, 3, 4 })
sell(goods.SPECIAL_ITEM, { 1, 2, 5, 6, 7, 10, 11, 12, 13, 15 })
sell(goods.VIP_ITEM, { 1, 2, 3, 4, 5 })
sell(goods.BOOZE_ITEM, { 1, 2 })

return shop
