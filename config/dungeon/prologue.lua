-- The prologue: a dungeon that plays on the client alone, before the home city. Its tables are keyed by number.
local ATTACK, SPY, RETURN = 21, 24, 22

local function enemy(id, x, y, name, level, image, response)
    return { Id = id, X = x, Y = y, Name = name, Level = level, ImageType = 1, ImageId = image, DiscipleNum = 1,
        MarchResponseId = response, FireEndTime = "1988-12-11 10:44:59" }
end

local function friend(x, y, name, level, image, id, fire)
    return { Id = id, X = x, Y = y, Name = name, Level = level, ImageType = 1, ImageId = image, DiscipleNum = 1,
        FireEndTime = fire }
end

local CLAN_FIRE = "1988-12-11 10:44:59"
local CITY_FIRE = "2020-12-11 10:44:59"

local base = {
    DungeonId = 1, MapStyle = 5, SelfFlagId = 5, EmemyFlagId = 7, OutArmyNum = 3,
    FriendArmyTotalNum = 1000, FriendArmyRestNum = 10, EnemyArmyTotalNum = 200, EnemyArmyRestNum = 10,
    DungeonStartTime = "2015-12-11 10:44:59", WinCdt = { Condition = { KillArmyNum = 9000 } }, HaveUnread = 0,
    FightRecordList = {}, SpyRecordList = {}, IsLocal = true, ExtraCfgId = 1,
    SelfNpcData = { Id = 1, X = 7, Y = 9, Name = "营地", Level = 1, ImageType = 1, ImageId = 12,
        DiscipleData = { ["1"] = 10 }, Leadership = 1, DeadArmyNum = 1, FireEndTime = "2016-12-11 10:44:59" },
    NpcData = {
        enemy(3, 5, 6, "黑风寨据点", 1, 102, 1), enemy(4, 6, 7, "黑风寨据点", 1, 102, 1),
        enemy(5, 7, 7, "黑风寨据点", 1, 102, 1), enemy(6, 7, 6, "黑风寨据点", 1, 102, 1),
        enemy(7, 14, 8, "狮虎寨据点", 1, 102, 1), enemy(9, 15, 13, "兽王寨据点", 1, 102, 1),
        enemy(13, 7, 13, "阴风寨据点", 1, 102, 1), enemy(14, 9, 14, "狮虎寨据点", 1, 102, 1),
        enemy(16, 6, 6, "黑风寨总部", 20, 101, 2),
    },
    FriendNpcData = {
        friend(10, 11, "锦胜城", 30, 20, 4, CITY_FIRE), friend(9, 11, "锦胜守军据点", 1, 100, 4, CITY_FIRE),
        friend(11, 11, "锦胜守军据点", 1, 100, 4, CITY_FIRE), friend(10, 12, "锦胜守军据点", 1, 100, 4, CITY_FIRE),
        friend(2, 5, "血沙谷分舵", 1, 11, 5, CLAN_FIRE), friend(5, 3, "飞鹰堂分舵", 1, 11, 5, CLAN_FIRE),
        friend(2, 3, "白虎门分舵", 1, 11, 5, CLAN_FIRE), friend(4, 9, "游龙帮分舵", 1, 11, 5, CLAN_FIRE),
        friend(6, 15, "七星坛分舵", 1, 11, 5, CLAN_FIRE), friend(11, 8, "锦绣山庄", 1, 11, 5, CLAN_FIRE),
        friend(8, 16, "木蛟派", 1, 11, 5, CLAN_FIRE), friend(9, 4, "圣甲派", 1, 11, 5, CLAN_FIRE),
        friend(11, 17, "弈圣派", 1, 11, 5, CLAN_FIRE), friend(17, 7, "断剑派", 1, 11, 5, CLAN_FIRE),
        friend(18, 13, "云秀山庄", 1, 11, 5, CLAN_FIRE), friend(19, 16, "胭脂山庄", 1, 11, 5, CLAN_FIRE),
        friend(12, 2, "皇极山庄", 1, 11, 5, CLAN_FIRE), friend(16, 3, "天厨山庄", 1, 11, 5, CLAN_FIRE),
    },
}

-- The scripted marches: where from, where to, how long, and the arrival row.
local marches = {}
local function march(row, sx, sy, ex, ey, seconds, status, response, noTorch, id)
    marches[row] = { Id = id or ("otherFight" .. row), SX = sx, SY = sy, EX = ex, EY = ey, MarchNeedTime = seconds,
        Status = status, ResponseId = response, NoTorch = noTorch or false }
end
local attacks = {
    { 1, 5, 6, 10, 11, 18 }, { 2, 6, 6, 10, 11, 18 }, { 3, 6, 7, 10, 11, 15 }, { 4, 7, 6, 11, 11, 18 },
    { 5, 7, 7, 11, 11, 15 }, { 6, 6, 11, 9, 11, 13 }, { 7, 7, 13, 10, 12, 12 }, { 8, 9, 14, 10, 12, 12 },
    { 9, 15, 16, 10, 11, 16 }, { 10, 15, 13, 10, 11, 12 }, { 11, 14, 10, 11, 11, 14 }, { 12, 14, 8, 11, 11, 18 },
    { 13, 2, 3, 5, 6, 10 }, { 14, 2, 5, 6, 7, 8 }, { 16, 5, 3, 7, 6, 13 }, { 17, 4, 9, 6, 7, 12 },
    { 18, 6, 15, 7, 13, 11 }, { 19, 8, 16, 9, 14, 13 }, { 20, 11, 17, 9, 14, 15 }, { 21, 19, 16, 7, 7, 18 },
    { 22, 18, 13, 15, 13, 10 }, { 23, 17, 7, 14, 8, 11 }, { 24, 16, 3, 14, 8, 13 }, { 25, 12, 2, 14, 8, 10 },
    { 26, 11, 8, 7, 7, 12 }, { 27, 9, 4, 7, 6, 15 },
    { 28, 7, 9, 6, 6, 8 }, { 29, 7, 9, 6, 7, 8 }, { 30, 7, 9, 7, 7, 8 }, { 31, 7, 9, 5, 6, 8 },
}
for _, a in ipairs(attacks) do
    march(a[1], a[2], a[3], a[4], a[5], a[6], ATTACK, a[1])
end
march(32, 7, 9, 7, 6, 8, ATTACK, 32)
local spyTargets = { { 2, 5 }, { 5, 3 }, { 2, 3 }, { 4, 9 }, { 6, 15 }, { 11, 8 }, { 8, 16 }, { 9, 4 }, { 11, 17 },
    { 17, 7 }, { 18, 13 }, { 19, 16 }, { 12, 2 }, { 16, 3 } }
for index, target in ipairs(spyTargets) do
    march(69 + index, 7, 9, target[1], target[2], 8, SPY, nil, true)
end
march(84, 7, 9, 10, 11, 6, SPY, 84, true, "otherFight83")

-- What the scripted marches do on arrival: the attacks set their target on fire and set out again.
local arrivals = { [84] = { IsTargetLost = false, DialogId = 17 } }
for row = 1, 31 do
    if row ~= 15 then
        local again = { row }
        arrivals[row] = row <= 12 and { IsTargetLost = false, IsTargetOnFire = true, EnemyFightRecord = again }
            or { IsTargetLost = false, IsTargetOnFire = true, FriendFightRecord = again }
    end
end

local enemyLoop, friendLoop = {}, {}
for row = 1, 12 do enemyLoop[#enemyLoop + 1] = row end
for row = 13, 31 do
    if row ~= 15 then friendLoop[#friendLoop + 1] = row end
end
local spies = {}
for row = 70, 84 do spies[#spies + 1] = row end

local ROLE = { IsRole = true, ImgId = 88, Direction = "right", DeltaX = 130, DeltaY = -30 }
local GIRL = { Name = "柳如烟", ImgId = 0, Direction = "left", DeltaX = 0, DeltaY = -34 }
local CHIEF = { Name = "黑风煞", ImgId = 27, Direction = "left", DeltaX = -73, DeltaY = -34 }

local function line(speaker, content, extra)
    local row = { Content = content }
    for key, value in pairs(speaker) do row[key] = value end
    for key, value in pairs(extra or {}) do row[key] = value end
    return row
end

local dialogs = {
    [0] = line(ROLE, "山道上怎么这般多的喽啰？看来锦胜城出事了。", { NextDialog = 1 }),
    [1] = line(ROLE, "山道上怎么这般多的喽啰？看来锦胜城出事了。", { NextDialog = 2 }),
    [2] = line(GIRL, "{role_name}少侠留步！黑风寨纠集群匪围了锦胜城，城中守军快撑不住了！", { NextDialog = 3 }),
    [3] = line(CHIEF, "哈哈哈！锦胜城的粮仓，今夜就归我黑风寨了！谁敢多管闲事？", { NextDialog = 4 }),
    [4] = line(ROLE, "路见不平，岂能袖手旁观。姑娘带路，我这就去会会他。", { NextDialog = 5 }),
    [5] = line(CHIEF, "又来一个不知死活的！弟兄们，给我把他的营地也一并踏平！", { NextDialog = 6 }),
    [6] = line(CHIEF, "杀！", { BattleEneter = true, DungeonEnter = true }),
    [8] = line(GIRL, "少侠请看，群匪正从四面八方扑向锦胜城，各派分舵也在拼死援救。",
        { NextDialog = 9, SpeedX = 6, SpeedY = 4, StayDelay = 600, DelayTime = 600 }),
    [9] = line(GIRL, "黑风寨总部就在西北山头，只要攻破总部，群匪自然溃散。", { NextDialog = 10 }),
    [10] = line(ROLE, "好，我派出探子查明各处动静，再一举拿下总部！", { FriendFightRecord = spies }),
    [17] = line(GIRL, "探子回报，锦胜城守军已杀出城来！少侠快点击黑风寨总部，派兵进攻！",
        { DungeonExit = true, ExitDelay = 60 }),
    [20] = line(CHIEF, "锦胜城的守军杀出来了！弟兄们，撤，快撤！", { NextDialog = 21 }),
    [21] = line(CHIEF, "{role_name}，今日之仇，黑风寨记下了！", { NextDialog = 22 }),
    [22] = line(ROLE, "群匪已退，锦胜城之围总算解了。", { NextDialog = 23 }),
    [23] = line(GIRL, "多谢少侠仗义出手！城主备了些木材与粮食，助少侠在此开宗立派。", { NextDialog = 26 }),
    [26] = line(ROLE, "既如此，便在此地立下门派，守一方太平！", { DungeonEnd = true }),
}

return {
    dungeonBaseCfg = { base },
    preEnterCfg = { { DialogId = 0 } },
    afterExitCfg = { { DialogId = 20 } },
    extraCfg = { { DialogId = 8, EnemyFightRecord = enemyLoop, FriendFightRecord = friendLoop } },
    otherFightRecordCfg = marches,
    marchResponseCfg = {
        { FightId = "localFight1", MarchNeedTime = 15, Status = ATTACK, ResponseId = 1 },
        { FightId = "localFight2", MarchNeedTime = 20, Status = ATTACK, ResponseId = 2 },
    },
    atkResponseCfg = {
        { MarchNeedTime = 15, Status = RETURN },
        { MarchNeedTime = 20, Status = RETURN, IsTargetLost = true },
    },
    otherArriveCfg = arrivals,
    dialogCfg = dialogs,
    finishItemList = { { Type = 203, Id = 0, Count = 50000 }, { Type = 204, Id = 0, Count = 50000 } },
}
