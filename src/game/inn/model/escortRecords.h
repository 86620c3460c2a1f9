#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rules/formation.h"
#include "game/shop/model/goodsRecords.h"

/// 1 to 5. The level names picture files, so any other reads as 1.
struct CartLevel {
    int value = 1;

    CartLevel(int level = 1) : value(level >= 1 && level <= 5 ? level : 1) {}
    operator int() const { return value; }
};
void fromValue(const Value& value, CartLevel& level);
Value toValue(const CartLevel& level);

/// Set by anything but false, so also by 0.
struct PresenceFlag {
    bool isSet = false;
};
void fromValue(const Value& value, PresenceFlag& flag);

enum class EscortStatus { noCart = 0, onTheRoad = 1, arrived = 2 };

/// Another player's cart on the road.
struct OtherCart {
    int Id = 0;
    CartLevel CarType;
    std::string NickName;
    std::string AllanceName;
    std::string EndTime;
    int LootNum = 0;  ///< How often it has been robbed.
    Awards AwardList;
};
RECORD(OtherCart, Id, CarType, NickName, AllanceName, EndTime, LootNum, AwardList)

/// The player's escort game. An unset id or time is empty.
struct ExpressData {
    EscortStatus ChargeStatus{};
    std::optional<int> ChargeTimes;  ///< Sends used today.
    CartLevel CurrentCarType;
    Formation DiscipleList;
    std::string RecordId;
    std::string ChargeEndTime;
    int KillBanditNum = 0;
    std::string BanditAppearTime;
    JsonText<std::vector<int>> BanditList;
    std::string LootEndTime;  ///< From then on a spy report waits.
    int FreeReFreshNum = 0;
    int GoldReFreshNum = 0;
    std::optional<int> RemaindNum;  ///< 1 while a notice about the own cart is unread.
    PresenceFlag TaskFlag;          ///< A cart may be taken.
    std::vector<OtherCart> ChargerList;
};
RECORD(ExpressData, ChargeStatus, ChargeTimes, CurrentCarType, DiscipleList, RecordId, ChargeEndTime, KillBanditNum,
       BanditAppearTime, BanditList, LootEndTime, FreeReFreshNum, GoldReFreshNum, TaskFlag, ChargerList)

/// Push 11001, and an entry of the notice list.
struct EscortNotice {
    std::string Id;
    int NoticeType = 0;  ///< 0 a chance robbery, 1 an aimed one, 2 a cart has set out.
    std::string Cid;     ///< The run that it is about.
    std::string NickName;
    std::string AllanceName;
    CartLevel CarType;
};
RECORD(EscortNotice, Id, NoticeType, Cid, NickName, AllanceName, CarType)
