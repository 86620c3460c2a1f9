-- The chapters of the trials, with an award for each third of their stars.
local curve = require("config.design.curve")
local goods = require("config.design.goods")
local rows = require("config.design.rows")
local trials = require("config.design.trials")

return rows.range(1, #trials.chapters, function(id)
    local supplies = curve.neat(5000 * 1.3 ^ (id - 1))
    return {
        Id = id,
        Name = trials.chapters[id][1],
        StarCondition = { 14, 28, 42 },
        StarAwardList = {
            { goods.wood(supplies), goods.food(supplies) },
            { { goods.ESSENCE, 0, 40 + 20 * id }, goods.value(46, 1) },
            { goods.ingots(40 + 10 * id), { goods.ESSENCE, 0, 80 + 40 * id } },
        },
    }
end)
