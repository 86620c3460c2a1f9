-- The client's layout table, gathered from one module per feature. Positions are design points, with
-- y growing downwards.
local rows = require("config.design.rows")

local setting = {
    ui = { btnScale = 0.9 },
    time = { addServerMicroSec = 0 },
}

for _, feature in ipairs({ "alliance", "battle", "city", "role", "trials", "world" }) do
    rows.extend(setting, require("config.client." .. feature))
end
return setting
