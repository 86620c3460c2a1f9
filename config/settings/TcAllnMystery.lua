-- The chapters of the alliance's mystery realm: six sections of five, each ending with a boss.
local curve = require("config.design.curve")
local limits = require("config.design.limits")
local rows = require("config.design.rows")
local troops = require("config.design.troops")

local SLOTS = 6
local CHAPTERS_PER_SECTION = 5

-- The chapters of the first section: name, level, chest condition, guards per slot, their kinds, chest.
local FIRST_SECTION = {
    { "玄天谷盗贼", 5, 4, 118, "[1005,1006,1007,1008,1001,1002]", "[[203,0,6800],[204,0,6800]]" },
    { "玄天教徒", 8, 6, 154, "[1009,1010,1008,1007,1005,1006]", "[[203,0,7600],[204,0,7600]]" },
    { "玄天修行者", 11, 8, 200, "[1009,1010,1011,1012,1005,1006]", "[[204,0,8400],[202,0,2100]]" },
    { "玄天守护者", 13, 10, 244, "[1013,1014,1009,1010,1011,1012]", "[[203,0,9200],[202,0,2300]]" },
    {
        "玄天圣女", 15, 20, 288, "[1013,1014,1015,1016,1009,1010]",
        "[[9,4,2],[203,0,10000],[204,0,10000],[202,0,2500],[205,0,625]]",
    },
}

local LATER_NAMES = {
    "幽冥谷哨探", "幽冥教徒", "幽冥使者", "幽冥判官", "幽冥鬼母",
    "赤焰山马贼", "赤焰教徒", "赤焰火工", "赤焰护法", "赤焰圣姑",
    "寒冰窟猎户", "寒冰门徒", "寒冰剑侍", "寒冰长老", "寒冰仙子",
    "万毒林药奴", "万毒门徒", "万毒蛊师", "万毒护法", "万毒娘子",
    "天魔宫守卫", "天魔教徒", "天魔行者", "天魔尊者", "天魔宫主",
}

local function jsonList(numbers)
    return "[" .. table.concat(numbers, ",") .. "]"
end

local function laterChapter(id)
    local step = id - CHAPTERS_PER_SECTION
    local tier = math.min(5 + step // 4, limits.troopTier)
    local kinds = rows.range(1, SLOTS, function(slot)
        return troops.kind(slot <= 4 and tier or tier - 1, (slot - 1) % 4 + 1)
    end)
    local amount = 10000 + 2000 * step
    local chest = ("[203,0,%d],[204,0,%d],[202,0,%d]"):format(amount, amount, amount // 4)
    if id % CHAPTERS_PER_SECTION == 0 then
        chest = ("[9,4,%d],%s,[205,0,%d]"):format(1 + id // CHAPTERS_PER_SECTION, chest, amount // 16)
    end
    local perSlot = curve.neat(288 * 1.12 ^ step)
    return { LATER_NAMES[step], 15 + step * 3 // 2, 20 + 10 * step, perSlot, jsonList(kinds), "[" .. chest .. "]" }
end

local NO_BONUS = { 0, 0, 0, 0 }

return rows.range(1, #FIRST_SECTION + #LATER_NAMES, function(id)
    local name, level, donation, perSlot, kinds, chest = table.unpack(FIRST_SECTION[id] or laterChapter(id))
    local place = (id - 1) % CHAPTERS_PER_SECTION + 1
    return {
        Id = id,
        Section = (id - 1) // CHAPTERS_PER_SECTION + 1,
        Name = name,
        Level = level,
        Boss = place == CHAPTERS_PER_SECTION and 1 or 0,
        ImgId = 100 + place,
        InitArmyNum = SLOTS * perSlot,
        DonateLimit = donation,
        DiscipleType = kinds,
        DiscipleNum = jsonList({ perSlot, perSlot, perSlot, perSlot, perSlot, perSlot }),
        Rank = NO_BONUS,
        Attribute = { NO_BONUS, NO_BONUS, NO_BONUS, NO_BONUS },
        RewardList = chest,
        WinnerReward = "[[11,30,1],[106,0,2]]",
        FightReward = "[[11,30,1],[106,0,1]]",
        Pos = "",
    }
end)
