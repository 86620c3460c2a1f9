-- The alliance skills that each stage unlocks.
local rows = require("config.design.rows")

return rows.range(1, 5, function(stage)
    return { Stage = stage, TalentIdList = {} }
end)
