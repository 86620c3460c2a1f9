-- Troop kinds: four classes in twelve tiers, then the outlaws of the first four tiers.
local curve = require("config.design.curve")
local limits = require("config.design.limits")
local rows = require("config.design.rows")
local troops = require("config.design.troops")

-- The values of tier 1. Skills come with tier 5, and a class's own halos with the last two tiers.
local JOBS = rows.of({ "attack", "health", "strike", "armor", "dodge", "precision", "skill", "masterHalos" }, {
    { 25, 200, 200, 205, 200, 195, 2, { 21, 22 } },
    { 100, 150, 200, 195, 205, 200, 5, { 26, 27 } },
    { 50, 150, 205, 200, 195, 200, 1, { 28, 25 } },
    { 25, 100, 195, 200, 200, 205, 4, { 29, 24 } },
})
local FIRST_SKILL_TIER = 5
local FIRST_WARD_TIER = 7
local LAST_COMMON_HALO_TIER = 10
local OUTLAW_NAMES = { "草莽", "山寨", "黑风", "魔教" }

local function haloOf(tier, job)
    if tier > LAST_COMMON_HALO_TIER then
        return JOBS[job].masterHalos[tier - LAST_COMMON_HALO_TIER]
    end
    return 4 * ((tier - 1) // 2) + job
end

local function costOf(tier)
    local food = curve.neat(150 * 1.5 ^ (tier - 1))
    local hallLevel = troops.unlockLevels[tier]
    local iron = hallLevel >= 10 and curve.neat(food / 40) or 0
    local mithril = hallLevel >= 20 and curve.neat(food / 160) or 0
    return { 0, iron, curve.round(food / 10), food, mithril }
end

local function guard(tier, job)
    local base, kind = JOBS[job], troops.kind(tier, job)
    local strength, rating = 1.6 ^ (tier - 1), 2 * (tier - 1)
    return {
        Id = kind,
        DiscipleType = kind,
        Name = troops.name(tier, job),
        Job = job,
        AbilityLevel = tier,
        UnlockLevel = troops.unlockLevels[tier],
        CanProduce = 1,
        Need = costOf(tier),
        ProduceTime = tier * tier,
        CureTime = tier * tier // 4,
        Load = 60 + 40 * tier,
        FightPower = curve.round(10 * 1.7 ^ (tier - 1)),
        Attack = curve.round(base.attack * strength),
        Health = curve.round(base.health * strength),
        Defend = 0,
        Destroy = 0,
        Strike = base.strike + rating,
        Armor = base.armor + rating,
        Dodge = base.dodge + rating,
        Precision = base.precision + rating,
        AttackType = job,
        HaloId = haloOf(tier, job),
        AtkRestrain = { job },
        DefRestrain = tier >= FIRST_WARD_TIER and { 4 + job } or {},
        SkillId = tier >= FIRST_SKILL_TIER and base.skill or 0,
        ImgId = kind,
    }
end

local function outlaw(tier, job)
    local kind = troops.outlawBase + troops.kind(tier, job)
    local name = OUTLAW_NAMES[tier] .. troops.jobNames[job]
    return rows.extend(guard(tier, job), { Id = kind, DiscipleType = kind, Name = name, CanProduce = 0 })
end

local kinds = {}
local function addTiers(tiers, make)
    for tier = 1, tiers do
        for job = 1, #JOBS do
            kinds[#kinds + 1] = make(tier, job)
        end
    end
end
addTiers(limits.troopTier, guard)
addTiers(#OUTLAW_NAMES, outlaw)
return kinds
