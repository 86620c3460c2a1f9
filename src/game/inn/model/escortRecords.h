#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/jsonText.h"
#include "base/wireId.h"
#include "game/rules/formation.h"
#include "game/rules/goodsRecords.h"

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

/// The ids of the bandits waiting beside the own cart, sent as a list or as its JSON text.
struct BanditIds : std::vector<int> {
    using std::vector<int>::vector;
};
void fromValue(const Value& value, BanditIds& ids);
Value toValue(const BanditIds& ids);

enum class EscortStatus { noCart = 0, onTheRoad = 1, arrived = 2 };

/// Another player's cart on the road. Its `Id` is the place where it stands, 1 to 7.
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

/// The carts beside the own one: a cart at each of the seven places at most, the first that names it.
struct RoadCarts : std::vector<OtherCart> {
    using std::vector<OtherCart>::vector;
    static constexpr int places = 7;
};
void fromValue(const Value& value, RoadCarts& carts);
Value toValue(const RoadCarts& carts);

/// The player's escort game. An unset id or time is empty.
struct ExpressData {
    EscortStatus ChargeStatus{};
    std::optional<int> ChargeTimes;  ///< Sends used today.
    CartLevel CurrentCarType;
    Formation DiscipleList;
    WireId RecordId;
    std::string ChargeEndTime;
    int KillBanditNum = 0;
    std::string BanditAppearTime;
    BanditIds BanditList;
    std::string LootEndTime;  ///< From then on a spy report waits.
    int FreeReFreshNum = 0;
    int GoldReFreshNum = 0;
    std::optional<int> RemaindNum;  ///< 1 while a notice about the own cart is unread.
    PresenceFlag TaskFlag;          ///< A cart may be taken.
    RoadCarts ChargerList;
};
RECORD(ExpressData, ChargeStatus, ChargeTimes, CurrentCarType, DiscipleList, RecordId, ChargeEndTime, KillBanditNum,
       BanditAppearTime, BanditList, LootEndTime, FreeReFreshNum, GoldReFreshNum, TaskFlag, ChargerList)

enum class NoticeKind { chanceRobbery = 0, aimedRobbery = 1, cartSetsOut = 2 };

/// Push 11001, and an entry of the notice list. The actor is the player whom it is about.
struct EscortNotice {
    WireId Id;
    int NoticeType = 0;  ///< A `NoticeKind`, or another number that shows no sentence.
    WireId Cid;          ///< The run that it is about.
    int MasterId = 0;
    std::string NickName;
    std::string AllanceName;
    std::string CreateTime;
    std::string ChargerRid;  ///< The cart's owner.
    std::string ChargeNickName;
    std::string ChargeAllanceName;
    CartLevel CarType;
    int LootNum = 0;
    std::string EndTime;
    Awards AwardList;
};
RECORD(EscortNotice, Id, NoticeType, Cid, MasterId, NickName, AllanceName, CreateTime, ChargerRid, ChargeNickName,
       ChargeAllanceName, CarType, LootNum, EndTime, AwardList)

/// A line of the own escort records: a robbery of the own cart (0, 1) or a completed run (2).
struct EscortEvent {
    int EventType = 0;
    std::string NickName;
    std::string AllanceName;
    Awards AwardList;
    int LootNum = 0;
    int KillBanditNum = 0;
    std::string CreateTime;
};
RECORD(EscortEvent, EventType, NickName, AllanceName, AwardList, LootNum, KillBanditNum, CreateTime)

/// A player who robbed the own cart, open to revenge for a while.
struct EscortEnemy {
    std::string EnemyRid;
    std::string NickName;
    int MasterId = 0;
    int Type = 0;  ///< 0 by chance, otherwise aimed.
    std::string LootTime;
};
RECORD(EscortEnemy, EnemyRid, NickName, MasterId, Type, LootTime)

/// "(alliance)name", or the name alone.
std::string shownName(const std::string& nickName, const std::string& allianceName);
