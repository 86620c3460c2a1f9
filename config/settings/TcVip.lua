-- The privileges of each VIP level. Level 0 is what every lord has.
local limits = require("config.design.limits")
local rows = require("config.design.rows")

local COLUMNS = {
    NeedPoint = { 0, 100, 300, 600, 1500, 3000, 6000, 12000, 25000, 50000, 100000 },
    FreeSpeedBuildTime = { 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 25 },
    OutArmyNum = { 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5 },
    CanBuyPowerNum = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12 },
    BuyTrainTaskNum = { 0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 8 },
    AllResOutput = { 0, 3, 5, 8, 10, 12, 15, 18, 20, 25, 30 },
    ResBuildingCapacity = { 0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50 },
    AttackMonsterSpeed = { 0, 0, 5, 10, 15, 20, 25, 30, 35, 40, 50 },
    PowerAddSpeed = { 0, 0, 5, 5, 10, 10, 15, 15, 20, 25, 30 },
    CollectMarchSpeed = { 0, 0, 0, 5, 10, 15, 20, 25, 30, 35, 40 },
    AttackMonsterExp = { 0, 0, 0, 5, 8, 10, 12, 15, 20, 25, 30 },
    StoreProtect = { 0, 0, 0, 0, 10, 15, 20, 25, 30, 40, 50 },
    CollectSpeed = { 0, 0, 0, 0, 0, 5, 10, 15, 20, 25, 30 },
    ProduceArmy = { 0, 0, 0, 0, 0, 5, 8, 10, 12, 15, 20 },
    HurtArmyNum = { 0, 0, 0, 0, 0, 0, 1000, 2000, 3000, 4000, 6000 },
    CureArmyTime = { 0, 0, 0, 0, 0, 0, 5, 10, 15, 20, 25 },
    TechUpSpeed = { 0, 0, 0, 0, 0, 0, 0, 5, 10, 15, 20 },
    WudaoExp = { 0, 0, 0, 0, 0, 0, 0, 5, 10, 15, 20 },
    AttackSpeed = { 0, 0, 0, 0, 0, 0, 0, 0, 10, 15, 20 },
    BadaoExp = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20 },
    ArmyHealth = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 10 },
    ArmyAttack = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10 },
}

return rows.range(0, limits.vipLevel, function(level)
    local row = { VipLv = level }
    for column, values in pairs(COLUMNS) do
        row[column] = values[level + 1]
    end
    return row
end)
