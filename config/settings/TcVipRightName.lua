-- `RightDesc` is a caption and, after ";", the highlighted value.
local rows = require("config.design.rows")

return rows.of({ "RightKey", "RightName", "RightDesc" }, {
    { "FreeSpeedBuildTime", "免费加速", "建筑免费加速;{num}分钟" },
    { "OutArmyNum", "出战队列", "出战队列;+{num}" },
    { "CanBuyPowerNum", "购买体力", "每日购买体力;{num}次" },
    { "BuyTrainTaskNum", "购买试炼", "每日购买试炼;{num}次" },
    { "AllResOutput", "资源产量", "所有资源产量;+{num}%" },
    { "ResBuildingCapacity", "资源库存", "所有资源库存;+{num}%" },
    { "AttackMonsterSpeed", "除魔行军", "除魔行军速度;+{num}%" },
    { "PowerAddSpeed", "体力恢复", "体力恢复速度;+{num}%" },
    { "CollectMarchSpeed", "采集行军", "采集行军速度;+{num}%" },
    { "AttackMonsterExp", "除魔经验", "打魔教徒经验;+{num}%" },
    { "StoreProtect", "仓库保护", "仓库保护量;+{num}%" },
    { "CollectSpeed", "采集速度", "资源采集速度;+{num}%" },
    { "ProduceArmy", "招募速度", "侍卫招募速度;+{num}%" },
    { "HurtArmyNum", "医馆容量", "医馆容量;+{num}" },
    { "CureArmyTime", "治疗速度", "侍卫治疗速度;+{num}%" },
    { "TechUpSpeed", "研究速度", "秘籍研究速度;+{num}%" },
    { "WudaoExp", "武道经验", "武道经验;+{num}%" },
    { "AttackSpeed", "行军速度", "行军速度;+{num}%" },
    { "BadaoExp", "霸道经验", "霸道经验;+{num}%" },
    { "ArmyHealth", "侍卫血量", "所有侍卫血量;+{num}%" },
    { "ArmyAttack", "侍卫攻击", "所有侍卫攻击;+{num}%" },
})
