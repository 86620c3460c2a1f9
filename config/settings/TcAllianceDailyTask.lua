-- The daily tasks of alliance members, kind by kind for every level band.
local bands = require("config.settings.TcAllianceTaskLvCdt")
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local HUNT, GATHER, GARRISON = 2, 3, 4
local GATHERED, BANDIT_KILLED, ALLY_GARRISONED = 406, 407, 805

local HUNT_STORIES = { "土匪为祸乡里，已成大患，少侠可否仗剑相助？", "近来土匪猖獗，民不聊生，少侠可否为民除害？" }
local SUPPLIES = rows.of({ "resource", "name", "story" }, {
    { 3, "木材", "总部年久失修，急需木料，少侠可否走一趟？" },
    { 4, "粮食", "盟中存粮告急，兄弟们等米下锅，少侠可否相助？" },
})

local tasks = {}

local function add(kind, band, bills, condition, intro, story)
    rows.append(tasks, {
        TaskType = kind,
        TaskLv = band.TaskLv,
        Condition = rows.extend(condition, { FT = 2 }),
        Intro = intro,
        Desc = story,
        RoleAwardList = { goods.bills(bills) },
        AllnAwardList = {},
        AllnRdAwardList = {},
        AwardShowList = {},
        SpecialCfg = {},
    })
end

for index, band in ipairs(bands) do
    local level = math.max(1, band.TaskLv - 5)
    for count, story in ipairs(HUNT_STORIES) do
        local condition = { ST = BANDIT_KILLED, ActCount = count, MonsterLv = level }
        add(HUNT, band, 89 + 2 * index + count, condition, ("击杀%d个%d级或以上土匪"):format(count, level), story)
    end
end

for index, band in ipairs(bands) do
    for _, supply in ipairs(SUPPLIES) do
        local amount = 5000 * index * index
        local condition = { ST = GATHERED, ActCount = amount, ResType = supply.resource }
        add(GATHER, band, 90 + 2 * index, condition, ("采集%d%s"):format(amount, supply.name), supply.story)
    end
end

for index, band in ipairs(bands) do
    local condition = { ST = ALLY_GARRISONED, ActCount = 1 }
    add(GARRISON, band, 80 + 2 * index, condition, "驻防盟友1次", "仇家扬言来犯，盟友势单力薄，少侠可否前去坐镇？")
end

return tasks
