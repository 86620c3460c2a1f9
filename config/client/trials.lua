-- The chapter maps (1280 wide): the player's city at the top left, and the sections along a road that winds away
-- from it, down the first bend, up the next. The first section stands where the tutorial points at it. The bends stand
-- close enough that a map centred on the last city of a bend still shows the names of the bend before it whole, and
-- far enough apart that two cities on one lane keep their name plates apart.
local point = require("config.design.point")
local rows = require("config.design.rows")
local trials = require("config.design.trials")

local CHAPTERS, SECTIONS = #trials.chapters, trials.sectionsPerChapter
local SECTIONS_PER_BEND = 3
local LANES = { 330, 560, 790 }
local BEND_WIDTH, LANE_STEP = 205, 15
local CITY = point(130, LANES[1] - 230)

local function section(number)
    local step = number - 1
    local column, lane = step // SECTIONS_PER_BEND, step % SECTIONS_PER_BEND + 1
    local descends = column % 2 == 0
    return point(130 + BEND_WIDTH * column + LANE_STEP * (lane - 1), LANES[descends and lane or #LANES + 1 - lane])
end

local function chapter()
    return { selfPos = CITY, sectionPos = rows.range(1, SECTIONS, section) }
end

return { trialsPosition = rows.range(1, CHAPTERS, chapter) }
