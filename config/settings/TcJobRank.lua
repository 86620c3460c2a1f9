-- The star ranks of each troop class. Star i opens potency i.
local lostSkills = require("config.design.lostSkills")
local rows = require("config.design.rows")

local QUALITY_BY_RANK = { [0] = 1, 1, 2, 2, 3, 3, 4, 4, 4 }

local function rankOf(job, rank)
    local quality = QUALITY_BY_RANK[rank]
    local potencies = #lostSkills.attributes
    return {
        JobId = job,
        Rank = rank,
        Quanlity = quality,
        Slots = rows.range(1, lostSkills.slots, function(slot)
            return lostSkills.id(job, slot, quality)
        end),
        MaxPotencyLv = rank * lostSkills.potencyLevelsPerRank,
        PotencyList = rows.range(1, math.min(rank, potencies), function(position)
            return (job - 1) * potencies + position
        end),
        Effect = rows.range(1, potencies, function(position)
            return { Attribute = lostSkills.attributes[position], Value = 10 * rank }
        end),
    }
end

local ranks = {}
for job = 1, lostSkills.jobs do
    for rank = 0, lostSkills.maxRank do
        rows.append(ranks, rankOf(job, rank))
    end
end
return ranks
