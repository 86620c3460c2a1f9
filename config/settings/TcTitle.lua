-- The titles, in the order of their list. An achievement title is kept for good; a special one changes hands.
local rows = require("config.design.rows")

local FOR_GOOD, LIMITED = 0, 1
local LETTERING, OWN_PICTURE = 1, 2

return rows.of({ "Id", "TimeLimit", "TitleType", "ImageId", "Condition", "Describe" }, {
    { 1, FOR_GOOD, LETTERING, 7, 10, "城主等级达到10级" },
    { 2, FOR_GOOD, LETTERING, 11, 12, "正殿等级达到12级" },
    { 3, FOR_GOOD, LETTERING, 58, 50000, "在江湖征战中累计获得50000点战功" },
    { 4, FOR_GOOD, OWN_PICTURE, 0, 20, "武道等级达到20级" },
    { 5, FOR_GOOD, OWN_PICTURE, 0, 20, "霸道等级达到20级" },
    { 6, FOR_GOOD, OWN_PICTURE, 0, 20, "天道等级达到20级" },
    { 100, LIMITED, OWN_PICTURE, 0, 0, "在龙门争霸中夺得个人第一，保留到下一届结束" },
    { 101, LIMITED, OWN_PICTURE, 0, 0, "担任本服战力第一的联盟的盟主" },
    { 102, LIMITED, OWN_PICTURE, 0, 0, "上周采集的资源为本服最多" },
}, function(_, position)
    return { OrderId = position }
end)
