/*
 * Ties each of the shop's action numbers to the type of its request and of its reply, so that a
 * caller can't pair a number with the wrong record. The `RECORD` lines name the fields of each
 * struct for conversion, so a field added to a struct belongs in its line too.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/goods.h"
#include "core/net/action.h"
#include "game/shop/model/rechargeMod.h"

/// The shop's actions on the game server: items, orders and gifts.
namespace shopActions {

struct ItemUseRequest {
    enums::goodsType ItemType{};
    int ItemId = 0;
    // Optional, so a request without a number stays distinct from one that asks for 0.
    std::optional<std::int64_t> ItemNum;
};
RECORD(ItemUseRequest, ItemType, ItemId, ItemNum)

struct ItemPurchaseRequest {
    enums::goodsType ItemType{};
    int ItemId = 0;
    std::int64_t BuyNum = 0;
};
RECORD(ItemPurchaseRequest, ItemType, ItemId, BuyNum)

struct OrdersRequest {
    std::string Uid;
};
RECORD(OrdersRequest, Uid)

struct VerifyRequest {
    std::string Uid;
    std::string OrderId;
    std::string DeviceId;
};
RECORD(VerifyRequest, Uid, OrderId, DeviceId)

struct PurchaseReply : Reply {
    // Empty when the reply names no gold, which differs from a balance of 0.
    std::optional<std::int64_t> GameGold;
};
RECORD(PurchaseReply, GameGold)

struct GiftListReply : Reply {
    std::vector<GiftOffer> GiftList;
};
RECORD(GiftListReply, GiftList)

struct OrdersReply : Reply {
    Rows<Order> OrderList;
};
RECORD(OrdersReply, OrderList)

/// The reply's `Count` is the number left only where it is present.
inline constexpr net::Action<ItemUseRequest, net::RawReply> useItem{10407};
inline constexpr net::Action<ItemPurchaseRequest, PurchaseReply> buyItem{10408};
// Takes the same request as `useItem`, though it also buys.
inline constexpr net::Action<ItemUseRequest, net::RawReply> buyAndUseItem{10409};
inline constexpr net::Action<OrdersRequest, OrdersReply> orders{90101};
inline constexpr net::Action<VerifyRequest, VerifiedOrder> verifyOrder{90102};
// Asks with no loading display and stays silent when the connection is lost, unlike `gifts`, which
// keeps the default options.
inline constexpr net::Action<net::NoParams, GiftOffer> gift{90201,
                                                            {.loading = net::Loading::none, .silentWhenLost = true}};
inline constexpr net::Action<net::NoParams, GiftListReply> gifts{90202};

}  // namespace shopActions
