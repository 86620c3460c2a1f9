#pragma once

#include "game/rules/goodsRecords.h"
#include "platform/display.h"

/// The first tab of the pet hall: summons with tokens or ingots, and their result.
namespace petSummonDialog {

Group create(const Group& parent);

enum class Kind { tokens = 1, ingots = 2 };

/// The result screen of a summon. `newKinds` are the kinds that it has brought for the first time.
void createCallAward(Kind kind, const Awards& awards, int times, std::vector<int> newKinds,
                     std::function<void()> onRepeated);

}  // namespace petSummonDialog
