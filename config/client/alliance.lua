-- The nine spots of the alliance map (1280 x 1136). `name` is the label and how far it stands left of
-- and above the picture; the labels at the map's left and right edges stand clear of the HUD's side buttons.
local rows = require("config.design.rows")

return {
    allianceBuilding = rows.of({ "pic", "xPos", "yPos", "name", "bubblePos" }, {
        { "alliance_zong_tan.png", 520, 330, { "总坛", 170, 60 } },
        { "alliance_shu_yuan.png", 190, 480, { "书院", -155, -60 }, { 0, -110 } },
        { "alliance_hei_shi.png", 860, 700, { "黑市", 110, 40 } },
        { "alliance_ku_fang.png", 215, 185, { "库房", 110, 40 } },
        { "alliance_mi_jing.png", 830, 235, { "秘境", 110, 30 } },
        { "alliance_gao_shi.png", 520, 620, { "告示", 60, 30 } },
        { "alliance_qing_bao_suo.png", 200, 760, { "情报所", 110, 40 } },
        { "alliance_xiang_fang.png", 690, 510, { "厢房", 100, 0 } },
        { "alliance_shan_men.png", 540, 890, { "前往江湖", 140, 30 } },
    }),
}
