#pragma once

#include <functional>

#include "game/shop/model/rechargeMod.h"
#include "platform/display.h"
#include "platform/scene.h"

namespace buyGiftDialog {

/// The tab of the packs on offer.
Group create(const Group& parent);

/// Shows the pack above everything. `onBought` runs after a verified purchase, and the view then closes.
Group createGiftDetailGroup(const GiftOffer& gift, std::function<void()> onBought);

}  // namespace buyGiftDialog

/// The shop's overlays, which many features lead to.
namespace shopScenes {

struct BagShopParams {
    /// 1 the bag, 2 the shop.
    int showTabId = 1;
    int showSmallTab = 1;
};
RECORD(BagShopParams, showTabId, showSmallTab)

struct RechargeParams {
    /// 1 ingots.
    int showTabId = 1;
    bool isDialog = false;
};
RECORD(RechargeParams, showTabId, isDialog)

inline constexpr scenes::Door<BagShopParams> bagShop{"scene.bagShop.bagShopScene"};
inline constexpr scenes::Door<RechargeParams> recharge{"scene.recharge.rechargeScene"};
inline constexpr scenes::Door<> vip{"scene.mainUi.vip.vipScene"};

}  // namespace shopScenes

namespace rechargeDialog {

struct Options {
    Group parent;
    int showTabId = 1;
    /// Closing slides the panel down and removes it, instead of hiding the overlay.
    bool isDialog = false;
};

/// The panel of the ingot offers, gift packs and orders.
Group create(const Options& options);

}  // namespace rechargeDialog
