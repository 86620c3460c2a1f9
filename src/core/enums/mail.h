/*
 * Numeric codes for kinds of mail, kinds of report and the reasons for which a march came back;
 * constants without logic.
 */
#pragma once

namespace enums {

enum class mailType { SYSTEM = 1, PLAYER = 2, ALLIANCE = 3 };

enum class reportType {
    BATTLE_REPORT = 1,
    SPY_REPORT = 2,
    BE_SPY_REPORT = 3,
    RETURN_REPORT = 4,
    COLLECT_REPORT = 5,
    MONSTER_REPORT = 6,
    CURSE_REPORT = 7,
    SPY_DYN_MONSTER_REPORT = 8,
    TOWER_FIGHT_REPORT = 9,
    // 10 here, but 21 for the member of the same name in battleType, so a value of one enum must
    // not be cast to the other.
    WORLD_BOSS_CHALLENGE_REPORT = 10,
};

/// Why a march came back, as its report tells it.
enum class reportReturnType {
    STAY = 1,
    TARGET_LEAVE = 2,
    DEFEND_RETURN = 3,
    FRIEND_PLAYER = 4,
    WAR_PROTECT = 5,
    TARGET_NO_EXIST = 6,
    NONE_COLLECT = 7,
    WRONG_GARRISON_STATUS = 8,
    SEND_BACK = 9,
    HAS_DEFEND_GARRISON = 10,
    INTERCEPT_NOT_FIND = 11,
    FRIEND_SAFE = 12,
    INTERCEPT_FAILED = 13,
    INRUINS = 14,
    TARGETINRUINS = 15,
    CANNOTCOLLECT = 16,
    TOWER_NO_EXIST = 17,
    CAN_NOT_DEFEND_ENEMY = 18,
    REACH_MAX_DEFEND_NUM = 19,
    CAN_NOT_DEFEND_RUINS = 20,
};

}  // namespace enums
