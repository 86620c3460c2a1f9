local rows = require("config.design.rows")

return rows.of({ "TypeId", "Name" }, {
    { 1, "击杀动态野怪任务" },
    { 2, "击杀普通恶人任务" },
    { 3, "采集类任务" },
    { 4, "驻防类任务" },
    { 5, "寻访类任务" },
})
