-- How troop kinds are named and numbered, for the tables that refer to them.
local troops = {
    jobNames = { "力士", "刺客", "剑客", "毒师" },
    tierNames = { "新手", "普通", "熟练", "精锐", "百战", "铁血", "无畏", "破军", "天罡", "宗师", "绝世", "至尊" },
    -- The level of a recruiting hall that opens each tier. Reports list guards by these levels and
    -- know none above 45.
    unlockLevels = { 1, 5, 5, 10, 15, 20, 25, 30, 35, 40, 45, 45 },
    -- Kinds above this number are the outlaws that only the game's own forces field.
    outlawBase = 1000,
}

function troops.kind(tier, job)
    return 4 * (tier - 1) + job
end

function troops.name(tier, job)
    return troops.tierNames[tier] .. troops.jobNames[job]
end

return troops
