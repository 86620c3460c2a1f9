-- Where the armies stand: side A above the middle of the screen, side B below, slots 1 to 3 in front.
local point = require("config.design.point")
local rows = require("config.design.rows")

local MIDDLE = point(320, 568)
local SIDE_DISTANCE = 275
local CARD_WIDTH, CARD_HEIGHT = 208, 200

-- `away` is the direction in y that leads from the enemy to the back row.
local function side(away)
    return rows.range(0, 5, function(index)
        local depth = (index < 3 and -CARD_HEIGHT or CARD_HEIGHT) // 2
        return point(MIDDLE.x + (index % 3 - 1) * CARD_WIDTH, MIDDLE.y + away * (SIDE_DISTANCE + depth))
    end)
end

return { battle = { armyPosition = { A = side(-1), B = side(1) } } }
