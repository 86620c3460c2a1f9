-- A contest map of 2000 x 1800: sixteen manors in an outer ring, eight branches in an inner one, and the centre.
local curve = require("config.design.curve")
local rows = require("config.design.rows")

local CENTRE_X, CENTRE_Y = 1000, 900
local RINGS = {
    { radiusX = 800, radiusY = 680, level = 1, attackScore = 50, occupyScore = 1 },
    { radiusX = 430, radiusY = 370, level = 2, attackScore = 150, occupyScore = 3 },
    { radiusX = 0, radiusY = 0, level = 3, attackScore = 500, occupyScore = 10 },
}

-- Takes the picture and the names of each ring, from the outside in.
return function(looks)
    local manors = {}
    for index, ring in ipairs(RINGS) do
        local names = looks[index].names
        for place, name in ipairs(names) do
            local angle = 2 * math.pi * (place - 1) / #names
            rows.append(manors, {
                Name = name,
                X = curve.round(CENTRE_X + ring.radiusX * math.sin(angle)),
                Y = curve.round(CENTRE_Y - ring.radiusY * math.cos(angle)),
                Level = ring.level,
                ImageId = looks[index].imageId,
                AttackScore = ring.attackScore,
                OccupyScore = ring.occupyScore,
            })
        end
    end
    return manors
end
