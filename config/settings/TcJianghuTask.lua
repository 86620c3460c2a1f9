-- Errands that take place at a point of the world map. Row n is task n.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local AT_A_PLACE = 4

return rows.of({ "Id", "TaskName", "TaskComment", "X", "Y" }, {
    { 1, "初入江湖", "到中原打听江湖传闻", 300, 300 },
    { 2, "江南访友", "到江南拜访故人", 450, 450 },
    { 3, "塞北追踪", "到塞北追查魔教的踪迹", 150, 150 },
    { 4, "蜀道寻药", "到蜀中寻找灵药", 150, 450 },
    { 5, "东海问剑", "到东海向剑客讨教", 450, 150 },
}, function(row)
    return { TaskType = AT_A_PLACE, Award = { goods.exp(1000 * row.Id), goods.wood(2000 * row.Id) } }
end)
