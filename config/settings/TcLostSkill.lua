-- Each lost skill raises two neighbouring attributes, and is composed from fragments won in the trials.
local lostSkills = require("config.design.lostSkills")
local rows = require("config.design.rows")
local trials = require("config.design.trials")
local troops = require("config.design.troops")

local FRAGMENTS_BY_QUALITY = { 2, 5, 10, 20 }

local skills = rows.range(1, #lostSkills.list, function(id)
    local skill = lostSkills.list[id]
    local first, second = (skill.slot - 1) % 4 + 1, skill.slot % 4 + 1
    local names = lostSkills.attributeNames
    return {
        Id = id,
        Name = skill.name,
        Desc = ("%s的绝学，可提升%s与%s"):format(troops.jobNames[skill.job], names[first], names[second]),
        Effect = {
            { Attribute = lostSkills.attributes[first], Value = 12 * skill.quality },
            { Attribute = lostSkills.attributes[second], Value = 6 * skill.quality },
        },
        UnlockCond = { Num = FRAGMENTS_BY_QUALITY[skill.quality] },
        StageId = {},
    }
end)

for sectionId = 1, trials.sectionCount do
    table.insert(skills[lostSkills.droppedIn(sectionId)].StageId, sectionId)
end
return skills
