local techniques = require("config.design.techniques")
local tree = require("config.design.tree")

local list = {}
for id, node in ipairs(techniques) do
    list[id] = {
        TechId = id,
        MainType = node.mainType,
        TechName = node.name,
        TechDesc = node.text,
        PictureId = node.picture,
        BorderId = 1 + node.level // 4,
        BuffType = node.buff,
        TreeLevel = node.level,
        X = node.x,
        Y = node.y,
        PreTechIdList = tree.parentIds(node),
    }
end
return list
