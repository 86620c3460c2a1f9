-- Books that teach temporary skills; the server decides which.
local rows = require("config.design.rows")

return rows.of({ "Id", "Name", "IconId", "ItemLv", "Comment" }, {
    { 1, "奇门天书", 1, 3, "打开后随机习得一种临时技能" },
    { 2, "鲁班秘卷", 2, 4, "打开后习得临时技能，可多开一条建筑队列" },
    { 3, "遁甲秘卷", 3, 4, "打开后习得临时技能，可免费就近迁城" },
})
