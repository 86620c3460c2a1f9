local beasts = require("config.design.beasts")

local NEEDED_BY_QUALITY = { 10, 20, 30, 50, 80, 120 }

local pieces = {}
for id, beast in ipairs(beasts) do
    local needed = NEEDED_BY_QUALITY[beast.quality]
    pieces[id] = {
        ItemId = id,
        Name = beast.name .. "碎片",
        Desc = ("集齐%d个可合成%s"):format(needed, beast.name),
        NeedNum = needed,
        BeastType = beast.kind,
        BeastQuality = beast.quality,
    }
end
return pieces
