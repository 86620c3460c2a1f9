#pragma once

#include <functional>

#include "game/shop/model/rechargeMod.h"
#include "platform/display.h"

namespace buyGiftDialog {

/// The tab of the packs on offer.
Group create(const Group& parent);

/// Shows the pack above everything. `onBought` runs after a verified purchase, and the view then closes.
Group createGiftDetailGroup(const GiftOffer& gift, std::function<void()> onBought);

}  // namespace buyGiftDialog
