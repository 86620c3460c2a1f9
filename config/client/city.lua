-- The home map (3072 x 2048): how each building is drawn, and where each plot lies. The map's terraces and clearings
-- (tools/art/painters/city/plan.h) lie under these points.
local point = require("config.design.point")
local rows = require("config.design.rows")

-- The middle of a building's ground lies this share of its picture's height below the picture's centre.
local GROUND = 0.2
-- Plots and special buildings are drawn this far above their points.
local LIFT = 20

-- A six-sided outline from the front corner of the ground, whose half-width is `half`, up to `top` above its middle.
local function tapArea(height, half, top)
    local front = half * 0.58
    local middle = (front - top) / 2
    local outline = { 0, front, -half, 0, -half * 0.8, half * 0.4 - top, 0, -top, half * 0.8, half * 0.4 - top, half, 0 }
    return { x = 0, y = height * GROUND + middle, vertices = outline, alpha = 0.01 }
end

-- The look of a building whose picture is `height` high; `differences` replaces single fields.
local function hall(pic, height, half, top, differences)
    local ground = height * GROUND
    return rows.extend({
        pic = pic,
        ground = ground,
        lvOffset = point(half * 0.62, ground + half * 0.26),
        barOffset = point(-10, ground - 14),
        unbuiltOffset = point(0, ground),
        newNameOffset = point(10, top - height * (0.5 + GROUND) - 20),
        nameOffset = point(-20, ground - top + 20),
        buttonOffset = point(0, half * 0.45 + 10 - ground),
        clickScaleOffset = point(0, ground - top * 0.35),
        clickRectRange = tapArea(height, half, top),
        lvUpEffectOffset = { x = 0, y = ground - 70, scale = half / 55 },
    }, differences or {})
end

-- A special building's ring, which the client draws 30 to the right of where it is told to.
local function ring(name, labels, images, shift)
    return { name = name, createBtnFunc = true, tButtonTxt = labels, tButtonImg = images,
        buttonOffset = point(-30 + (shift or 0), -30) }
end

-- The first five types are drawn at the measures of their pictures in art/city.art.
local function shape(x, y, vertices)
    return { x = x, y = y, vertices = vertices, alpha = 0.01 }
end

local function plot(frame, clickScaleOffset)
    return {
        pic = frame,
        clickPic = frame,
        lvOffset = point(50, 10),
        nameOffset = point(60, 0),
        barOffset = point(0, 50),
        buttonOffset = point(0, -50),
        clickScaleOffset = clickScaleOffset,
        clickRectRange = shape(-5, 10, { 0, -60, 110, 0, 0, 60, -110, 0 }),
        lvUpEffectOffset = { x = -5, y = -70, scale = 1.96 },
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
        clickRectRange = shape(0, 0, { -350, 10, 20, -200, 180, 0, -140, 170 }),
        lvUpEffectOffset = { x = 50, y = -20, scale = 2.8 },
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
        clickRectRange = shape(100, 0, { -85, -145, 65, -145, 85, 130, -105, 130 }),
        lvUpEffectOffset = { x = 92, y = 0, scale = 2.24 },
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
        lvUpEffectOffset = { x = 0, y = 0, scale = 2.8 },
    },
    [4] = plot("world_island_2", point(-10, 5)),
    [5] = plot("world_island_3", point(-10, 0)),
    [6] = plot("world_island_4", point(-10, 5)),
    [7] = plot("world_island_5", point(-10, 5)),
    [9] = hall("ju_yi_tang.png", 280, 120, 175),
    [11] = hall("yan_wu_chang.png", 260, 145, 130),
    [12] = hall("li_shi_fang.png", 240, 112, 135),
    [14] = hall("cang_ku.png", 240, 120, 135),
    [15] = hall("yi_guan.png", 240, 112, 135),
    [16] = hall("ci_ke_fang.png", 280, 112, 165),
    [17] = hall("jian_ke_fang.png", 260, 112, 155),
    [18] = hall("du_shi_fang.png", 280, 112, 165),
    [19] = hall("tian_gong_fang.png", 300, 145, 180),
    [403] = hall("ke_zhan.png", 260, 112, 160, { name = "客栈", unlockHomeLevel = 6 }),
    [404] = { pic = "huo_chuan.png", name = "货船", ground = 66 },
    [405] = hall("jiang_hu_zhi.png", 180, 85, 115, ring("江湖志", { "查看" }, { "btn_building_info" })),
    [408] = hall("jue_xue_ge.png", 240, 80, 155, { name = "绝学阁", unlockChapter = 3 }),
    [412] = hall("zheng_shou.png", 160, 80, 95, { name = "征收处" }),
    [413] = hall("huang_bang.png", 140, 55, 90, { name = "签到" }),
    [414] = hall("cheng_men.png", 320, 100, 200, ring("城门", { "城防" }, { "btn_building_tower" })),
    [415] = hall("ji_tan.png", 220, 105, 95, ring("祭坛", { "诅咒" }, { "btn_building_buff" })),
    [416] = hall("shi_wei_ying.png", 220, 110, 110, { name = "侍卫营" }),
    [417] = hall("ling_shou_tang.png", 220, 105, 120,
        -- The pet hall stands at the left edge of the first view: its two buttons hang under its right half, so they
        -- open on the screen.
        ring("灵兽堂", { "灵兽", "布阵" }, { "btn_building_info", "btn_building_buff" }, 70)),
}

-- The map does not show the workshop, the secret room and the training room, so they borrow a look.
for _, type in ipairs({ 8, 13 }) do
    buildingType[type] = buildingType[19]
end
buildingType[10] = { pic = buildingType[14].pic }

-- Where the middle of the ground lies in the pictures of the first three types.
local FEET = { [1] = point(-85, 50), [2] = point(125, 110), [3] = point(55, 56) }

-- The point of a home building whose ground has its middle at x, y.
local function site(type, x, y)
    local foot = FEET[type] or point(0, buildingType[type].ground)
    return point(x - foot.x, y - foot.y)
end

local home = {
    [102] = site(14, 560, 965),
    [103] = site(15, 1015, 1058),
    [105] = site(1, 465, 470),
    [106] = site(9, 800, 850),
    [107] = site(2, 870, 420),
    [108] = site(11, 1215, 812),
    [114] = site(12, 1025, 570),
    [115] = site(16, 1190, 440),
    [116] = site(17, 1345, 605),
    [117] = site(18, 1530, 480),
    [118] = site(19, 1850, 575),
    [200] = site(3, 1850, 760),
}

local specialBuilding = {}
for position, ground in pairs({
    [403] = point(1680, 890),
    [404] = point(2125, 905),
    [405] = point(130, 600),
    [408] = point(1610, 720),
    [412] = point(2000, 1120),
    [413] = point(1690, 1290),
    [414] = point(1400, 969),
    [415] = point(290, 790),
    [416] = point(770, 1195),
    [417] = point(585, 712),
}) do
    specialBuilding[position] = site(position, ground.x, ground.y + LIFT)
end

-- Plots lie in groups of five around these points: two groups from the start, then the five areas.
local PLOT_GROUPS = {
    point(1850, 1475), point(2300, 1265), point(1420, 1716), point(2190, 1735),
    point(2690, 1530), point(2395, 990), point(2775, 1075),
}
local PLOTS_IN_GROUP = { point(-59, -34), point(-178, 34), point(59, -102), point(0, 68), point(119, 0) }

local resource = {}
local position = 200
for _, centre in ipairs(PLOT_GROUPS) do
    for _, offset in ipairs(PLOTS_IN_GROUP) do
        position = position + 1
        resource[position] = point(centre.x + offset.x, centre.y + offset.y)
    end
end

-- The ground placed the plots; the home map reads no more of it.
for _, look in pairs(buildingType) do
    look.ground = nil
end

return {
    buildingType = buildingType,
    buildingPosition = { home = home, resource = resource, specialResource = {}, specialBuilding = specialBuilding },
}
