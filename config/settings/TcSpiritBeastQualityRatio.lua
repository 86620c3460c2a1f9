-- The factor on all of a pet's bonuses.
local rows = require("config.design.rows")

return rows.of({ "QualityLevel", "Ratio" }, {
    { 1, 0.125 },
    { 2, 0.1875 },
    { 3, 0.25 },
    { 4, 0.375 },
    { 5, 0.5 },
    { 6, 0.625 },
})
