#pragma once

#include <functional>

#include "game/rules/goodsRecords.h"

namespace gameUiMod {

struct AwardGainOptions {
    Awards itemList;
    bool notInBag = false;  ///< No icon flies to the bag.
    std::function<void()> listFinish;
};

/// Queues the banners that show gained goods. It credits nothing.
void showNewGettAwardEffect(const AwardGainOptions& options);

}  // namespace gameUiMod
