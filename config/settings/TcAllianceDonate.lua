-- Donations by the number already made today. `Silver` is mithril.
local rows = require("config.design.rows")

local columns = {
    "Id", "DonateTime", "Iron", "Wood", "Food", "Silver", "GameGold", "TechExp", "GameGoldDonateRatio",
    "PersonalDonate", "PersonalBill",
}

return rows.of(columns, {
    { 1, 0, 2000, 8000, 8000, 500, 5, 1, 2, 1, 40 },
    { 2, 1, 5000, 20000, 20000, 1250, 15, 2, 2, 2, 80 },
    { 3, 2, 20000, 80000, 80000, 5000, 30, 3, 2, 3, 120 },
    { 4, 3, 40000, 160000, 160000, 10000, 50, 4, 2, 4, 160 },
    { 5, 4, 100000, 400000, 400000, 25000, 75, 5, 2, 5, 200 },
    { 1001, 0, 0, 0, 0, 0, 0, 1, 0, 1, 10 },
})
