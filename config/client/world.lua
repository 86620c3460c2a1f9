local limits = require("config.design.limits")
local point = require("config.design.point")
local rows = require("config.design.rows")

local CITY_LOOKS = 10
local LEVELS_PER_LOOK = 4

return {
    world = {
        scaleNum = 0.7,
        worldWidth = 600,
        worldHeight = 600,
        buildingImg = rows.range(1, limits.hallLevel, function(level)
            return math.min((level - 1) // LEVELS_PER_LOOK + 1, CITY_LOOKS)
        end),
        buildingLvOffset = {},
        monsterYOffset = {},
        -- By resource type, from crystal to ingots.
        resourceYOffset = { 0, 0, 0, 0, 0, 0 },
        dynamicBirdFormat = {
            { point(0, 0) },
            { point(-60, 30), point(0, 0), point(30, 60) },
            { point(40, -40), point(0, 0), point(-40, 40) },
        },
    },
    -- Where each kind of boss stands on its marker and its panel, so that its feet meet the ground.
    worldBossOffset = { point(0, -20), point(-6, -24), point(4, -18), point(-10, -30) },
}
