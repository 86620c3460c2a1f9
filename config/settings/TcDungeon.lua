-- The dungeons, each entered at a bandit fort of the world map.
local rows = require("config.design.rows")

return rows.of({ "Id", "FortId", "Desc" }, {
    { 1, 1, "攻破黑风寨，剿灭寨中匪众。" },
    { 2, 2, "闯入兽王寨，擒下驱兽的寨主。" },
    { 3, 3, "荡平恶狼谷，还商道一个太平。" },
    { 4, 4, "烧尽毒蜂寨的蜂巢，解救被困的药农。" },
    { 5, 5, "攻上狮虎山，击败结义的两位当家。" },
})
