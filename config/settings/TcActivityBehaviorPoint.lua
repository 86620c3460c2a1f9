-- The competition points of one unit of a behaviour. `Attr` is a guard tier, a resource type or a
-- bandit level.
local rows = require("config.design.rows")

local BUILD, UPGRADE, RECRUIT, RESEARCH = 101, 102, 201, 601
local GATHER, KILL_BANDIT, KILL_ATTACKING, KILL_DEFENDING = 406, 407, 408, 409

local RECRUIT_POINTS = { 130, 220, 380, 650, 1100, 1900, 3200, 5500, 9300, 16000, 27000, 46000 }
local DEFENCE_POINTS = { 1, 3, 8, 23, 64, 181, 512, 1448, 4096, 11585, 32768, 92683 }
local ATTACK_POINTS = { 2, 6, 16, 46, 128, 362, 1024, 2896, 8196, 23170, 65536, 185367 }
local BANDIT_POINTS = {
    5100, 5200, 5400, 5700, 6000, 6400, 6800, 7300, 7800, 8400,
    9100, 9800, 10600, 11500, 12400, 13400, 14400, 15500, 16600, 17800,
    19100, 20400, 21800, 23300, 24800, 26400, 28000, 29700, 31400, 33200,
    35100, 37000, 39000, 41100, 43200, 45400, 47600, 49900, 52200, 54600,
    57100, 59600, 62200, 64900, 67600, 70400, 73200, 76100, 79000,
}

local list = {}
local function add(behavior, attribute, points)
    rows.append(list, { BehaviorId = behavior, Attr = attribute, UnitPoint = points })
end

for tier, points in ipairs(RECRUIT_POINTS) do
    add(RECRUIT, tier, points)
end
add(GATHER, 3, 1)
add(GATHER, 4, 1)
add(GATHER, 2, 4)
add(GATHER, 5, 16)
add(GATHER, 6, 18000)
for tier, points in ipairs(DEFENCE_POINTS) do
    add(KILL_DEFENDING, tier, points)
    add(KILL_ATTACKING, tier, ATTACK_POINTS[tier])
end
add(BUILD, 0, 1000)
add(UPGRADE, 0, 1000)
for level, points in ipairs(BANDIT_POINTS) do
    add(KILL_BANDIT, level, points)
end
add(RESEARCH, 0, 170)

return list
