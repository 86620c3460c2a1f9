-- The bandits that waylay escort carts. Those from 1000 up are rare and pay more.
local curve = require("config.design.curve")
local goods = require("config.design.goods")
local rows = require("config.design.rows")
local troops = require("config.design.troops")

local NO_BONUS = { 0, 0, 0, 0 }
local PORTRAITS = { 117, 111, 1000, 1001, 120 }

local bandits = {}

local function add(id, name, level, portrait, kinds, perSlot, awards)
    local bonuses = { NO_BONUS, NO_BONUS, NO_BONUS, NO_BONUS }
    bandits[#bandits + 1] = {
        Id = id,
        Name = name,
        Level = level,
        ImageId = portrait,
        DiscipleType = kinds,
        DiscipleNum = { perSlot, perSlot, perSlot, perSlot, perSlot, perSlot },
        AwardList = awards,
        Attribute = bonuses,
        Rank = bonuses,
    }
end

local function usualAwards(id)
    return { goods.exp(900 + 20 * id), goods.speed(4, 1) }
end

local function addOfLevel(id, name, level, awards)
    local tier = 2 + level // 6
    local kinds = rows.range(1, 6, function(slot)
        return troops.kind(slot <= 2 and tier or tier - 1, (id + slot) % 4 + 1)
    end)
    add(id, name, level, PORTRAITS[id % #PORTRAITS + 1], kinds, curve.round(140 * 1.08 ^ (level - 12)), awards)
end

add(1, "刘黑子", 7, 117, { 9, 5, 6, 7, 8, 2 }, 102, usualAwards(1))
add(2, "马占山", 8, 111, { 10, 9, 5, 6, 7, 8 }, 110, usualAwards(2))
add(3, "小阿四", 9, 1000, { 11, 9, 10, 5, 6, 7 }, 110, usualAwards(3))
add(4, "绺子李", 10, 1001, { 12, 9, 11, 10, 5, 8 }, 121, usualAwards(4))
add(5, "桑小刀", 11, 120, { 9, 12, 11, 10, 6, 7 }, 129, usualAwards(5))
add(6, "赵大炮", 12, 1000, { 13, 9, 10, 11, 12, 6 }, 140, usualAwards(6))

for _, name in ipairs({
    "独眼彪", "草上飞", "钱麻子", "过山风", "孙瘸子", "黑旋风", "周扒皮", "滚地雷", "吴一刀",
    "钻天鹞", "郑屠户", "镇三关", "冯铁头", "笑面虎", "陈阎王", "翻江蜃", "褚霸天", "座山雕",
}) do
    local id = #bandits + 1
    addOfLevel(id, name, id + 6, usualAwards(id))
end

for stage, name in ipairs({ "金刀寨主", "玉面罗刹", "混世魔王", "绿林盟主" }) do
    addOfLevel(999 + stage, name, 7 + 5 * stage, { goods.value(50, stage), goods.speed(4, 1 + stage) })
end

return bandits
