#pragma once

namespace enums {

/// Statuses of a march record. The values are the server's codes.
enum class fightStatus {
    DONE = 0,
    MARCH = 1,
    COLLECT = 2,
    STAND_BY = 3,
    DEFEND = 4,
    RETURN = 5,
    CALL_BACK = 6,
    GO_SPY = 7,
    SPY_RETURN = 8,
    SPY_CALL_BACK = 9,
    GO_DEFEND = 10,
    VISITING = 11,
    ATK_ROLE = 12,
    ATK_ROLE_RETURN = 13,
    DEFEND_FRIEND = 14,
    DOING_DEFEND_FRIEND = 15,
    DEFEND_FRIEND_RETURN = 16,

    DUNGEON_MARCH_NPC = 21,
    DUNGEON_RETURN = 22,
    DUNGEON_RECALL_RETURN = 23,
    DUNGEON_GO_SPY = 24,
    DUNGEON_SPY_RETURN = 25,
    DUNGEON_SPY_RECALL_RETURN = 26,

    // Consecutive: they are tested as a range.
    WORLD_BOSS_MARCH = 31,
    WORLD_BOSS_ATTACKING = 32,
    WORLD_BOSS_RETURN = 33,
    WORLD_BOSS_CALL_BACK = 34,
};

/// What a march heads for (`TargetType`).
enum class atkTargetType {
    ROLE = 0,
    RESOURCE = 1,
    MONSTER = 2,
    DYN_MONSTER = 5,
    GARRISON = 6,
    WATCH_TOWER = 7,
};

}  // namespace enums
