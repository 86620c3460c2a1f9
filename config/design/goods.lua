-- The server's goods types, and award triples built from them.
local goods = {
    RES_BUFF_ITEM = 1,
    BOX_ITEM = 2,
    SPECIAL_ITEM = 3,
    PIECES = 4,
    CHARGE_FLAG = 5,
    BOOZE_ITEM = 6,
    VALUE_ITEM = 7,
    FIGHT_BUFF_ITEM = 8,
    SPEED_ITEM = 9,
    VIP_ITEM = 10,
    TASK_ITEM = 11,
    BUSINESS_ITEM = 12,
    DISCIPLE = 13,
    SKILL_PIECES = 14,
    SKILL_BOOK = 15,
    EXP = 101,
    VIP_EXP = 102,
    GAME_GOLD = 103,
    ROLE_POWER = 104,
    ROLE_BILL = 105,
    DONATE = 106,
    ROLE_TRIALS_ATK_NUM = 107,
    ESSENCE = 108,
    TIANDAO_EXP = 109,
    CRYSTAL = 201,
    IRON = 202,
    WOOD = 203,
    FOOD = 204,
    MITHRIL = 205,
    REAL_RES = 206,
    ALLIANCE_EXP = 301,
    ALLIANCE_BILL = 302,
    PERSONALSKILL = 401,
    PET_PIECES = 501,
    PET_PELLET = 502,
    PET = 503,
    PET_EXP_ITEM = 504,
}

local function amountOf(goodsType)
    return function(count)
        return { goodsType, 0, count }
    end
end

local function itemOf(goodsType)
    return function(id, count)
        return { goodsType, id, count }
    end
end

goods.exp = amountOf(goods.EXP)
goods.iron = amountOf(goods.IRON)
goods.wood = amountOf(goods.WOOD)
goods.food = amountOf(goods.FOOD)
goods.mithril = amountOf(goods.MITHRIL)
goods.ingots = amountOf(goods.GAME_GOLD)
goods.bills = amountOf(goods.ROLE_BILL)
goods.special = itemOf(goods.SPECIAL_ITEM)
goods.value = itemOf(goods.VALUE_ITEM)
goods.speed = itemOf(goods.SPEED_ITEM)
goods.vip = itemOf(goods.VIP_ITEM)

-- The columns that every item of the alliance shop derives from its price in ingots.
function goods.alliancePrices(price)
    return { NeedDonate = price * 100, CostBill = price * 5, LangVer = "zh-cn" }
end

return goods
