#pragma once

#include <functional>

#include "game/shop/model/rechargeMod.h"

namespace buyGiftDialog {

/// Shows the pack above everything. `onBought` runs after a verified purchase.
void createGiftDetailGroup(const GiftOffer& gift, std::function<void()> onBought);

}  // namespace buyGiftDialog
