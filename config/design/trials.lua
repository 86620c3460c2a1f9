-- The campaign's chapters: the name of each, and the band that holds it.
local trials = {
    sectionsPerChapter = 14,
    chapters = {
        { "初入江湖", "青石" }, { "黑风山下", "黑风" }, { "太湖水寨", "太湖" },
        { "姑苏夜雨", "姑苏" }, { "洛阳风云", "洛水" }, { "剑阁栈道", "剑门" },
        { "苗疆毒瘴", "苗岭" }, { "洞庭烟波", "洞庭" }, { "雁门烽火", "雁门" },
        { "大漠孤烟", "黄沙" }, { "楼兰遗城", "楼兰" }, { "天山飞雪", "天山" },
        { "东海群岛", "沧浪" }, { "长白林海", "长白" }, { "酆都鬼域", "酆都" },
        { "昆仑绝顶", "昆仑" }, { "紫禁惊变", "禁城" }, { "问鼎武林", "天魔" },
    },
}
trials.sectionCount = #trials.chapters * trials.sectionsPerChapter

return trials
