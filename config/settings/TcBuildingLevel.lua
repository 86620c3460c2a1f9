-- The levels of every building type, keyed by the type as text. All values are totals at a level.
local curve = require("config.design.curve")
local limits = require("config.design.limits")
local rows = require("config.design.rows")
local troops = require("config.design.troops")

local MAIN_HALL = 1
local DRILL_GROUND = 11
local NONE = { 0, 0, 0, 0, 0 }

local hallCost = curve.growing({ 600, 1120, 2300, 4750, 9810, 21500 }, { { 10, 1.6 }, { 25, 1.3 }, { 55, 1.1 } })
local hallSeconds = curve.growing({ 200, 300, 400, 600, 3600, 6642 }, { { 15, 1.25 }, { 25, 1.12 }, { 55, 1.06 } })
local fieldOutput = curve.growing({ 200, 280, 380, 500, 640 }, { { 15, 1.18 }, { 30, 1.1 }, { 55, 1.05 } })
local protection = curve.growing({ 20000, 30000, 40000 }, { { 15, 1.2 }, { 30, 1.12 }, { 55, 1.06 } })

local HALL_UNLOCKS = {
    [1] = "力士练功房、木材场、农场",
    [2] = "演武场、刺客练功房、聚义堂",
    [3] = "剑客练功房、天工坊",
    [4] = "毒师练功房、藏经阁",
    [5] = "新资源区",
    [6] = "客栈",
    [7] = "铁矿场、新资源区",
    [10] = "炼晶房",
    [12] = "秘银场、新资源区",
    [13] = "灵兽堂",
    [20] = "新资源区",
    [25] = "新资源区",
}

-- From level 3 the main hall needs the drill ground, and these types in turn, one level below it.
local HALL_COMPANIONS = { 14, 12, 18, 15, 2, 16, 9, 17, 19 }

local function hallLevel(level)
    local premise = {}
    if level >= 3 then
        premise[tostring(DRILL_GROUND)] = level - 1
        premise[tostring(HALL_COMPANIONS[(level - 3) % #HALL_COMPANIONS + 1])] = level - 1
    end
    return {
        UpgradeSecond = hallSeconds(level),
        Need = curve.cost(hallCost(level), hallCost(level), level),
        Premise = premise,
        LvDesc = HALL_UNLOCKS[level],
        FightPower = curve.power(level),
        Exp = 0,
    }
end

-- `scale` sets a resource's amounts against those of wood and food.
local function field(resource, scale)
    return function(level)
        local output, capacity = { table.unpack(NONE) }, { table.unpack(NONE) }
        output[resource] = curve.neat(fieldOutput(level) * scale)
        capacity[resource] = output[resource] * 10
        return { Output = output, Capacity = capacity }
    end
end

local function recruitingHall(job)
    return function(level)
        local unlocked = {}
        for tier, unlockLevel in ipairs(troops.unlockLevels) do
            if unlockLevel == level then
                unlocked[#unlocked + 1] = troops.name(tier, job)
            end
        end
        return {
            LvDesc = #unlocked > 0 and "解锁" .. table.concat(unlocked, "、") or "",
            SpecialCfg = { ProduceLimit = 10 + 10 * level },
        }
    end
end

local function allianceHall(level)
    return { SpecialCfg = { ReduceSecondAdd = 2 * level, HelpLimitAdd = (level + 1) // 2 } }
end

local function drillGround(level)
    return { SpecialCfg = { Leadership = 40 * level + 2 * level * level } }
end

local function trainingRoom()
    return { ProduceSpeedUp = 1 }
end

-- The first entry is the amount that protects every resource, so all five are the same.
local function storehouse(level)
    local amount = protection(level)
    return { Capacity = { amount, amount, amount, amount, amount } }
end

local function hospital(level)
    return { SpecialCfg = { HurtDisciple = 500 + 250 * level + 10 * level * level } }
end

local function academy(level)
    return {
        SpecialCfg = {
            TowerNum = 1 + level // 6,
            Durable = 3 + level // 3,
            WatchRange = 4 + level // 8,
            ReduceTime = level - 1,
        },
    }
end

-- `wood`, `food` and `size` (time, power and experience) are shares of the main hall's figures.
-- `opens` is the main hall level that the first level needs; `lead` is how far the hall stays ahead.
local TYPES = {
    [2] = { wood = 0.7, food = 0.5, size = 0.6, opens = 4 },
    [3] = { wood = 0.2, food = 0.2, size = 0.2, opens = 10, lead = 9, top = 45, effects = field(1, 1 / 4) },
    [4] = { wood = 0.16, food = 0.12, size = 0.14, opens = 7, effects = field(2, 1 / 4) },
    [5] = { wood = 0.06, food = 0.12, size = 0.1, effects = field(3, 1) },
    [6] = { wood = 0.12, food = 0.06, size = 0.1, effects = field(4, 1) },
    [7] = { wood = 0.2, food = 0.16, size = 0.18, opens = 12, effects = field(5, 1 / 16) },
    [8] = { wood = 0, food = 0, size = 0, top = 1 },
    [9] = { wood = 0.4, food = 0.4, size = 0.4, opens = 2, effects = allianceHall },
    [10] = { wood = 0, food = 0, size = 0, top = 1 },
    [11] = { wood = 0.6, food = 0.6, size = 0.6, opens = 2, effects = drillGround },
    [12] = { wood = 0.4, food = 0.5, size = 0.45, effects = recruitingHall(1) },
    [13] = { wood = 0.4, food = 0.4, size = 0.4, effects = trainingRoom },
    [14] = { wood = 0.5, food = 0.3, size = 0.35, effects = storehouse },
    [15] = { wood = 0.3, food = 0.4, size = 0.35, effects = hospital },
    [16] = { wood = 0.4, food = 0.5, size = 0.45, opens = 2, effects = recruitingHall(2) },
    [17] = { wood = 0.4, food = 0.5, size = 0.45, opens = 3, effects = recruitingHall(3) },
    [18] = { wood = 0.4, food = 0.5, size = 0.45, opens = 4, effects = recruitingHall(4) },
    [19] = { wood = 0.5, food = 0.4, size = 0.4, opens = 3, effects = academy },
}

local CONSTRUCTION_SECONDS = 3

local function levelOf(design, level)
    local stage = level + (design.lead or 0)
    local seconds = curve.neat(hallSeconds(stage) * design.size)
    local row = {
        UpgradeSecond = level == 1 and math.min(seconds, CONSTRUCTION_SECONDS) or seconds,
        Need = curve.cost(hallCost(stage) * design.wood, hallCost(stage) * design.food, stage),
        Premise = { [tostring(MAIN_HALL)] = math.max(stage, design.opens or 1) },
        FightPower = curve.round(curve.power(level) * design.size),
        Exp = curve.neat(100 * level * level * design.size),
    }
    return rows.extend(row, design.effects and design.effects(level) or {})
end

local levels = {}
local lastId = 0
for buildingType = MAIN_HALL, 19 do
    local design = TYPES[buildingType]
    levels[tostring(buildingType)] = rows.range(1, design and design.top or limits.hallLevel, function(level)
        lastId = lastId + 1
        local row = {
            Id = lastId,
            BuildingType = buildingType,
            BuildingLevel = level,
            Output = NONE,
            Capacity = NONE,
            LvDesc = "",
            SpecialCfg = {},
        }
        return rows.extend(row, design and levelOf(design, level) or hallLevel(level))
    end)
end
return levels
