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

return rows.range(1, trials.sectionCount, function(id)
    local chapter = (id - 1) // trials.sectionsPerChapter + 1
    local section = (id - 1) % trials.sectionsPerChapter + 1
    local isSeat = section == trials.sectionsPerChapter
    local tier = (chapter - 1) * limits.troopTier // #trials.chapters + 1
    local perSlot = curve.neat((8 + 4 * id + id * id / 25) * (isSeat and 1.25 or 1))
    local rank = (chapter - 1) // 2

    local kinds, numbers, power = {}, {}, 0
    for slot = 1, SLOTS do
        local kind = troops.kind(tier, (id + slot) % #troops.jobNames + 1)
        local isManned = slot <= id + 1
        kinds[slot] = isManned and kind + (tier <= OUTLAW_TIERS and troops.outlawBase or 0) or 0
        numbers[slot] = isManned and perSlot or 0
        power = power + numbers[slot] * guards[kind].FightPower
    end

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
