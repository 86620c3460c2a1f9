-- The growth curves that several tables share.
local curve = {}

function curve.round(amount)
    return math.floor(amount + 0.5)
end

-- Rounds to three significant digits, the way a price is shown to a player.
function curve.neat(amount)
    local step = 1
    while amount >= 1000 * step do
        step = step * 10
    end
    return curve.round(amount / step) * step
end

-- A function of the level that takes the `given` values for the first levels and then grows by
-- stages; a stage is a pair of its last level and the factor per level.
function curve.growing(given, stages)
    return function(level)
        if level <= #given then
            return given[level]
        end
        local amount, reached = given[#given], #given
        for _, stage in ipairs(stages) do
            local last = math.min(level, stage[1])
            if last > reached then
                amount, reached = amount * stage[2] ^ (last - reached), last
            end
        end
        return curve.neat(amount)
    end
end

-- The fight power of a level of the main hall or of a martial path; it leaps at every fifth level.
function curve.power(level)
    local total = 0
    for step = 1, level do
        total = total + 36 + 6 * step + 42 * (step // 5)
    end
    return total
end

-- A resource 5-vector. Iron and mithril are asked for only from the main hall levels at which a
-- player has been producing them for a while.
function curve.cost(wood, food, hallLevel)
    local iron = hallLevel >= 9 and curve.neat((wood + food) / 8) or 0
    local mithril = hallLevel >= 14 and curve.neat((wood + food) / 32) or 0
    return { 0, iron, curve.neat(wood), curve.neat(food), mithril }
end

return curve
