#include "game/shop/model/rechargeMod.h"

namespace rechargeMod {

void getGift(netProtocol::Callback<GiftOffer> callback) {
    netProtocol::request<GiftOffer>(90201, {}, std::move(callback), netProtocol::ignoreRefusal);
}

}  // namespace rechargeMod
