-- The recipes of the item workshop. `CostGold` is crystal.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local recipes = {}

local function addGrade(firstResBuff, fightBuff, costs)
    for id = firstResBuff, firstResBuff + 4 do
        rows.append(recipes, rows.extend({ ItemType = goods.RES_BUFF_ITEM, ItemId = id }, costs))
    end
    rows.append(recipes, rows.extend({ ItemType = goods.FIGHT_BUFF_ITEM, ItemId = fightBuff }, costs))
end

addGrade(2, 1, { CostGold = 10000, CostToken = 1, CostTime = 28800, UnlockVipLv = 0 })
addGrade(7, 2, { CostGold = 30000, CostToken = 2, CostTime = 43200, UnlockVipLv = 2 })
return recipes
