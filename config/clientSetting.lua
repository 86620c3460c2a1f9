-- The client's layout table, gathered from one module per feature. Positions are design points, with
-- y growing downwards.
local rows = require("config.design.rows")

-- The four margins of the layout, kept with it though no reader takes them by name.
local margin = { left = 180, right = 180, up = 165, down = 385 }

local setting = {
    ui = { btnScale = 0.9 },
    time = { addServerMicroSec = 0 },
}

for _, feature in ipairs({ "alliance", "battle", "city", "role", "trials", "world" }) do
    rows.extend(setting, require("config.client." .. feature))
end
return setting
