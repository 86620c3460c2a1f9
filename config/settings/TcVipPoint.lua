-- The VIP points of a login, by level and by the number of days in a row.
local limits = require("config.design.limits")
local rows = require("config.design.rows")

return rows.range(0, limits.vipLevel, function(level)
    local row = { VipLv = level }
    for day = 1, 7 do
        row["Day" .. day] = level < limits.vipLevel and 10 + 10 * day + 5 * level or 0
    end
    return row
end)
