-- What each level of a potency costs in essence, and adds to its attribute.
local curve = require("config.design.curve")
local lostSkills = require("config.design.lostSkills")
local rows = require("config.design.rows")

local attributes = lostSkills.attributes

local levels = {}
for potency = 1, lostSkills.jobs * #attributes do
    for level = 1, lostSkills.maxRank * lostSkills.potencyLevelsPerRank do
        rows.append(levels, {
            JobId = (potency - 1) // #attributes + 1,
            PotencyId = potency,
            Lv = level,
            Cost = curve.neat(10 * level + level * level),
            Effect = { { Attribute = attributes[(potency - 1) % #attributes + 1], Value = 5 + level // 4 } },
        })
    end
end
return levels
