#pragma once

#include <optional>

#include "core/net/netProtocol.h"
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

namespace rechargeMod {

/// Asks for the pack that the HUD advertises. It fails in silence.
void getGift(netProtocol::Callback<GiftOffer> callback);

}  // namespace rechargeMod
