-- The stages of every achievement, kind by kind in stage order.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local stages = {}

local function addStage(kind, member, target, name, text, awards)
    return rows.append(stages, {
        Type = kind,
        Member = member,
        Condition = { Num = target },
        Name = name,
        Describe = text:format(target),
        Awards = awards,
        OffsetX = 377,
        OffsetY = 45,
    })
end

addStage(1, 1, 1, "首次登录", "连续登录%d天", { goods.vip(2, 1), goods.speed(3, 2) })
addStage(1, 2, 2, "好事成双", "连续登录%d天", { goods.vip(2, 1), goods.speed(3, 5) })
addStage(1, 3, 3, "接二连三", "连续登录%d天", { goods.vip(2, 1), goods.speed(4, 1) })
addStage(1, 4, 5, "挨三顶五", "连续登录%d天", { goods.vip(2, 1), goods.speed(4, 2) })
addStage(1, 5, 7, "七步成诗", "连续登录%d天", { goods.vip(2, 1), goods.speed(4, 3) })
local tenDays = addStage(1, 6, 10, "十全十美", "连续登录%d天", { goods.vip(3, 1), goods.speed(4, 5) })
rows.extend(tenDays, { OffsetX = 363, OffsetY = 51 })

addStage(2, 1, 8, "初出茅庐", "累计登录%d天", { goods.value(38, 1), goods.speed(5, 5) })
addStage(2, 2, 30, "闯荡江湖", "累计登录%d天", { goods.value(38, 2), goods.speed(5, 10) })
addStage(2, 3, 60, "浪迹江湖", "累计登录%d天", { goods.value(39, 2), goods.speed(6, 1) })
addStage(2, 4, 90, "江湖老者", "累计登录%d天", { goods.value(39, 3), goods.speed(6, 2) })

local AWARDS_BY_STAGE = {
    { goods.value(36, 1), goods.speed(3, 3) },
    { goods.value(37, 2), goods.speed(4, 1) },
    { goods.value(38, 2), goods.speed(4, 3) },
    { goods.value(39, 3), goods.speed(13, 1) },
}

local function addKind(kind, text, targets, names)
    for member, target in ipairs(targets) do
        addStage(kind, member, target, names[member], text, AWARDS_BY_STAGE[member])
    end
end

addKind(3, "正殿达到%d级", { 5, 10, 20, 30 }, { "开山立派", "初具规模", "名门大派", "武林泰斗" })
addKind(4, "累计充值%d元宝", { 60, 3000, 30000 }, { "仗义疏财", "一掷千金", "富可敌国" })
addKind(5, "通关试炼第%d关", { 14, 126, 252 }, { "小试牛刀", "过关斩将", "独孤求败" })
addKind(6, "木材产量达到%d", { 2000, 20000, 100000 }, { "十年树木", "绿树成荫", "林海无边" })
addKind(7, "粮食产量达到%d", { 2000, 20000, 100000 }, { "春种秋收", "丰衣足食", "五谷丰登" })
addKind(8, "探索迷雾%d次", { 10, 100, 1000 }, { "投石问路", "拨云见日", "踏遍山河" })
addKind(9, "剿灭%d个魔教徒", { 10, 100, 1000, 5000 }, { "路见不平", "除暴安良", "斩妖除魔", "替天行道" })
addKind(10, "累计采集%d木材", { 100000, 2000000, 50000000 }, { "披荆斩棘", "伐木丁丁", "栋梁之材" })
addKind(11, "累计采集%d粮食", { 100000, 2000000, 50000000 }, { "颗粒归仓", "满载而归", "天下粮仓" })
addKind(12, "帮助盟友%d次", { 20, 500, 5000 }, { "举手之劳", "古道热肠", "义薄云天" })
addKind(13, "在联盟中捐献%d次", { 10, 200, 2000 }, { "添砖加瓦", "乐善好施", "中流砥柱" })
addKind(14, "攻打联盟秘境%d次", { 5, 100, 1000 }, { "初探秘境", "深入虎穴", "出生入死" })
addKind(15, "累计获得%d贡献", { 100, 2000, 20000 }, { "略尽绵力", "劳苦功高", "功勋卓著" })
addKind(16, "购买%d个黑市道具", { 5, 100, 500 }, { "货比三家", "慧眼识珠", "黑市豪客" })
addKind(17, "侦察%d次", { 5, 100, 1000 }, { "打探虚实", "知己知彼", "明察秋毫" })
addKind(18, "攻城战胜利%d次", { 1, 50, 500 }, { "旗开得胜", "攻城略地", "战无不胜" })
addKind(19, "守城战胜利%d次", { 1, 20, 200 }, { "严阵以待", "寸土不让", "固若金汤" })
addKind(20, "主城战斗中失败%d次", { 1, 20, 100 }, { "兵家常事", "卧薪尝胆", "百折不挠" })
addKind(21, "累计使用%d元宝", { 500, 10000, 100000 }, { "小有花销", "出手阔绰", "挥金如土" })
addKind(22, "铁产量达到%d", { 500, 5000, 25000 }, { "趁热打铁", "百炼成钢", "铜墙铁壁" })
addKind(23, "秘银产量达到%d", { 120, 1200, 6000 }, { "沙里淘银", "银光闪闪", "火树银花" })
addKind(24, "累计采集%d铁", { 25000, 500000, 12000000 }, { "开山寻矿", "铁杵成针", "点铁成金" })
addKind(25, "累计采集%d秘银", { 6000, 120000, 3000000 }, { "寻幽探宝", "日进斗银", "金山银山" })
addKind(26, "完成%d个个人赛事目标", { 3, 30, 300 }, { "跃跃欲试", "再接再厉", "身经百战" })
addKind(27, "进入个人赛事前100名%d次", { 1, 10, 50 }, { "榜上有名", "崭露头角", "声名远播" })
addKind(28, "进入个人赛事前10名%d次", { 1, 5, 20 }, { "名列前茅", "出类拔萃", "威震一方" })
addKind(29, "获得个人赛事第1名%d次", { 1, 3, 10 }, { "独占鳌头", "连中三元", "天下第一" })

return stages
