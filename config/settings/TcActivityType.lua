-- The kinds of competition. `BehaviorCfg` maps a behaviour to the attributes that earn points.
local rows = require("config.design.rows")

local function upTo(last)
    return table.concat(rows.range(1, last, tostring), ",")
end

local RECRUIT = { ["201"] = upTo(12) }
local GATHER = { ["406"] = "2,3,4,5,6" }
local BUILD = { ["101"] = "0", ["102"] = "0" }
local BANDITS = { ["407"] = upTo(35) }
local KILL = { ["408"] = upTo(12), ["409"] = upTo(12) }

return rows.of({ "ActivityType", "Desc", "BehaviorCfg", "ImageId", "IsAllianceActivity" }, {
    { 1, "(目标)招募侍卫", RECRUIT, 3, 0 },
    { 2, "(目标)采集资源", GATHER, 2, 0 },
    { 4, "(目标)建筑行为", BUILD, 1, 0 },
    { 5, "(目标)击杀魔教徒", BANDITS, 4, 0 },
    { 6, "(目标)前期联盟招募侍卫", RECRUIT, 3, 1 },
    { 7, "(目标)前期联盟采集资源", GATHER, 2, 1 },
    { 9, "(目标)联盟建筑行为", BUILD, 1, 1 },
    { 10, "(目标)前期联盟击杀魔教徒", BANDITS, 4, 1 },
    { 11, "(目标)后期联盟招募侍卫", RECRUIT, 3, 1 },
    { 12, "(目标)后期联盟采集资源", GATHER, 2, 1 },
    { 14, "(目标)后期联盟击杀魔教徒", BANDITS, 4, 1 },
    { 15, "(排名)杀敌行为", KILL, 5, 0 },
    { 16, "(排名)建筑行为", BUILD, 1, 0 },
    { 17, "(排名)招募侍卫", RECRUIT, 3, 0 },
})
