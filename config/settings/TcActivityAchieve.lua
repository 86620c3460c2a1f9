-- The three steps of each target activity, for four bands of main hall levels.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local BANDS = { { 1, 15 }, { 16, 25 }, { 26, 35 }, { 36, 55 } }
local AWARDS_BY_STEP = {
    { goods.value(4, 1), goods.speed(3, 5) },
    { goods.value(19, 1), goods.speed(9, 8) },
    { goods.value(13, 1), goods.speed(4, 1) },
}

-- The points of the first step, in the two lower and in the two upper bands.
local ACTIVITIES = rows.of({ "kind", "early", "late", "isAlliance" }, {
    { 1, 693000, 1265000, 0 },
    { 2, 300000, 900000, 0 },
    { 4, 200000, 800000, 0 },
    { 5, 60000, 200000, 0 },
    { 6, 5000000, 9000000, 1 },
    { 7, 2400000, 7000000, 1 },
    { 9, 1600000, 6400000, 1 },
    { 10, 480000, 1600000, 1 },
    { 11, 15000000, 27000000, 1 },
    { 12, 7200000, 21000000, 1 },
    { 14, 1400000, 4800000, 1 },
})

local steps = {}
for _, activity in ipairs(ACTIVITIES) do
    for step, awards in ipairs(AWARDS_BY_STEP) do
        for band, levels in ipairs(BANDS) do
            rows.append(steps, {
                ActivityType = activity.kind,
                AchieveLv = step,
                AchievePoint = step * (band <= 2 and activity.early or activity.late),
                HomeLvRange = levels,
                Award = awards,
                IsTargetActivity = 1,
                IsAllianceActivity = activity.isAlliance,
            })
        end
    end
end
return steps
