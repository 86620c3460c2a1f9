-- Fragments; `MixCount` of them compose `MixItem`.
local goods = require("config.design.goods")

return {
    {
        Id = 1,
        Name = "天书碎片",
        Desc = "可用于合成天书",
        ItemLv = 1,
        IconIdv = 1,
        IconId = 1,
        MixCount = 10,
        MixItem = goods.value(47, 1),
    },
}
