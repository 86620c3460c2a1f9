-- A pet's star ranks: five stars in each of five colours. Each star takes pellets of its element in the
-- colour's grade, and the first star of a new colour also takes pets of the same kind.
local curve = require("config.design.curve")
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local COLOURS, STARS = 5, 5

return rows.range(1, COLOURS * STARS, function(id)
    local colour, star = (id - 1) // STARS + 1, (id - 1) % STARS + 1
    local pellet = (star - 1) * COLOURS + colour
    return {
        Id = id,
        RankLevel = star,
        RankColor = colour,
        AttributeRatio = 1 + (id - 1) / 8,
        NeedItem = id > 1 and { { goods.PET_PELLET, pellet, star + 1 } } or {},
        NeedResItem = id > 1 and { goods.food(curve.neat(8000 * 1.25 ^ (id - 2))) } or {},
        ConsumeSameType = star == 1 and colour - 1 or 0,
    }
end)
