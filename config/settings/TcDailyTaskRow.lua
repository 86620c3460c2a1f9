-- The groups of daily tasks and their bonuses.
local rows = require("config.design.rows")

return rows.of({ "RowId", "RowName", "Comment", "NeedCompleteNum", "Award" }, {
    { 1, "发展", "完成发展类型日常任务", 3, { { 101, 0, 4000 }, { 7, 12, 1 } } },
    { 2, "战斗", "完成战斗类型日常任务", 3, { { 101, 0, 4000 }, { 7, 5, 1 } } },
    { 3, "联盟", "完成联盟类型日常任务", 4, { { 101, 0, 4000 }, { 105, 0, 100 } } },
    { 4, "特权", "完成特权类型日常任务", 3, { { 101, 0, 4000 }, { 9, 6, 1 } } },
})
