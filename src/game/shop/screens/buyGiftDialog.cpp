#include "game/shop/screens/buyGiftDialog.h"

#include "base/fault.h"

void buyGiftDialog::createGiftDetailGroup(const GiftOffer&, std::function<void()>) {
    notBuilt("buyGiftDialog.createGiftDetailGroup");
}
