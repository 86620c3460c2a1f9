-- The manors of the hegemony.
local manors = require("config.design.manors")

return manors({
    {
        imageId = 1,
        names = {
            "听雨庄", "落霞庄", "青竹庄", "望月庄", "栖凤庄", "红叶庄", "碧水庄", "藏锋庄",
            "白鹤庄", "寒梅庄", "流云庄", "松涛庄", "金沙庄", "烟柳庄", "卧虎庄", "飞雪庄",
        },
    },
    {
        imageId = 2,
        names = { "正北分舵", "东北分舵", "正东分舵", "东南分舵", "正南分舵", "西南分舵", "正西分舵", "西北分舵" },
    },
    { imageId = 3, names = { "龙门山庄" } },
})
