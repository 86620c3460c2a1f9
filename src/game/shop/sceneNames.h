#pragma once

/// The shop's overlays, which many features lead to.
namespace shopScenes {

inline constexpr auto bagShop = "scene.bagShop.bagShopScene";
inline constexpr auto recharge = "scene.recharge.rechargeScene";
inline constexpr auto vip = "scene.mainUi.vip.vipScene";

}  // namespace shopScenes
