-- The lord's own skills. The special talent of buff 1000 + n teaches skill n.
local rows = require("config.design.rows")

local HOUR = 3600

return rows.of({ "Id", "Name", "EffectProp", "IconId", "CoolingInterval", "UnlockDesc", "Desc" }, {
    { 1, "鸣金收兵", "UrgentReturn", 1001, 8 * HOUR, "进攻天赋解锁", "立即召回所有在外的部队，冷却8小时" },
    { 2, "起死回生", "InstantCure", 1002, 24 * HOUR, "防守天赋解锁", "立即治愈所有尚未开始治疗的受伤侍卫，冷却24小时" },
    { 3, "五谷丰登", "GetOutputNow", 1003, 12 * HOUR, "辅助天赋解锁", "立即获得所有资源建筑5小时的产出，冷却12小时" },
}, { BuffInterval = 0, TriggerType = 0, Extra = "{}", UnlockCondition = "{}" })
