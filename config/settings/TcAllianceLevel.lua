-- The alliance's levels, which are those of its technology 1.
local rows = require("config.design.rows")
local taskBands = require("config.settings.TcAllianceTaskLvCdt")
local techLevels = require("config.settings.TcAllianceTechLevel")

local ALLIANCE_LEVEL, LEVELS_PER_STAGE, TOP_STAGE = 1, 3, 5

local function stageOf(level)
    return math.min((level - 1) // LEVELS_PER_STAGE + 1, TOP_STAGE)
end

local levels = {}
for _, tech in ipairs(techLevels) do
    if tech.TechId == ALLIANCE_LEVEL then
        rows.append(levels, {
            Level = tech.Level,
            MemberNum = tech.BuffValue,
            GetDailyTaskLevel = taskBands[math.min(tech.Level, #taskBands)].TaskLv,
            UpgradeNeedStage = stageOf(tech.Level + 1),
        })
    end
end
return levels
