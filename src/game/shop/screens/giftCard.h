#pragma once

#include "game/shop/model/rechargeMod.h"
#include "ui/widgets/labels.h"

namespace buyGiftDialog {

/// A pack's picture with its name, rebate, limit, countdown and buy button. The origin is the picture's centre.
class GiftCard : public display::GroupObject {
public:
    enum class Form { small, large };

    static constexpr Size pictureSize{590, 260};
    /// The large form's button lies this far below, to leave room for the pack's contents.
    static constexpr double largeButtonY = 650;

    /// Runs after a verified purchase.
    display::Callback<void()> onBought{this};
    Image picture;

    void build(const GiftOffer& gift, Form form);

private:
    void addName();
    void addRebate();
    void addLimit();
    void addCountdown(Millis interval);
    void addLargeButton();
    void buy();

    GiftOffer gift_;
    Group effects_;
};

}  // namespace buyGiftDialog
