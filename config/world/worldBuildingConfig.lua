-- The world's fixed buildings by object id: the capital, 8 great cities, 17 landmarks and 73 manors.
local buildings = {
    {
        Title = "京城",
        Desc = "天子脚下，九门巍峨。三教九流汇聚于此，是天下最繁华的所在。",
        NpcId = { 1, 2, 3, 4, 5, 6 },
        WarningMsg = "京城重地，闲人不得擅入",
    },
}

local GREAT_CITIES = {
    { "敦煌", "大漠孤城，驼铃声声，西域商旅由此入关。", { 12, 14, 19 } },
    { "幽州", "北地雄关，自古多慷慨悲歌之士。", { 7, 10, 19 } },
    { "登州", "海上仙山的门户，常有蜃楼浮于波涛之上。", { 17, 22, 13 } },
    { "长安", "千年古都，宫阙连云，游侠儿走马章台。", { 9, 11, 24 } },
    { "扬州", "十里春风，二十四桥，天下盐商尽在此间。", { 18, 20, 21 } },
    { "大理", "苍山洱海，四季如春，家家礼佛。", { 14, 23, 16 } },
    { "襄阳", "扼守汉水的重镇，历来是兵家必争之地。", { 15, 10, 8 } },
    { "临安", "西湖烟雨，画舫笙歌，江南第一温柔乡。", { 11, 21, 8 } },
}
for _, city in ipairs(GREAT_CITIES) do
    local title, desc, people = table.unpack(city)
    table.insert(buildings, { Title = title, Desc = desc, NpcId = people, WarningMsg = title .. "城内，不可搬迁" })
end

local LANDMARKS = "天山 昆仑山 恒山 五台山 长白山 泰山 崆峒山 青城山 华山 嵩山 崂山 黄山 峨眉山 点苍山 武当山 衡山 武夷山"
for title in LANDMARKS:gmatch("[^ ]+") do
    table.insert(buildings, {
        Title = title,
        Desc = "云深不知处，自古便是高人清修之地。",
        NpcId = {},
        WarningMsg = title .. "乃清修之地，不可惊扰",
    })
end

local MANORS = "落霞 栖凤 藏锋 听涛 归雁 寒梅 翠竹 青松 流云 映月 飞雪 白鹿 卧龙 伏虎 金风 玉露 碧水 丹枫 紫藤 银杏 "
    .. "望江 临渊 抱朴 守拙 问剑 洗墨 鸣琴 枕石 漱玉 凌烟 摘星 揽月 乘风 踏浪 逐日 惊鸿 游龙 啸林 眠鹤 放鹰 "
    .. "杏花 桃源 柳岸 荷塘 桂香 菊隐 兰亭 芦荡 苍梧 黄石 赤霄 青冥 白沙 乌衣 朱雀 玄武 长亭 古渡 孤山 双溪 "
    .. "三秋 四海 五柳 六合 七星 八骏 九曲 十里 百草 千叶 万松 无尘 忘忧"
local MANOR_TALES = {
    "%s依山而建，庄主好客，常有江湖人士在此歇脚。",
    "%s世代习武，家传绝学从不示人。",
    "%s良田千顷，是方圆百里最殷实的人家。",
    "%s庭院深深，相传有一位前辈高人在此归隐。",
}
-- The manors share the country folk among them.
local FIRST_VILLAGER, VILLAGERS = 25, 18
for name in MANORS:gmatch("[^ ]+") do
    local id, title = #buildings + 1, name .. "山庄"
    buildings[id] = {
        Title = title,
        Desc = MANOR_TALES[id % #MANOR_TALES + 1]:format(title),
        NpcId = { FIRST_VILLAGER + id % VILLAGERS, FIRST_VILLAGER + (id + 7) % VILLAGERS },
        WarningMsg = "此处不可搬迁",
    }
end

return buildings
