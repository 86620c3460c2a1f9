#pragma once

namespace enums {

/// Kinds of battle and of formation saves. The values are the server's codes.
enum class battleType {
    WM_BASE_BATTLE = 1,
    WM_RESOURCE_BATTLE = 2,
    WM_MONSTER_BATTLE = 3,
    SELF_DEFEND_FRIEND = 4,
    WORLD_TOWER_ATK = 5,
    MISSION_BATTLE = 6,
    PLAYER_COMPETE = 7,
    EQUIP_RESEARCH = 8,
    DUNGEON_BATTLE = 9,
    TRIALS_ATK = 10,
    ALLN_MYSTERY_ATK = 11,
    EXPRESS_ATK = 12,
    SAVE_EXPRESS_FORMATION = 13,
    HEGEMONY_BATTLE = 14,
    HEGEMONY_BATTLE_EMBATTLE = 15,
    HEGEMONY_BATTLE_MANOR = 16,
    HEGEMONY_BATTLE_MONSTER = 17,
    SAVE_HEGEMONY_BATTLE = 18,
    WORLD_BOSS_BATTLE = 19,
    WORLD_BOSS_CHALLENGE_PLAYER = 20,
    WORLD_BOSS_CHALLENGE_REPORT = 21,
};

}  // namespace enums
