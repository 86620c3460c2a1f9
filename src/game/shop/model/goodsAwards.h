#pragma once

#include "core/hooks.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/tableTypes.h"

/// Mirrors the goods that the server has granted. The gain itself is not shown: callers queue that effect.
namespace goodsMod {

/// Credits the award where its type belongs: the bag, the role, the alliance, the guards, the trials or the pets.
/// With `toBag` it goes to the bag whatever its type, as purchases do.
void newAwardGoods(const Award& award, bool toBag = false);
void awardGoods(const AwardTriple& award, bool toBag = false);
void awardAllGoods(const Awards& awards);

/// What an award credits to a feature that stands above the goods, answered by that feature's model: a number of
/// trials' challenges, and the pets that the award lists.
inline Hook<void(int number)> creditTrialsAttacks;
inline Hook<void(const Award& award)> creditPets;
/// Guards were credited: the role's model counts the fight power again, with nothing held back.
inline Hook<void()> recountFightPower;

}  // namespace goodsMod
