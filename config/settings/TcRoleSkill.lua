-- The lord's three talent trees, row by row from the top.
local rows = require("config.design.rows")
local tree = require("config.design.tree")
local troops = require("config.design.troops")

local function perJob(name, text, firstBuff, gain)
    return rows.range(1, #troops.jobNames, function(job)
        local jobName = troops.jobNames[job]
        return { jobName .. name, text:format(jobName), firstBuff + job - 1, gain, 5 }
    end)
end

local attack = {
    { { "疾行", "提高行军速度", 17, 2, 5 } },
    { { "除魔", "提高打魔教徒经验", 16, 3, 5 }, { "奔袭", "提高攻城行军速度", 80, 3, 5 } },
    perJob("强攻", "提高%s攻城攻击", 57, 2),
    { { "鸣金收兵", "获得技能：立即召回所有在外的部队", 1001, 0, 1, 17 } },
    perJob("陷阵", "提高%s攻城血量", 86, 2),
    { { "百步穿杨", "提高侍卫攻城命中", 94, 1, 5 }, { "势如破竹", "提高侍卫攻城暴击", 95, 1, 5 } },
    { { "身先士卒", "提高侍卫攻城坚韧", 96, 1, 5 }, { "来去如风", "提高侍卫攻城闪避", 97, 1, 5 } },
    { { "先发制人", "提高攻城先手", 62, 1, 5 } },
    { { "所向披靡", "提高所有侍卫攻击", 47, 2, 10 } },
}

local defence = {
    { { "深藏", "提高仓库保护量", 33, 5, 5 } },
    { { "仁心", "增加医馆容量", 35, 200, 5 }, { "拒马", "减少敌军攻城速度", 52, 2, 5 } },
    perJob("固守", "提高%s守城血量", 53, 2),
    { { "起死回生", "获得技能：立即治愈正在治疗的侍卫", 1002, 0, 1, 36 } },
    perJob("反击", "提高%s守城攻击", 90, 2),
    { { "居高临下", "提高侍卫守城命中", 98, 1, 5 }, { "以逸待劳", "提高侍卫守城暴击", 99, 1, 5 } },
    { { "众志成城", "提高侍卫守城坚韧", 100, 1, 5 }, { "虚实难辨", "提高侍卫守城闪避", 101, 1, 5 } },
    { { "以牙还牙", "提高诅咒概率及效果", 108, 3, 5 } },
    { { "固若金汤", "提高所有侍卫血量", 48, 2, 10 } },
}

local support = {
    { { "巧匠", "提高建筑建造速度", 32, 2, 5 } },
    { { "育林", "提高木材产量", 23, 3, 5 }, { "屯田", "提高粮食产量", 24, 3, 5 } },
    {
        { "力负千钧", "提高侍卫负重", 15, 4, 5 },
        { "博览群书", "提高秘籍研究速度", 38, 2, 5 },
        { "满载而归", "提高资源采集速度", 46, 3, 5 },
    },
    { { "五谷丰登", "获得技能：立即收获资源建筑的产出", 1003, 0, 1, 43 } },
    { { "精铁", "提高铁矿产量", 25, 3, 5 }, { "淬银", "提高秘银产量", 26, 3, 5 } },
    { { "求贤若渴", "提高侍卫招募速度", 34, 2, 5 }, { "养精蓄锐", "提高体力恢复速度", 39, 3, 5 } },
    { { "意外之财", "提高征收额外资源的概率", 85, 2, 5 }, { "药到病除", "提高缩短治疗的概率", 84, 2, 5 } },
    { { "富甲一方", "提高所有资源产量", 43, 2, 10 } },
}

local STRAIGHT, ACROSS_THEN_DOWN, DOWN_THEN_ACROSS = 1, 2, 3
local POINTS_PER_ROW = 4
local PARENT_LEVEL = 2

local function linkType(node, parent)
    if parent.x == node.x then
        return STRAIGHT
    end
    return #node.parents > 1 and DOWN_THEN_ACROSS or ACROSS_THEN_DOWN
end

-- Any one parent opens a talent. A root has no list at all, since an empty one is never met.
local function unlockCondition(node)
    if #node.parents == 0 then
        return {}
    end
    local groups = {}
    for index, parent in ipairs(node.parents) do
        groups[index] = { { parent.id }, { math.min(PARENT_LEVEL, parent.maxLevel) } }
    end
    return { SumPoint = POINTS_PER_ROW * (node.level - 1), PreSkillList = groups }
end

local talents = {}
for id, node in ipairs(tree.nodes({ attack, defence, support })) do
    talents[id] = {
        SkillId = id,
        MainType = node.mainType,
        TreeLevel = node.level,
        PreSkillIdList = tree.parentIds(node),
        LinkType = rows.range(1, #node.parents, function(index)
            return linkType(node, node.parents[index])
        end),
        X = node.x,
        Y = node.y,
        PictureId = node.picture,
        BorderId = 1 + node.level // 4,
        Name = node.name,
        Desc = node.text,
        AddValue = node.gain,
        BuffType = node.buff,
        MaxLevel = node.maxLevel,
        UnlockCondition = unlockCondition(node),
        FightPowerList = rows.range(1, node.maxLevel, function(level)
            return (20 + 10 * node.level) * level
        end),
    }
end
return talents
