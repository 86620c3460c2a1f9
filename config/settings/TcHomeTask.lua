-- The home tasks: one recommended chain that follows the main hall's premises, and side chains of
-- normal tasks. Row n is task n.
local buildingLevels = require("config.settings.TcBuildingLevel")
local buildings = require("config.settings.TcBuilding")
local curve = require("config.design.curve")
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local RECOMMENDED, NORMAL = 1, 3
local BY_STATE, BY_ACTIONS = 1, 2
local BEST_OF, COUNT_OF, OUTPUT, POWER = 2, 3, 4, 5
local MAIN_HALL, RESEARCH_HALL, IRON_MINE, SAWMILL, FARM, MITHRIL_MINE, FIRST_RECRUITING_HALL = 1, 2, 4, 5, 6, 7, 12
local TO_WORLD, TO_FREE_PLOT, TO_HOME = 0, 1000, 3000
local LAST_GUIDED_LEVEL = 30

local tasks = {}

-- Appends the task as the one that follows task `after`, and returns its id.
local function add(after, rowId, task)
    local columns = { TaskType = task.Condition.FT, RowId = rowId, SpecialCfg = {}, PreTaskList = { after } }
    return rows.append(tasks, rows.extend(task, columns)).Id
end

local function awards(stage)
    local amount = curve.neat(500 * 1.3 ^ (stage - 1))
    return { goods.exp(curve.neat(600 * 1.16 ^ stage)), goods.wood(amount), goods.food(amount) }
end

local function buildingCondition(check, buildingType, level)
    local isHome = buildings[buildingType].IsHomeBuilding == 1
    return {
        FT = BY_STATE,
        ST = check,
        TbName = isHome and "TbUpgradeableBuilding" or "TbResourceBuilding",
        FltK = "BuildingType",
        FltV = { buildingType },
        CdtK = "Level",
        CdtV = level,
    }
end

local function levelTask(buildingType, level, award)
    local building = buildings[buildingType]
    local needsPlot = level == 1 and building.IsHomeBuilding == 0
    return {
        TaskName = "建筑升级",
        TaskComment = level == 1 and "建造" .. building.Name or ("将%s升到%d级"):format(building.Name, level),
        Condition = buildingCondition(BEST_OF, buildingType, level),
        JumpBuildingType = needsPlot and TO_FREE_PLOT or buildingType,
        Award = award,
        ProgressComment = { building.Name .. "等级" },
    }
end

local function countTask(buildingType, count, award)
    local name = buildings[buildingType].Name
    return {
        TaskName = "建筑数量",
        TaskComment = ("拥有%d个%s"):format(count, name),
        Condition = rows.extend(buildingCondition(COUNT_OF, buildingType, 1), { Num = count }),
        JumpBuildingType = TO_FREE_PLOT,
        Award = award,
        ProgressComment = { name },
    }
end

local EXP, WOOD, FOOD = goods.exp(2000), goods.wood(500), goods.food(500)

local opening = levelTask(FIRST_RECRUITING_HALL, 1, { EXP, WOOD, FOOD, goods.speed(9, 5) })
local first = add(nil, RECOMMENDED, rows.extend(opening, { TaskName = "练功房等级" }))
add(first, RECOMMENDED, levelTask(SAWMILL, 1, { EXP, WOOD }))
local latest = add(first, RECOMMENDED, levelTask(SAWMILL, 1, { EXP, WOOD }))
latest = add(latest, RECOMMENDED, levelTask(FARM, 1, { EXP, WOOD, FOOD }))
latest = add(latest, RECOMMENDED, countTask(SAWMILL, 2, { EXP, WOOD }))
latest = add(latest, RECOMMENDED, countTask(FARM, 2, { EXP, FOOD }))

-- The resource buildings that the chain asks for once the main hall has reached a level.
local NEW_FIELDS = { [7] = IRON_MINE, [12] = MITHRIL_MINE }

local hallTasks = { latest }
for level = 2, LAST_GUIDED_LEVEL do
    local premise = buildingLevels[tostring(MAIN_HALL)][level].Premise
    for buildingType = 1, #buildings do
        local needed = premise[tostring(buildingType)]
        if needed then
            latest = add(latest, RECOMMENDED, levelTask(buildingType, needed, awards(level - 1)))
        end
    end
    latest = add(latest, RECOMMENDED, levelTask(MAIN_HALL, level, awards(level)))
    hallTasks[level] = latest
    if NEW_FIELDS[level] then
        latest = add(latest, RECOMMENDED, levelTask(NEW_FIELDS[level], 1, awards(level)))
    end
end

-- A side chain opens with the main hall task of `hallLevel`; its awards grow by `stride` stages a task.
local function addChain(hallLevel, stride, targets, makeTask)
    local previous = hallTasks[hallLevel]
    for index, target in ipairs(targets) do
        previous = add(previous, NORMAL, makeTask(target, awards(hallLevel + stride * (index - 1))))
    end
end

local function addLevelChain(hallLevel, buildingType)
    addChain(hallLevel, 3, { 2, 5, 8, 12, 16, 20 }, function(level, award)
        return levelTask(buildingType, level, award)
    end)
end

-- `targetKey` is the key of the condition that takes each target.
local function addGoalChain(hallLevel, goal, targets)
    addChain(hallLevel, 3, targets, function(target, award)
        return {
            TaskName = goal.name,
            TaskComment = goal.text:format(target),
            Condition = rows.extend({ [goal.targetKey] = target }, goal.condition),
            JumpBuildingType = goal.jump,
            Award = award,
            ProgressComment = { goal.name },
        }
    end)
end

local function stateGoal(name, text, jump, condition)
    rows.extend(condition, { FT = BY_STATE, TbName = "TbRole" })
    return { name = name, text = text, jump = jump, targetKey = "CdtV", condition = condition }
end

local function actionGoal(name, text, jump, condition)
    rows.extend(condition, { FT = BY_ACTIONS })
    return { name = name, text = text, jump = jump, targetKey = "ActCount", condition = condition }
end

addLevelChain(1, SAWMILL)
addLevelChain(1, FARM)
addLevelChain(8, IRON_MINE)
addLevelChain(13, MITHRIL_MINE)

local OUTPUTS = { 1000, 3000, 8000, 20000, 50000 }
addGoalChain(2, stateGoal("木材产量", "木材产量达到%d", SAWMILL, { ST = OUTPUT, ResType = 3 }), OUTPUTS)
addGoalChain(2, stateGoal("粮食产量", "粮食产量达到%d", FARM, { ST = OUTPUT, ResType = 4 }), OUTPUTS)
addGoalChain(2, stateGoal("提升战力", "战力达到%d", TO_HOME, { ST = POWER }), { 2000, 5000, 15000, 50000, 150000 })
addGoalChain(1, actionGoal("招募侍卫", "招募%d个侍卫", FIRST_RECRUITING_HALL, { ST = 201 }), { 20, 100, 500, 2000 })
addGoalChain(3, actionGoal("探索迷雾", "探索迷雾%d次", TO_WORLD, { ST = 410 }), { 1, 5, 20 })
addGoalChain(3, actionGoal("剿灭魔教徒", "剿灭%d个魔教徒", TO_WORLD, { ST = 407, MonsterLv = 1 }), { 1, 5, 20, 50 })
addGoalChain(4, actionGoal("采集木材", "采集%d木材", TO_WORLD, { ST = 406, ResType = 3 }), { 2000, 20000, 200000 })
addGoalChain(4, actionGoal("研究秘籍", "研究%d次秘籍", RESEARCH_HALL, { ST = 601 }), { 1, 5, 10, 20 })

return tasks
