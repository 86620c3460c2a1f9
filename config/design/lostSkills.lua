-- The lost skills: one for each troop class, slot and quality. A skill's id modulo 4 is its class.
local trials = require("config.design.trials")

local lostSkills = {
    jobs = 4,
    slots = 6,
    qualities = 4,
    maxRank = 8,
    potencyLevelsPerRank = 5,
    attributes = { "Wugong", "Shenfa", "Neili", "Jingmai" },
    attributeNames = { "武功", "身法", "内力", "经脉" },
    list = {},
}

-- By class: the school of each quality, and the art of each slot.
local SCHOOLS = {
    { "伏虎", "罗汉", "金刚", "霸王" },
    { "飞燕", "追风", "无影", "幽冥" },
    { "清风", "流云", "惊鸿", "太虚" },
    { "青蛇", "赤蝎", "蚀骨", "万毒" },
}
local ARTS = {
    { "拳", "掌", "腿", "桩", "劲", "体" },
    { "刺", "步", "镖", "爪", "诀", "术" },
    { "剑", "式", "舞", "气", "谱", "意" },
    { "手", "针", "散", "蛊", "功", "经" },
}

local PER_QUALITY = lostSkills.jobs * lostSkills.slots

function lostSkills.id(job, slot, quality)
    return (quality - 1) * PER_QUALITY + (slot - 1) * lostSkills.jobs + job
end

-- The skill whose fragments drop in a trials section. Each quality has its stretch of the campaign.
function lostSkills.droppedIn(sectionId)
    local stretch = trials.sectionCount // lostSkills.qualities
    return (sectionId - 1) // stretch * PER_QUALITY + (sectionId - 1) % stretch % PER_QUALITY + 1
end

for quality = 1, lostSkills.qualities do
    for slot = 1, lostSkills.slots do
        for job = 1, lostSkills.jobs do
            local name = SCHOOLS[job][quality] .. ARTS[job][slot]
            lostSkills.list[lostSkills.id(job, slot, quality)] = { job = job, slot = slot, quality = quality, name = name }
        end
    end
end

return lostSkills
