-- The skills that books teach for a number of uses.
local rows = require("config.design.rows")

return rows.of({ "Id", "Name", "EffectProp", "IconId", "BuffInterval", "Desc", "UnlockCondition", "Extra" }, {
    { 1, "振臂一呼", "Reinforce", 2001, 0, "立即有100名侍卫前来投奔" },
    { 2, "建造增强", "ImproveBuild", 2002, 7200, "2小时内可以使用第三个建造队列" },
    { 3, "短距传送", "NearbyMove", 2003, 0, "在主城5里范围内搬迁，没有任何消耗" },
    { 4, "归附总舵", "MoveToOffice", 2004, 0, "将主城搬迁到盟友附近", '{"NeedAlliance":1,"Donate":500}', '{"CostBill":200}' },
}, { CoolingInterval = 0, TriggerType = 0, UnlockDesc = "研读秘卷获得" })
