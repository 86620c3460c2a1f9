/*
 * Describes what the escort game sends to the server and gets back. Each request and reply is a
 * plain struct followed by a `RECORD` line that lists its fields, so a new field has to be added
 * in both places. The constants at the end tie an action number to its request and reply types;
 * `net::NoParams` stands where nothing is sent.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums/goods.h"
#include "core/net/action.h"
#include "game/inn/model/escortRecords.h"
#include "game/rules/battleResult.h"
#include "game/rules/fightSetup.h"

/// The escort agency's actions on the game server.
namespace escortActions {

// Being an `ExpressData` itself, the reply can be assigned straight to the state kept by
// `expressMod`.
struct StateReply : Reply, ExpressData {
    // Spelled unlike `ExpressData::RemaindNum`, which the `RECORD` of `ExpressData` does not list.
    // `initExpresss` therefore copies the value across by hand.
    std::optional<int> RemindNum;
};
RECORD_EXTENDS(StateReply, ExpressData, RemindNum)

struct UpgradeReply : Reply {
    CartLevel CurrentCarType;
    int FreeReFreshNum = 0;
    int GoldReFreshNum = 0;
    std::optional<std::int64_t> GameGold;
};
RECORD(UpgradeReply, CurrentCarType, FreeReFreshNum, GoldReFreshNum, GameGold)

struct RecordsRequest {
    std::optional<WireId> Id;  ///< The last record shown; absent for the first page.
};
RECORD(RecordsRequest, Id)

struct RecordsReply : Reply {
    std::vector<EscortEvent> ChargeEvents;
    int EventNum = 0;
    std::optional<WireId> LastEventId;
};
RECORD(RecordsReply, ChargeEvents, EventNum, LastEventId)

struct ChangeCartRequest {
    // Preset to the flags, so a caller who changes the cart with a flag has only the item id to
    // fill in.
    enums::goodsType ItemType = enums::goodsType::CHARGE_FLAG;
    int ItemId = 0;
};
RECORD(ChangeCartRequest, ItemType, ItemId)

struct CartLevelReply : Reply {
    CartLevel CurrentCarType;
};
RECORD(CartLevelReply, CurrentCarType)

struct LineUpRequest {
    std::string ArmyInfo;  ///< The slots as JSON text.
};
RECORD(LineUpRequest, ArmyInfo)

struct SendReply : Reply {
    WireId RecordId;
    BanditIds BanditList;
    std::string EndTime;
    int KillBanditNum = 0;
    std::optional<int> ChargeTimes;
    RoadCarts ChargerList;
    std::string BanditAppearTime;
};
RECORD(SendReply, RecordId, BanditList, EndTime, KillBanditNum, ChargeTimes, ChargerList, BanditAppearTime)

struct RunRequest {
    WireId RecordId;
};
RECORD(RunRequest, RecordId)

struct BanditRequest {
    WireId RecordId;
    int BanditId = 0;
};
RECORD(BanditRequest, RecordId, BanditId)

struct BanditReply : Reply {
    FightInitData InitData;
    BattleResult Result;
    Awards Award;
    BanditIds BanditList;
    int KillBanditNum = 0;
    std::string BanditAppearTime;
};
RECORD(BanditReply, InitData, Result, Award, BanditList, KillBanditNum, BanditAppearTime)

enum class Loot { spy = 0, named = 1, roadside = 2 };

struct RobRequest {
    // Starts as 0, which is `spy`. The two optional fields below name the target of the other
    // kinds, and stay empty when they do not apply.
    Loot LootType{};
    std::optional<std::string> TargetRid;  ///< A named player's role.
    std::optional<int> Id;                 ///< The place of a cart beside the own one.
};
RECORD(RobRequest, LootType, TargetRid, Id)

struct RobReply : Reply {
    int LootFlag = 0;  ///< 1 when the cart was robbed.
    std::optional<Awards> AwardList;
    std::optional<int> CarType;  ///< Absent when there was no cart.
    std::string NickName;
    std::string AllanceName;
    std::optional<std::string> LootEndTime;
    // Has the type that `expressMod::updateCharger` takes, where an empty value changes nothing.
    std::optional<OtherCart> ChangeCharger;
};
RECORD(RobReply, LootFlag, AwardList, CarType, NickName, AllanceName, LootEndTime, ChangeCharger)

enum class RecordStatus { onTheRoad = 0, arrived = 1 };

struct ArrivalReply : Reply {
    // Inside this struct the member hides the enum of the same name. It holds the bare number: 0
    // on the road, 1 arrived, or empty.
    std::optional<int> RecordStatus;
};
RECORD(ArrivalReply, RecordStatus)

struct CollectReply : Reply {
    Awards AwardList;
    PresenceFlag TaskFlag;
};
RECORD(CollectReply, AwardList, TaskFlag)

struct NoticesRequest {
    std::optional<WireId> Id;  ///< The oldest notice shown; absent for the newest page.
    std::optional<int> Num;
};
RECORD(NoticesRequest, Id, Num)

struct NoticesReply : Reply {
    std::vector<EscortNotice> DataList;
    std::optional<WireId> LastNoticeId;
};
RECORD(NoticesReply, DataList, LastNoticeId)

struct EnemiesReply : Reply {
    std::vector<EscortEnemy> ChargeEnemy;
};
RECORD(EnemiesReply, ChargeEnemy)

inline constexpr net::Action<net::NoParams, StateReply> state{12101};
inline constexpr net::Action<net::NoParams, UpgradeReply> upgrade{12102};
inline constexpr net::Action<RecordsRequest, RecordsReply> records{12103};
inline constexpr net::Action<ChangeCartRequest, CartLevelReply> changeCart{12104};
// The only action here that names a request but no reply type, which leaves the reply to the
// template's default.
inline constexpr net::Action<LineUpRequest> saveLineUp{12105};
inline constexpr net::Action<net::NoParams, SendReply> send{12106};
inline constexpr net::Action<BanditRequest, BanditReply> fightBandit{12107};
inline constexpr net::Action<RobRequest, RobReply> rob{12108};
// This action and the next share a request, as both need nothing but the id of the run.
inline constexpr net::Action<RunRequest, ArrivalReply> arrival{12109};
inline constexpr net::Action<RunRequest, CollectReply> collect{12110};
inline constexpr net::Action<NoticesRequest, NoticesReply> notices{12111};
inline constexpr net::Action<net::NoParams, EnemiesReply> enemies{12112};

}  // namespace escortActions
