-- Wine. `Price` is the ingots that the drinkers share.
local rows = require("config.design.rows")

return rows.of({ "ItemId", "ItemName", "Drinkers", "Price", "ItemLv", "AwardList", "Comment" }, {
    { 1, "杜康酿", 10, 100, 3, { { 7, 36, 1 } }, "何以解忧，唯有杜康！" },
    { 2, "玉露琼浆", 10, 1000, 4, { { 7, 38, 1 } }, "玉露琼浆仙人醉，凡人能品一杯无？" },
})
