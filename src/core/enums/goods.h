#pragma once

namespace enums {

/// Kinds of goods in awards, costs, the bag and the shop. The values are the server's codes.
enum class goodsType {
    // Items that lie in the bag.
    RES_BUFF_ITEM = 1,
    BOX_ITEM = 2,
    SPECIAL_ITEM = 3,
    PIECES = 4,
    CHARGE_FLAG = 5,
    BOOZE_ITEM = 6,
    VALUE_ITEM = 7,
    FIGHT_BUFF_ITEM = 8,
    SPEED_ITEM = 9,
    VIP_ITEM = 10,
    TASK_ITEM = 11,
    BUSINESS_ITEM = 12,
    DISCIPLE = 13,
    SKILL_PIECES = 14,
    SKILL_BOOK = 15,

    // Figures of the role.
    EXP = 101,
    VIP_EXP = 102,
    GAME_GOLD = 103,
    ROLE_POWER = 104,
    ROLE_BILL = 105,
    DONATE = 106,
    ROLE_TRIALS_ATK_NUM = 107,
    ESSENCE = 108,
    TIANDAO_EXP = 109,

    // Resources: 200 plus the resource type.
    CRYSTAL = 201,
    IRON = 202,
    WOOD = 203,
    FOOD = 204,
    MITHRIL = 205,
    REAL_RES = 206,

    ALLIANCE_EXP = 301,
    ALLIANCE_BILL = 302,

    PERSONALSKILL = 401,

    PET_PIECES = 501,
    PET_PELLET = 502,
    PET = 503,
    PET_EXP_ITEM = 504,
};

}  // namespace enums
