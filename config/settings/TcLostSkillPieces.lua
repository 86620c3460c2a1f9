-- The fragments of the lost skills, under their skills' ids.
local lostSkills = require("config.design.lostSkills")
local rows = require("config.design.rows")
local troops = require("config.design.troops")

return rows.range(1, #lostSkills.list, function(id)
    local skill = lostSkills.list[id]
    return {
        PieceId = id,
        JobId = skill.job,
        Name = skill.name .. "残卷",
        Desc = ("集齐后可合成%s绝学%s"):format(troops.jobNames[skill.job], skill.name),
        Quanlity = skill.quality,
        ItemLv = skill.quality,
    }
end)
