-- The sections of the trials. The garrisons grow along the campaign, and each chapter ends at its band's seat.
local curve = require("config.design.curve")
local goods = require("config.design.goods")
local limits = require("config.design.limits")
local lostSkills = require("config.design.lostSkills")
local rows = require("config.design.rows")
local trials = require("config.design.trials")
local troops = require("config.design.troops")
local guards = require("config.settings.TcDisciple")

local PLACES = {
    "哨卡", "渡口", "驿站", "村寨", "粮仓", "马场", "分舵", "关隘", "矿场", "别院", "校场", "大营", "内堂", "总舵",
}
local SLOTS = 6
local OUTLAW_TIERS = 4
local CITY_PICTURES = 12

local function slotPower(count, strength)
    return count > 0 and math.ceil(count ^ 0.75 * strength) or 0
end

-- The troops of each manned slot, as even as can be, whose power comes nearest to the target.
local function countsFor(strengths, target)
    local manned = 0
    for _, strength in ipairs(strengths) do
        manned = manned + strength
    end
    local even = math.floor((target / manned) ^ (4 / 3))
    local best, bestPower
    for _, each in ipairs({ even, even + 1 }) do
        local counts, power = {}, 0
        for slot, strength in ipairs(strengths) do
            counts[slot] = strength > 0 and each or 0
            power = power + slotPower(counts[slot], strength)
        end
        if not best or math.abs(power - target) < math.abs(bestPower - target) then
            best, bestPower = counts, power
        end
    end
    return best, bestPower
end

return rows.range(1, trials.sectionCount, function(id)
    local chapter = (id - 1) // trials.sectionsPerChapter + 1
    local section = (id - 1) % trials.sectionsPerChapter + 1
    local isSeat = section == trials.sectionsPerChapter
    local tier = (chapter - 1) * limits.troopTier // #trials.chapters + 1
    local perSlot = curve.neat((8 + 4 * id + id * id / 25) * (isSeat and 1.25 or 1))
    local rank = (chapter - 1) // 2

    -- The campaign's curve gives each section its power; a slot's troops then count as a battle
    -- counts them, the number to the power 0.75 times the kind's power, each slot rounded up.
    local kinds, strengths, target = {}, {}, 0
    for slot = 1, SLOTS do
        local kind = troops.kind(tier, (id + slot) % #troops.jobNames + 1)
        local isManned = slot <= id + 1
        kinds[slot] = isManned and kind + (tier <= OUTLAW_TIERS and troops.outlawBase or 0) or 0
        strengths[slot] = isManned and guards[kind].FightPower or 0
        target = target + (isManned and perSlot * guards[kind].FightPower or 0)
    end
    local numbers, power = countsFor(strengths, target)

    return {
        Id = id,
        ChapterId = chapter,
        SectionId = section,
        TrainName = trials.chapters[chapter][2] .. PLACES[section],
        ImageId = math.min(1 + chapter // 2 + section // 7, CITY_PICTURES),
        DiscipleType = kinds,
        DiscipleNum = numbers,
        Rank = { rank, rank, rank, rank },
        FightPowerRecommend = curve.neat(power),
        AwardList = {
            { { goods.PIECES, lostSkills.droppedIn(id), isSeat and 2 or 1 } },
            { { goods.ESSENCE, 0, 2 + chapter } },
            { goods.exp(curve.neat(40 + 12 * id)) },
        },
    }
end)
