-- Items that give an amount of something: seven sizes of each resource (ids 1 to 35), then the rest.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local items = {}

local function add(goodsType, amount, name, desc, quality, price)
    local item = rows.append(items, goods.alliancePrices(price))
    rows.extend(item, { ItemId = item.Id, Type = goodsType, Name = name, Desc = desc, ItemLv = quality })
    rows.extend(item, { Num = amount, ResNum = amount, Price = price })
end

-- Amounts of wood or food. The resource box sells only the prices 15, 120, 400 and 1980.
local SIZES = rows.of({ "amount", "quality", "price" }, {
    { 1600, 1, 0 },
    { 4000, 1, 5 },
    { 10000, 1, 15 },
    { 40000, 2, 60 },
    { 100000, 3, 120 },
    { 400000, 4, 400 },
    { 2000000, 5, 1980 },
})

local function shortAmount(amount)
    if amount >= 10000 and amount % 1000 == 0 then
        return ("%g万"):format(amount / 10000)
    end
    return tostring(amount)
end

-- `percent` sets the resource's amounts against those of wood and food.
local function addResource(goodsType, name, percent)
    for _, size in ipairs(SIZES) do
        local amount = size.amount * percent // 100
        local desc = ("使用后获得%s%s（绑定）"):format(shortAmount(amount), name)
        add(goodsType, amount, shortAmount(amount) .. name, desc, size.quality, size.price)
    end
end

addResource(goods.WOOD, "木材", 100)
addResource(goods.FOOD, "粮食", 100)
addResource(goods.IRON, "铁矿", 25)
addResource(goods.MITHRIL, "秘银", 6)
addResource(goods.CRYSTAL, "水晶", 25)

for quality, amount in ipairs({ 10, 20, 50, 100, 500 }) do -- 36 to 40
    add(goods.GAME_GOLD, amount, amount .. "元宝", "使用后获得{value}元宝", quality, 0)
end

add(goods.VIP_EXP, 10, "10点VIP经验", "使用后获得10点VIP经验", 1, 10) -- 41
add(goods.VIP_EXP, 100, "100点VIP经验", "使用后获得100点VIP经验", 3, 100)
add(goods.VIP_EXP, 1000, "1000点VIP经验", "使用后获得1000点VIP经验", 5, 1000)
add(goods.ROLE_POWER, 5, "小还丹", "使用后恢复{value}点体力", 2, 30)
add(goods.ROLE_POWER, 20, "大还丹", "使用后恢复{value}点体力", 4, 100) -- 45
add(goods.ROLE_TRIALS_ATK_NUM, 1, "试炼令", "使用后增加{value}次试炼挑战次数", 3, 20)
add(goods.EXP, 50000, "武林通鉴", "研读后获得{value}城主经验", 5, 0)
add(goods.EXP, 2000, "江湖札记", "研读后获得{value}城主经验", 2, 0)
add(goods.TIANDAO_EXP, 500, "高级天书", "研读后获得{value}天道经验", 4, 250)
add(goods.TIANDAO_EXP, 100, "天书", "研读后获得{value}天道经验", 3, 50) -- 50

return items
