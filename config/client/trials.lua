-- The chapter maps (1280 wide): the player's city, and the sections along a road that winds away from it.
local point = require("config.design.point")
local rows = require("config.design.rows")
local trials = require("config.design.trials")

local CHAPTERS, SECTIONS = #trials.chapters, trials.sectionsPerChapter
local SECTIONS_PER_BEND = 3
local LANES = { 330, 560, 790 }

local function chapter(number)
    local startsLow = number % 2 == 1
    local function place(step)
        local column, lane = step // SECTIONS_PER_BEND, step % SECTIONS_PER_BEND + 1
        local climbs = (column % 2 == 0) == startsLow
        return point(130 + 240 * column + 25 * (lane - 1), LANES[climbs and #LANES + 1 - lane or lane])
    end
    return { selfPos = place(0), sectionPos = rows.range(1, SECTIONS, place) }
end

return { trialsPosition = rows.range(1, CHAPTERS, chapter) }
