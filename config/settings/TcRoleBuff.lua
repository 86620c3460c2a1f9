-- The kinds of buff. `EffectProp` is the key in the server's buff cache and in the VIP table.
local NO_NUMBER, FIXED, PERCENT = 0, 1, 2

local buffs = {}

-- Consecutive buffs, starting at `firstType`.
local function add(firstType, valueType, effects)
    for index, effect in ipairs(effects) do
        buffs[#buffs + 1] = { BuffType = firstType + index - 1, EffectProp = effect, AddValueType = valueType }
    end
end

local function perJob(effect)
    return { "Job1" .. effect, "Job2" .. effect, "Job3" .. effect, "Job4" .. effect }
end

add(1, PERCENT, perJob("Attack"))
add(5, PERCENT, perJob("Health"))
add(9, PERCENT, { "ArmyPrecision", "ArmyDodge", "ArmyStrike", "ArmyArmor" })
add(13, FIXED, { "ArmyDestroy", "ArmyDefend" })
add(15, PERCENT, { "ArmyLoad", "AttackMonsterExp", "AttackSpeed", "AttackMonsterSpeed", "LeaderImprove" })
add(21, FIXED, { "OutArmyNum" })
add(23, PERCENT, { "WoodOutput", "StoneOutput", "IronOutput", "FoodOutput" })
add(32, PERCENT, { "BuildSpeed", "StoreProtect", "ProduceArmy" })
add(35, FIXED, { "HurtArmyNum" })
add(36, PERCENT, { "CureArmyTime", "CureArmyCost", "TechUpSpeed", "PowerAddSpeed", "WudaoExp" })
add(41, FIXED, { "CanBuyPowerNum", "FreeSpeedBuildTime" })
add(43, PERCENT, { "AllResOutput", "ResBuildingCapacity", "CollectMarchSpeed", "CollectSpeed" })
add(47, PERCENT, { "ArmyAttack", "ArmyHealth", "BadaoExp", "ReduceLoot" })
add(52, PERCENT, { "SlowEnemySiege" })
add(53, PERCENT, perJob("DefendHealth"))
add(57, PERCENT, perJob("SiegeAttack"))
add(61, FIXED, { "MonsterFirstStrike", "SiegeFirstStrike" })
add(63, PERCENT, perJob("Precision"))
add(67, PERCENT, perJob("Strike"))
add(71, PERCENT, perJob("Armor"))
add(75, PERCENT, perJob("Dodge"))
add(80, PERCENT, { "SiegeMarchSpeed" })
add(84, PERCENT, { "QuickCureChance", "ExtraLevyChance" })
add(86, PERCENT, perJob("SiegeHealth"))
add(90, PERCENT, perJob("DefendAttack"))
add(94, PERCENT, { "SiegePrecision", "SiegeStrike", "SiegeArmor", "SiegeDodge" })
add(98, PERCENT, { "DefendPrecision", "DefendStrike", "DefendArmor", "DefendDodge" })
add(102, FIXED, { "OfficeView" })
add(103, PERCENT, { "MysteryDamage" })
add(104, FIXED, { "AllianceHelp", "AllnDefendArmyNum" })
add(106, PERCENT, { "DefendMarchSpeed" })
add(108, PERCENT, { "CurseImprove" })

-- The talents that grant an active skill.
add(1001, NO_NUMBER, { "UrgentReturn", "InstantCure", "GetOutputNow" })

return buffs
