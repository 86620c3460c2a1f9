-- The home map (3072 x 2048): how each building is drawn, and where each plot lies.
local point = require("config.design.point")
local rows = require("config.design.rows")

local function tapArea(x, y, vertices)
    return { x = x, y = y, vertices = vertices, alpha = 0.01 }
end

local function levelUpEffect(x, y, scale)
    return { x = x, y = y, scale = scale }
end

-- The look of a home building; `differences` replaces single fields.
local function hall(pic, differences)
    return rows.extend({
        pic = pic,
        lvOffset = point(90, 50),
        barOffset = point(0, 80),
        newNameOffset = point(0, -20),
        lvUpEffectOffset = levelUpEffect(0, -20, 2.24),
    }, differences or {})
end

local function field(frame, clickOffset)
    return {
        pic = frame,
        clickPic = frame,
        lvOffset = point(50, 10),
        nameOffset = point(60, 0),
        barOffset = point(0, 50),
        buttonOffset = point(0, -50),
        clickScaleOffset = clickOffset,
        clickRectRange = tapArea(-5, 10, { 0, -60, 110, 0, 0, 60, -110, 0 }),
        lvUpEffectOffset = levelUpEffect(-5, -70, 1.96),
    }
end

-- A special building that opens a ring of buttons.
local function withRing(pic, name, labels, images)
    return {
        pic = pic,
        name = name,
        createBtnFunc = true,
        tButtonTxt = labels,
        tButtonImg = images,
        nameOffset = point(0, -110),
    }
end

local buildingType = {
    [1] = {
        pic = "zheng_dian.png",
        clickPic = "zheng_dian.png",
        namePic = "1",
        lvOffset = point(160, 50),
        nameOffset = point(0, -190),
        barOffset = point(20, 120),
        newNameOffset = point(20, -40),
        buttonOffset = point(20, 20),
        clickScaleOffset = point(50, 10),
        clickRectRange = tapArea(0, 0, { -350, 10, 20, -200, 180, 0, -140, 170 }),
        lvUpEffectOffset = levelUpEffect(50, -20, 2.8),
    },
    [2] = {
        pic = "cang_jing_ge.png",
        clickPic = "cang_jing_ge.png",
        namePic = "2",
        lvOffset = point(160, 75),
        produceOffset = point(-20, -130),
        nameOffset = point(60, -80),
        barOffset = point(90, 100),
        newNameOffset = point(100, -80),
        buttonOffset = point(90, 0),
        clickScaleOffset = point(80, 0),
        clickRectRange = tapArea(100, 0, { -85, -145, 65, -145, 85, 130, -105, 130 }),
        lvUpEffectOffset = levelUpEffect(92, 0, 2.24),
    },
    [3] = {
        pic = "lian_jin_fang.png",
        clickPic = "lian_jin_fang.png",
        namePic = "3",
        lvOffset = point(120, 0),
        nameOffset = point(120, -70),
        barOffset = point(55, 35),
        newNameOffset = point(55, 0),
        buttonOffset = point(55, 0),
        clickScaleOffset = point(55, 0),
        lvUpEffectOffset = levelUpEffect(0, 0, 2.8),
    },
    [4] = field("world_island_2", point(-10, 5)),
    [5] = field("world_island_3", point(-10, 0)),
    [6] = field("world_island_4", point(-10, 0)),
    [7] = field("world_island_5", point(-10, 0)),
    [8] = hall("tian_ji_fang.png"),
    [9] = hall("ju_yi_tang.png"),
    [10] = { pic = "mi_shi.png" },
    [11] = hall("yan_wu_chang.png", { lvOffset = point(120, 50) }),
    [12] = hall("li_shi_fang.png"),
    [13] = hall("jin_xiu_fang.png"),
    [14] = hall("cang_ku.png"),
    [15] = hall("yi_guan.png"),
    [16] = hall("ci_ke_fang.png"),
    [17] = hall("jian_ke_fang.png"),
    [18] = hall("du_shi_fang.png"),
    [19] = hall("tian_gong_fang.png"),

    [403] = { pic = "ke_zhan.png", name = "客栈", unlockHomeLevel = 6 },
    [404] = { pic = "huo_chuan.png", name = "货船" },
    [405] = withRing("jiang_hu_zhi.png", "江湖志", { "查看" }, { "btn_building_info" }),
    [408] = { pic = "jue_xue_ge.png", name = "绝学阁", unlockChapter = 3 },
    [412] = { pic = "zheng_shou.png", name = "征收处" },
    [413] = { pic = "huang_bang.png", name = "签到" },
    [414] = withRing("cheng_men.png", "城门", { "城防" }, { "btn_building_tower" }),
    [415] = withRing("ji_tan.png", "祭坛", { "诅咒" }, { "btn_building_buff" }),
    [416] = { pic = "shi_wei_ying.png", name = "侍卫营" },
    [417] = withRing("ling_shou_tang.png", "灵兽堂", { "灵兽", "布阵" }, { "btn_building_info", "btn_building_buff" }),
}

local home = {
    [102] = point(250, 820),
    [103] = point(760, 1130),
    [105] = point(480, 400),
    [106] = point(560, 860),
    [107] = point(880, 330),
    [108] = point(1120, 700),
    [114] = point(1250, 420),
    [115] = point(1500, 330),
    [116] = point(1380, 760),
    [117] = point(1830, 520),
    [118] = point(260, 1090),
    [200] = point(1780, 760),
}

-- Plots lie in groups of five around these points: two groups from the start, then the five areas.
local PLOT_GROUPS = {
    point(1680, 1480), point(2080, 1200), point(1407, 1790), point(2173, 1730),
    point(2675, 1520), point(2385, 990), point(2790, 1130),
}
local PLOTS_IN_GROUP = { point(0, 0), point(-125, -65), point(125, -65), point(-125, 65), point(125, 65) }

local resource = {}
local position = 200
for _, centre in ipairs(PLOT_GROUPS) do
    for _, offset in ipairs(PLOTS_IN_GROUP) do
        position = position + 1
        resource[position] = point(centre.x + offset.x, centre.y + offset.y)
    end
end

local specialBuilding = {
    [403] = point(1625, 935),
    [404] = point(2070, 820),
    [405] = point(197, 419),
    [408] = point(1599, 588),
    [412] = point(1980, 1033),
    [413] = point(1700, 1200),
    [414] = point(1353, 977),
    [415] = point(330, 1500),
    [416] = point(1040, 1010),
    [417] = point(615, 590),
}

return {
    buildingType = buildingType,
    buildingPosition = { home = home, resource = resource, specialResource = {}, specialBuilding = specialBuilding },
}
