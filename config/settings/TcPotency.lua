-- Each troop class has a potency for each attribute.
local lostSkills = require("config.design.lostSkills")
local rows = require("config.design.rows")

local names = lostSkills.attributeNames

return rows.range(1, lostSkills.jobs * #names, function(id)
    return { Id = id, Name = names[(id - 1) % #names + 1] }
end)
