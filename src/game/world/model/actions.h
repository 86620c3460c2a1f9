/*
 * Ties each server call of the world map to a typed pair of records. A request struct holds what
 * is sent and a reply struct what comes back, and the RECORD line after a struct repeats its
 * fields by name, so a new field belongs in both places. The constants at the end join a numeric
 * id, a request type, a reply type and any options into one net::Action, which callers use instead
 * of bare ids. Several actions share a record, so changing one struct can touch more than one
 * call.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/wireId.h"
#include "core/enums/march.h"
#include "core/enums/world.h"
#include "core/net/action.h"
#include "game/rules/goodsRecords.h"
#include "game/world/model/collectMod.h"
#include "game/world/model/marchOutcomes.h"
#include "game/world/model/smallMapData.h"
#include "game/world/model/watchTowerMod.h"

/// The world map's actions on the game server: marches, spies, moves, towers, favourites and the details of a point.
namespace worldActions {

// Shared by both city moves, by exploring and by building a tower, so a field added here would go
// out with all four.
struct TileRequest {
    int X = 0;
    int Y = 0;
};
RECORD(TileRequest, X, Y)

struct AreaRequest {
    int X = 0;
    int Y = 0;
    int GetVisibleData = 0;
};
RECORD(AreaRequest, X, Y, GetVisibleData)

struct MarchRequest {
    int X = 0;
    int Y = 0;
    WireId TargetId;
    // The braces give the enum its zero value; without them it would be indeterminate. The caller
    // still has to set the real target.
    enums::atkTargetType TargetType{};
    int IsDefend = 0;
    std::string ArmyEmbattle;  ///< The formation, as JSON text.
    // An empty JSON array, so that a march without heroes still sends valid JSON. The army's text
    // has no such default and must be filled in.
    std::string HeroEmbattle = "[]";
};
RECORD(MarchRequest, X, Y, TargetId, TargetType, IsDefend, ArmyEmbattle, HeroEmbattle)

struct SpyRequest {
    int X = 0;
    int Y = 0;
    WireId TargetId;
    enums::atkTargetType TargetType{};
};
RECORD(SpyRequest, X, Y, TargetId, TargetType)

struct FightRequest {
    // Names the march in five different actions: recall, arrival, homecoming, gatheringEnd and
    // sendBackGarrison.
    WireId FightId;
};
RECORD(FightRequest, FightId)

/// A march that is called back or sped up; the item and the status only where they are paid with an item.
struct MarchChangeRequest {
    // Optional, because an unset item differs from an item with id 0. The same goes for the status
    // and the alliance flag below.
    std::optional<int> ItemId;
    WireId FightId;
    std::optional<enums::fightStatus> Status;
    std::optional<int> IsAllianceFight;
};
RECORD(MarchChangeRequest, ItemId, FightId, Status, IsAllianceFight)

struct SpyRecordRequest {
    WireId SpyRecordId;
};
RECORD(SpyRecordRequest, SpyRecordId)

struct FightRecordRequest {
    std::string FightRecordId;
    std::optional<int> IsSpy;
};
RECORD(FightRecordRequest, FightRecordId, IsSpy)

struct OfficeRequest {
    std::string AllianceId;
    int X = 0;
    int Y = 0;
};
RECORD(OfficeRequest, AllianceId, X, Y)

struct SitesRequest {
    // Optional here, while OfficeRequest requires it: the sites can be asked for without naming an
    // alliance.
    std::optional<std::string> AllianceId;
};
RECORD(SitesRequest, AllianceId)

struct TowerRequest {
    WireId TowerId;
};
RECORD(TowerRequest, TowerId)

struct RepairRequest {
    WireId TowerId;
    std::int64_t RepairNum = 0;
};
RECORD(RepairRequest, TowerId, RepairNum)

struct FavoriteRequest {
    int X = 0;
    int Y = 0;
    std::string Remark;
    int SignType = 0;
};
RECORD(FavoriteRequest, X, Y, Remark, SignType)

struct FavoritesUpdateRequest {
    // Changes and deletions travel in one call, each list packed into a single string, so the
    // caller must turn both into JSON first.
    std::string UpdateCollect;  ///< JSON text, as is the next.
    std::string DeleteCollect;
};
RECORD(FavoritesUpdateRequest, UpdateCollect, DeleteCollect)

struct MineRequest {
    WireId ResId;
};
RECORD(MineRequest, ResId)

struct MonsterRequest {
    WireId MonsterId;
    int IsDynamicMonster = 0;
};
RECORD(MonsterRequest, MonsterId, IsDynamicMonster)

struct CityRequest {
    WireId OtherRid;
};
RECORD(CityRequest, OtherRid)

struct MarchReply : Reply {
    WireId FightId;
    // Times arrive as text in these replies and must be parsed before any arithmetic.
    std::string EndTime;
    std::string TargetName;
    int TargetLv = 0;
};
RECORD(MarchReply, FightId, EndTime, TargetName, TargetLv)

struct SpyReply : Reply {
    WireId SpyRecordId;
    std::string StartTime;
    std::string EndTime;
};
RECORD(SpyReply, SpyRecordId, StartTime, EndTime)

struct MoveReply : Reply {
    // An absent value is not a balance of zero, so check it before storing it.
    // OfficeReply::NowGameGold follows the same rule.
    std::optional<std::int64_t> GameGold;
    std::int64_t Count = 0;
};
RECORD(MoveReply, GameGold, Count)

struct TurnReply : Reply {
    std::string StartTime;
    std::string EndTime;
    std::int64_t RemainRes = 0;
};
RECORD(TurnReply, StartTime, EndTime, RemainRes)

struct ReinforcementReply : Reply {
    // Nothing in the record ties the lengths of the two lists together, so check both sizes before
    // walking them with one index.
    std::vector<int> ArmyTypeList;
    std::vector<std::int64_t> ArmyNumList;
};
RECORD(ReinforcementReply, ArmyTypeList, ArmyNumList)

struct OfficeReply : Reply {
    std::string OfficeId;
    int ReOffTime = 0;
    std::string LastReTime;
    std::optional<std::int64_t> NowGameGold;
};
RECORD(OfficeReply, OfficeId, ReOffTime, LastReTime, NowGameGold)

struct SitesReply : Reply, smallMapData::AllianceSites {};
// The fields come from the base smallMapData::AllianceSites, so the reply can be passed as it is
// to code that takes those sites.
RECORD(SitesReply, LeaderPos, FriendPosData, BuildingPosData, AllAllianceOffice, WatchTower, DistributionText)

struct BuildReply : Reply {
    std::string TowerId;
    std::string CompleteTime;
};
RECORD(BuildReply, TowerId, CompleteTime)

struct RepairReply : Reply {
    std::int64_t RemainNum = 0;
    std::int64_t Durable = 0;
};
RECORD(RepairReply, RemainNum, Durable)

struct ListReply : Reply {
    std::vector<Favorite> CollectData;
};
RECORD(ListReply, CollectData)

struct MineReply : Reply {
    std::int64_t ResNum = 0;
    // The three optionals tell a field that the server left out from one that it sent empty.
    std::optional<std::string> DefendName;
    std::optional<std::string> AllianceId;
    std::optional<std::string> DefendId;
};
RECORD(MineReply, ResNum, DefendName, AllianceId, DefendId)

struct MonsterReply : Reply {
    std::optional<std::int64_t> RestArmyNum;
    std::optional<std::int64_t> InitArmyNum;
    Awards AwardList;
    std::string TaskType;
    std::string TaskIntro;
    std::string TaskDesc;

    /// Troops that the reply leaves out count as a full ten thousand, so the bar and the dialog agree.
    static constexpr std::int64_t unreportedArmy = 10000;

    // Gives the share of troops left. With 2500 of 10000 it is 0.25, and with neither number sent
    // it is 10000 / 10000 = 1.
    double lifeFraction() const {
        const auto initial = InitArmyNum.value_or(unreportedArmy);
        // An initial count of zero or less gives 0 instead of a division by zero. The casts
        // matter, since dividing the integers would turn 0.25 into 0.
        return initial > 0 ? static_cast<double>(RestArmyNum.value_or(unreportedArmy)) / static_cast<double>(initial)
                           : 0;
    }
};
RECORD(MonsterReply, RestArmyNum, InitArmyNum, AwardList, TaskType, TaskIntro, TaskDesc)

struct CityReply : Reply {
    int CityStatus = 0;
    // Unset and 0 stay apart here too, whereas the plain fields of this reply read as 0 when they
    // are missing.
    std::optional<int> IsWarProtect;
    std::optional<std::string> FireEndTime;
    std::optional<int> ReachMaxDefendArmy;
    int MasterId = 0;
    int RoleLevel = 0;
};
RECORD(CityReply, CityStatus, IsWarProtect, FireEndTime, ReachMaxDefendArmy, MasterId, RoleLevel)

/// Fetched often and quietly, and throttled on the way (`netProtocol::sendThrottled`). The same id is the push of the
/// server's notices (`serverNotices::announced`).
inline constexpr net::Action<AreaRequest, net::RawReply> fetchArea{10701,
                                                                   {.loading = net::Loading::unmasked,
                                                                    .silentWhenLost = true,
                                                                    .skipsReplyHooks = true,
                                                                    .alsoPush = true,
                                                                    .throttled = true}};
// Paid for in another way than moveCityWithItem, yet both take a tile and give the same MoveReply,
// so one handler can read either.
inline constexpr net::Action<TileRequest, MoveReply> moveCity{10702};
inline constexpr net::Action<SpyRequest, SpyReply> spy{10703};
inline constexpr net::Action<MarchRequest, MarchReply> march{10704};
inline constexpr net::Action<FightRequest, TurnReply> recall{10705};
/// Finishes a march at once, for ingots or an item.
inline constexpr net::Action<MarchChangeRequest, net::RawReply> speedUpMarch{10706};
/// Calls a march back; for ingots, a returning one is home at once.
inline constexpr net::Action<MarchChangeRequest, net::RawReply> callBack{10707};
// Loading::none marks the requests that report how a march or a spy fares, from here to
// spyArrival, so they don't bring up the loading sign while the player does something else.
inline constexpr net::Action<FightRequest, MarchOutcome> arrival{10708, {.loading = net::Loading::none}};
inline constexpr net::Action<FightRequest, MarchOutcome> homecoming{10709, {.loading = net::Loading::none}};
inline constexpr net::Action<FightRecordRequest, net::RawReply> hostileArrival{10713, {.loading = net::Loading::none}};
// Takes the same request as hostileArrival but has a typed reply, as it brings the lists of
// troops.
inline constexpr net::Action<FightRecordRequest, ReinforcementReply> alliedArrival{10714,
                                                                                   {.loading = net::Loading::none}};
inline constexpr net::Action<TileRequest, MoveReply> moveCityWithItem{10715};
// Names no reply type, so the default one of net::Action applies. The favourites' changes, explore
// and destroyTower do the same.
inline constexpr net::Action<FightRequest> sendBackGarrison{10720};
inline constexpr net::Action<FightRequest, TurnReply> gatheringEnd{10716, {.loading = net::Loading::none}};
inline constexpr net::Action<SpyRecordRequest, MarchOutcome> spyHomecoming{10717, {.loading = net::Loading::none}};
inline constexpr net::Action<SpyRecordRequest, MarchOutcome> spyArrival{10718, {.loading = net::Loading::none}};
inline constexpr net::Action<net::NoParams, ListReply> fetchFavorites{10730};
inline constexpr net::Action<FavoriteRequest> addFavorite{10731};
inline constexpr net::Action<FavoritesUpdateRequest> updateFavorites{10732};
inline constexpr net::Action<MineRequest, MineReply> mineDetails{10740};
inline constexpr net::Action<MonsterRequest, MonsterReply> monsterDetails{10742};
inline constexpr net::Action<CityRequest, CityReply> cityDetails{10743};
inline constexpr net::Action<TowerRequest, TowerReply> towerDetails{10744};
/// The same id is the push of a task done (`tasks/model/taskHook.cpp`).
inline constexpr net::Action<TileRequest> explore{10801, {.alsoPush = true}};
using Office = net::Action<OfficeRequest, OfficeReply>;
// Building and moving the headquarters have the same type and differ only in their ids, so a
// caller can choose between them with a condition and handle the reply in one place.
inline constexpr Office buildHeadquarters{11413};
inline constexpr Office moveHeadquarters{11414};
inline constexpr net::Action<TileRequest, BuildReply> buildTower{10811};
inline constexpr net::Action<RepairRequest, RepairReply> repairTower{10812};
inline constexpr net::Action<TowerRequest> destroyTower{10813};
// Its reply is the SitesReply that doubles as the small map's AllianceSites.
inline constexpr net::Action<SitesRequest, SitesReply> fetchAllianceSites{11051};

}  // namespace worldActions
