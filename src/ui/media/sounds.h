/*
 * Gives compile-time names to entries of the sound catalogue, so that callers need not spell out a
 * group and a number. A constant holds only that pair; the file, kind and channel of the sound
 * belong to the catalogue entry it points at. The two must therefore change together: moving an
 * entry within its catalogue list silently makes the constant stand for another sound.
 */
#pragma once

#include <string_view>

/// An entry of the sound catalogue. The groups are "scene", "fight", "buildings", "other", "button", and for the four
/// troop classes "battle_ls", "battle_ck", "battle_jk" and "battle_ds"; indexes count from 1.
struct SoundId {
    // Not owned: the text must outlive the id. The constants below use string literals, which last
    // for the whole run.
    std::string_view group;
    int index = 1;
};

namespace sounds {

inline constexpr SoundId cityMusic{"scene", 1};
inline constexpr SoundId loginMusic{"scene", 2};
inline constexpr SoundId worldMusic{"scene", 3};
inline constexpr SoundId contestMusic{"scene", 4};
inline constexpr SoundId innMusic{"scene", 5};
inline constexpr SoundId worldBossMusic{"scene", 6};

inline constexpr SoundId fightMusic{"fight", 1};
inline constexpr SoundId victory{"fight", 2};
inline constexpr SoundId defeat{"fight", 3};

inline constexpr SoundId eagle{"other", 1};
inline constexpr SoundId harvestIron{"other", 2};
inline constexpr SoundId harvestWood{"other", 3};
inline constexpr SoundId harvestFood{"other", 4};
inline constexpr SoundId harvestCrystal{"other", 5};
inline constexpr SoundId armySetsOff{"other", 6};
inline constexpr SoundId fightStarts{"other", 7};
inline constexpr SoundId harvestMithril{"other", 8};
inline constexpr SoundId emptyGround{"other", 9};
inline constexpr SoundId celebration{"other", 10};
inline constexpr SoundId gatherersSetOff{"other", 11};
inline constexpr SoundId curse{"other", 12};
inline constexpr SoundId beCursed{"other", 13};
inline constexpr SoundId foodAward{"other", 14};
inline constexpr SoundId cartSetsOff{"other", 15};
inline constexpr SoundId cartRunning{"other", 16};
inline constexpr SoundId cupClink{"other", 17};

inline constexpr SoundId click{"button", 1};
inline constexpr SoundId buildingClick{"button", 2};
inline constexpr SoundId closeClick{"button", 3};
inline constexpr SoundId backClick{"button", 4};
inline constexpr SoundId mapPointClick{"button", 5};
inline constexpr SoundId cure{"button", 6};
inline constexpr SoundId commonClick{"button", 7};
inline constexpr SoundId demolish{"button", 8};
// The numbers are positions in the catalogue's list, not a running count of these constants, so 9
// is passed over here and closing the gap would shift the sounds.
inline constexpr SoundId buy{"button", 10};
inline constexpr SoundId build{"button", 11};
inline constexpr SoundId levelUp{"button", 12};
inline constexpr SoundId tabClick{"button", 13};
inline constexpr SoundId reward{"button", 14};
// Likewise, 15 to 17 have no name here.
inline constexpr SoundId locked{"button", 18};
inline constexpr SoundId drawer{"button", 19};
inline constexpr SoundId sceneSwitch{"button", 20};
inline constexpr SoundId recruit{"button", 21};
inline constexpr SoundId harvestAll{"button", 22};
inline constexpr SoundId recruitsReady{"button", 23};

}  // namespace sounds
