#pragma once

#include <optional>

#include "core/net/netProtocol.h"
#include "game/account/model/payment.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/tableTypes.h"

/// A gift pack: a row of the list, and the whole reply of 90201.
struct GiftOffer : Reply {
    std::optional<int> Id;  ///< Absent from the reply when no pack is on offer.
    int SellId = 0;
    std::string Name;
    std::string Desc;
    int NameImgId = 1;
    int BgImgId = 0;
    int BtnImgId = 0;
    int StarLv = 0;
    int Limit = 0;
    int BuyNum = 0;
    int Price = 0;  ///< In yuan.
    std::string EndTime;
    std::vector<AwardTriple> AwardList;
};
RECORD(GiftOffer, Id, SellId, Name, Desc, NameImgId, BgImgId, BtnImgId, StarLv, Limit, BuyNum, Price, EndTime,
       AwardList)

struct Order {
    std::string OrderId;
    std::string Name;
    double Amount = 0;  ///< In yuan.
    std::string Time;
    int HasVerify = 0;  ///< 1 once it is verified and credited.
};
RECORD(Order, OrderId, Name, Amount, Time, HasVerify)

struct VerifiedOrder : Reply {
    double Amount = 0;  ///< In yuan.
    Awards AwardList;
    std::optional<std::int64_t> GameGold;
};
RECORD(VerifiedOrder, Amount, AwardList, GameGold)

/// Carries a purchase to the payment channel, and its order from there to the game server.
namespace rechargeMod {

using OnVerified = netProtocol::Callback<VerifiedOrder>;

/// Asks for the pack that the HUD advertises. It fails in silence.
void getGift(netProtocol::Callback<GiftOffer> callback);
void getGiftList(netProtocol::Callback<std::vector<GiftOffer>> callback);
void getOrders(netProtocol::Callback<Rows<Order>> callback);

/// `onVerified` runs only for this very purchase, once it is paid and verified.
void pay(const RechargeInfo& purchase, OnVerified onVerified);

/// Asks the game server up to four times, 3 s apart, while the loading view blocks the screen.
void orderCheck(const std::string& orderId, OnVerified successListener = {});
/// Verifies a store purchase that the channel has kept, if there is one.
void checkUnverifiedOrder();

/// Says `message`, and applies and shows what the order brought.
void credit(const VerifiedOrder& order, const std::string& message);

/// The first run of ASCII letters and digits in a pack's description.
std::string rebateFigure(std::string_view description);

}  // namespace rechargeMod
