-- Why a march came back, in the order of the server's return reasons.
return {
    "已有己方部队驻守,新派遣的部队开始返回。", -- STAY
    "已经搬离目标地点", -- TARGET_LEAVE
    "驻守部队返回", -- DEFEND_RETURN
    "对方为友军，不可攻打，部队返回", -- FRIEND_PLAYER
    "高挂免战牌，进攻部队返回", -- WAR_PROTECT
    "目标不存在，部队返回", -- TARGET_NO_EXIST
    "当前资源矿无人采集资源，部队返回", -- NONE_COLLECT
    "当前卫城已被拆除或摧毁", -- WRONG_GARRISON_STATUS
    "部队被遣返", -- SEND_BACK
    "已在该卫城驻扎部队", -- HAS_DEFEND_GARRISON
    "拦截目标已离开", -- INTERCEPT_NOT_FIND
    "主城处于安全状态,无需拦截", -- FRIEND_SAFE
    "拦截失败", -- INTERCEPT_FAILED
    "处于废墟状态，无法进攻", -- INRUINS
    "对方已为废墟状态", -- TARGETINRUINS
    "当前状态无法进行采集", -- CANNOTCOLLECT
    "不存在", -- TOWER_NO_EXIST
    "目标不是盟友，无法驻防", -- CAN_NOT_DEFEND_ENEMY
    "目标驻守部队已满", -- REACH_MAX_DEFEND_NUM
    "目标为破城或废墟,无法驻防", -- CAN_NOT_DEFEND_RUINS
}
