-- The levels of each technique, by its id. A level's price follows the research hall level it needs.
local curve = require("config.design.curve")
local rows = require("config.design.rows")
local techniques = require("config.design.techniques")
local tree = require("config.design.tree")

local cost = curve.growing({ 400, 700, 1200, 2000, 3400 }, { { 10, 1.6 }, { 25, 1.28 }, { 55, 1.1 } })
local seconds = curve.growing({ 60, 150, 360, 720, 1500 }, { { 15, 1.3 }, { 25, 1.12 }, { 55, 1.06 } })

-- The first level needs every parent at level 1; each later one needs them a little further along.
local function requirements(node, level)
    if #node.parents == 0 then
        return nil
    end
    local minimums = {}
    for index, parent in ipairs(node.parents) do
        minimums[index] = math.min((level + 1) // 2, parent.maxLevel)
    end
    return { { tree.parentIds(node), minimums } }
end

local levels = {}
for id, node in ipairs(techniques) do
    levels[id] = rows.range(1, node.maxLevel, function(level)
        local hallLevel = 1 + 3 * (node.level - 1) + 2 * (level - 1)
        return {
            TechId = id,
            Level = level,
            UnlockCondition = { TechLevel = hallLevel, PreTechList = requirements(node, level) },
            Need = curve.cost(cost(hallLevel), cost(hallLevel), hallLevel),
            UpgradeSecond = seconds(hallLevel),
            AddValue = node.gain * level,
            FightPower = 10 * node.level * level * (level + 3),
        }
    end)
end
return levels
