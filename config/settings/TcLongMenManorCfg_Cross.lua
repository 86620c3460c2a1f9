-- The strongholds of the expedition.
local manors = require("config.design.manors")

return manors({
    {
        imageId = 3,
        names = {
            "镇北堡", "定边堡", "安塞堡", "怀远堡", "平戎堡", "宁朔堡", "靖虏堡", "永昌堡",
            "武胜堡", "得胜堡", "威武堡", "保宁堡", "清平堡", "长乐堡", "归德堡", "建安堡",
        },
    },
    {
        imageId = 6,
        names = { "正北军营", "东北军营", "正东军营", "东南军营", "正南军营", "西南军营", "正西军营", "西北军营" },
    },
    { imageId = 12, names = { "威远城" } },
})
