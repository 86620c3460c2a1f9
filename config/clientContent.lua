-- The client's own texts.
local goods = require("config.design.goods")

local function lines(texts)
    return table.concat(texts, "\n")
end

local function indented(texts)
    return "\t\t\t" .. table.concat(texts, "\n\t\t\t")
end

return {
    common = { reachMaxLv = "已满级" },

    roleInfo = {
        reputationInfo = lines({
            "1.修为等级越高,藏经阁秘籍可提升的等级也越高",
            "2.每日登录可获得修为",
            "3.通过任务也可获得修为",
        }),
        skillInfo = indented({
            "{name}Lv.{level}",
            "{explain}",
            "",
            "升级需求：",
            "城主等级{needLv}级",
            "需要锦囊{needItem}个",
        }),
        titleInfo = indented({
            "1.初始官职为布衣，首次登录可获得50点修为",
            "2.校尉及以下的官职，城主等级和战功",
            "达到要求后立即晋升",
            "3.执金吾及以上的官职名额有限，",
            "由战功排名靠前的城主担任",
            "4.名额有限的官职只在每日凌晨3点变更",
            "5.每日凌晨3点，总战功超出2M的部分减少1%",
            "6.在江湖地图的矿战和城战中，",
            "击败其他城主的侍卫便可获得战功",
            "7.击败的侍卫越多、越强，获得的战功越多",
        }),
        titleInfoSimple = lines({
            "1.官职越高，每日获得的修为越多",
            "2.官职越高，可增加更多带兵量",
            "3.在江湖地图中发生的矿战和城战，击败其他城主的侍卫便可获得战功",
            "4.击败的侍卫数量越多，击败的侍卫越强，获得的战功就越多",
        }),
    },

    returnReport = require("config.client.returnReasons"),
    nullViewTips = require("config.client.emptyViews"),

    tips = {
        "升级正殿可以解锁更多建筑和资源区",
        "仓库保护的资源不会被其他城主掠夺",
        "加入联盟后，盟友可以帮你缩短建造时间",
        "力士克毒师，毒师克剑客，剑客克刺客，刺客克力士",
        "力士皮糙肉厚，最适合站在前排",
        "出征之前先侦察，知己知彼方能百战不殆",
        "医馆住满之后，再受伤的侍卫将会阵亡",
        "建筑剩余时间不多时，可以免费加速",
        "剿灭魔教徒可以获得经验和道具",
        "离开江湖之前，别忘了挂上免战牌",
        "升级演武场可以提升统率，带领更多侍卫出征",
        "使用道具获得的绑定资源不会被掠夺",
    },

    barrageMsg = {
        man = { "路见不平，拔刀相助！", "来者何人，报上名来！", "好酒！再来一坛！", "天下武功，唯快不破。", "人在江湖，身不由己。", "今日定要分个高下！" },
        woman = { "少侠，请留步。", "看剑！", "谁说女子不如男？", "江湖路远，后会有期。", "休得无礼！", "今日的桃花开得真好。" },
    },

    systemTagCfg = {
        "行侠仗义", "独来独往", "广交好友", "与世无争",
        "好勇斗狠", "有仇必报", "勤劳致富", "一掷千金",
        "夜行侠客", "闻鸡起舞", "初入江湖", "退隐山林",
        "足智多谋", "风流倜傥", "巾帼英雄", "千杯不醉",
    },

    allianceResourceCfg = {
        -- In the order of their amounts: the notes an opener gives (the alliance's), the member's own, the contribution.
        { itemType = goods.ALLIANCE_BILL, name = "联盟银票", desc = "成员在黑市购买道具时积累，可用于施放联盟技能。" },
        { itemType = goods.ROLE_BILL, name = "个人银票", desc = "通过捐献和联盟任务获得，可在黑市购买道具。" },
        { itemType = goods.DONATE, name = "联盟贡献", desc = "通过捐献和攻打秘境获得，贡献足够才能领取秘境宝箱。" },
    },
}
