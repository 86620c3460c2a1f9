#pragma once

#include <string>

#include "standin/game.h"

namespace standin {

struct PaidOrder {
    double yuan = 0;
    /// "0" for ingots; for a gift pack its `SellId`, "-" and its `Id`.
    std::string productId;
};

/// What the order was for. Refuses the request for an order that was never paid, or has been taken before.
PaidOrder takePaidOrder(Game& game, const std::string& orderId);

}  // namespace standin
