-- The pellets that raise a pet's rank: five elements in five grades. Five make one of the next
-- grade, and split again.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local ELEMENTS = { "金", "木", "水", "火", "土" }
local GRADES = { "凝气", "聚元", "通玄", "化神", "九转" }
local PER_GRADE = 5

return rows.range(1, #ELEMENTS * #GRADES, function(id)
    local element, grade = (id - 1) // #GRADES + 1, (id - 1) % #GRADES + 1
    local composes, resolves = grade < #GRADES, grade > 1
    return {
        ItemId = id,
        Name = GRADES[grade] .. ELEMENTS[element] .. "灵丹",
        Desc = "灵兽升星所需的丹药",
        ItemLv = grade,
        ComposeNeedNum = PER_GRADE,
        ComposeAward = composes and { { goods.PET_PELLET, id + 1, 1 } } or {},
        ComposeNeedResItem = composes and { goods.food(5000 * grade) } or {},
        ResolveAward = resolves and { { goods.PET_PELLET, id - 1, PER_GRADE } } or {},
        ResolveNeedResItem = resolves and { goods.food(1000 * grade) } or {},
    }
end)
