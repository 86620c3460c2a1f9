-- The alliance levels and main hall levels that each band of alliance tasks is meant for.
local rows = require("config.design.rows")

return rows.range(0, 9, function(band)
    return {
        TaskLv = math.max(1, 5 * band),
        ALvSection = { band + 1, band + 1 },
        MLvSection = { 5 * band + 1, 5 * band + 5 },
    }
end)
