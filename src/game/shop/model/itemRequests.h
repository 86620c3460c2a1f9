#pragma once

#include <functional>

#include "game/shop/model/itemUse.h"

/// Using and buying items. Each applies its reply to the bag and the role before it calls back; a refusal only shows
/// its reason.
namespace itemRequests {

using OnUsed = std::function<void(const ItemUseReply&)>;

/// Without a number none is sent, and the server uses one. With `noEffect` a value item's gain is added without its
/// popup, for a caller that goes on at once with what the item gave.
void use(enums::goodsType type, int itemId, std::optional<std::int64_t> number, OnUsed onUsed, bool noEffect = false);
void buyAndUse(enums::goodsType type, int itemId, OnUsed onUsed);
void buy(enums::goodsType type, int itemId, std::int64_t number, std::function<void()> onBought);

}  // namespace itemRequests
