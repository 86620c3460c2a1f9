-- A pet's classes: three in each of six colours. A swallowed pet gives back most of what its class took.
local curve = require("config.design.curve")
local rows = require("config.design.rows")

local COLOURS, PER_COLOUR = 6, 3
local REFUND = 0.8

local spent = 0
return rows.range(1, COLOURS * PER_COLOUR, function(id)
    local needed = id == 1 and 0 or curve.neat(20 * 1.4 ^ (id - 2))
    spent = spent + needed
    return {
        Id = id,
        ClassLevel = (id - 1) % PER_COLOUR + 1,
        ClassColor = (id - 1) // PER_COLOUR + 1,
        NeedClassExp = needed,
        AwardClassExp = curve.round(spent * REFUND),
        AttributeRatio = 4 * (id - 1),
    }
end)
