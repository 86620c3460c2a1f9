-- The monsters of the world map, in the order of their sprites.
local rows = require("config.design.rows")

return rows.of({ "Type", "Name" }, {
    { 1, "山贼" },
    { 2, "强盗" },
    { 3, "游侠" },
    { 4, "西域武士" },
    { 5, "东瀛浪人" },
    { 6, "傀儡" },
    { 7, "魔教喽啰" },
    { 8, "魔教散人" },
    { 9, "魔教杀手" },
    { 10, "魔教护法" },
    { 11, "巫女" },
    { 12, "巫师" },
    { 13, "魅影" },
    { 14, "祭司" },
    { 15, "罗刹" },
})
