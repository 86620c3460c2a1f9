#include "game/shop/screens/buyGoldDialog.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/account/model/sdkConfClass.h"
#include "game/common/dialogParts.h"
#include "game/shop/model/rechargeMod.h"
#include "game/shop/screens/priceButton.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/tabSet.h"

namespace buyGoldDialog {
namespace {

using runtime::data::Role;

constexpr Size cardPitch{302, 304};
constexpr double listTop = 142;

/// Offers beyond the pictures show the richest.
ImageRef offerPicture(std::size_t position) {
    const ImageRef own{"other", 2, fmt::format("recharge_{}", position)};
    return imageMod::exists(own) ? own : ImageRef{"other", 2, "recharge_6"};
}

class GoldTab : public tabPanel::TabContent {
public:
    void build() {
        scrollView = myWidget::customScrollView({.parent = this,
                                                 .left = 0,
                                                 .top = listTop,
                                                 .height = 3 * cardPitch.height,
                                                 .horizontalScrollDisabled = true});
        const auto& offers = sdkConfClass::getRechargeList();
        const uiMod::Grid grid{{HALF_W - cardPitch.width / 2, cardPitch.height / 2}, cardPitch, 2};
        for (std::size_t i = 0; i < offers.size(); ++i) {
            addCard(scrollView->newRow(grid.at(static_cast<int>(i))), offers[i], i + 1);
        }
        uiMod::plainText({.parent = this,
                          .x = HALF_W,
                          .y = 1084,
                          .str = "温馨提示：首充翻倍仅享有1次，请慎重选择。",
                          .size = 22,
                          .color = 1});
        rechargeMod::checkUnverifiedOrder();
    }

private:
    void addCard(const Group& card, const RechargeOffer& offer, std::size_t position) {
        imageMod::create(card, "box", 3, "box_recharge");
        imageMod::create(card, offerPicture(position), {0, -56});
        const auto gold = uiMod::numberUsingImage({.parent = card, .value = offer.gold, .set = "num_vip", .step = 16});
        const auto bonus =
            uiMod::numberUsingImage({.parent = card, .value = offer.bonus, .set = "gift_bag", .step = 19});
        const auto bonusMark = imageMod::create(card, "other", 2, "recharge_bonus");
        dialogParts::lineUp({dialogParts::addIngot(card), gold, bonusMark, bonus}, {0, 45}, 0.5);
        priceButton::create(card, {0, 104}, offer.rmb, [this, offer] { buy(offer); });
        if (Role.HasFirstRecharge == 0) {
            firstRechargeFlags_.push_back(imageMod::create(card, "other", 2, "recharge_first", {-100, -94}));
        }
    }

    void buy(const RechargeOffer& offer) {
        const RechargeInfo purchase{.rmb = offer.rmb, .productName = fmt::format("{}元宝", offer.gold + offer.bonus)};
        rechargeMod::pay(purchase, [flags = firstRechargeFlags_](const VerifiedOrder& order) {
            Role.HasFirstRecharge = 1;
            for (const auto& flag : flags) flag->isVisible = false;
            rechargeMod::credit(order, "充值成功");
        });
    }

    std::vector<Image> firstRechargeFlags_;
};

}  // namespace

Group create(const Group& parent) {
    return display::make<GoldTab>(parent);
}

}  // namespace buyGoldDialog
