-- Battle skills. The id is also the kind: 1 to 3 timed buffs, 4 damage over time (`V` in tenths),
-- 5 attack stacks (`Sustain` is their greatest number).
local rows = require("config.design.rows")

return rows.of({ "SkillId", "K", "V", "Sustain", "IsSelf", "Comment" }, {
    { 1, "Attack", 10, 2, 1, "剑意：出手后攻击提高10%，持续2回合" },
    { 2, "Protect", 10, 2, 1, "罡气：出手后所受伤害降低10%，持续2回合" },
    { 3, "Attack", -10, 2, 0, "震慑：使目标攻击降低10%，持续2回合" },
    { 4, "Damage", 2, 2, 0, "淬毒：使目标持续受到伤害，持续2回合" },
    { 5, "Attack", 5, 3, 1, "连环：每次命中攻击提高5%，最多叠加3层" },
})
