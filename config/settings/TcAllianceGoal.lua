-- What an alliance works toward in each stage. Row n is goal n.
local levels = require("config.settings.TcAllianceLevel")
local rows = require("config.design.rows")
local stages = require("config.settings.TcAllianceStage")

local goals = {}
for _, stage in ipairs(stages) do
    local level = stage.UpgradeNeedLevel > 0 and stage.UpgradeNeedLevel or #levels
    for _, desc in ipairs({
        ("联盟等级达到%d级"):format(level),
        ("联盟成员达到%d人"):format(levels[level].MemberNum // 2),
        ("通关联盟秘境第%d层"):format(stage.Stage),
    }) do
        rows.append(goals, { Stage = stage.Stage, Desc = desc })
    end
end
return goals
