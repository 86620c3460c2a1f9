/*
 * Declares what each alliance request carries and what its reply brings back, and ties the two to
 * a numeric action id. Each struct is followed by a RECORD line that names its fields, and the
 * constants in allianceActions join a request type, a reply type and an id. Callers fill a request
 * and pass it to the constant's send, as request_11011 does with found. Replies extend Reply,
 * whose Stat tells success from refusal. A new field therefore needs a place in the struct, in its
 * RECORD line and in the code that fills or reads it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/action.h"
#include "game/alliance/model/allianceLists.h"
#include "game/alliance/model/allianceReplies.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/fightSetup.h"
#include "game/rules/goodsRecords.h"

/// The alliance's actions. The screens send them through their models: most through the `allianceAction` table, which
/// checks the membership first, the mystery realm's through `allnMysteryMod`.

struct AllianceIdRequest {
    // The whole request for actions that need only the alliance. Many constants below share this
    // type, so a field added here would go into all of their requests.
    std::string AllianceId;
};
RECORD(AllianceIdRequest, AllianceId)

/// The main hall's summary (11006). A missing field shows as nothing.
struct HallSummaryReply : Reply {
    // Optional, so that a missing value can be told from a real zero or an empty name.
    std::optional<std::string> LeaderNickName;
    std::optional<int> MemberCount;
    std::optional<int> MemberLimit;
    std::optional<std::int64_t> FightPower;
};
RECORD(HallSummaryReply, LeaderNickName, MemberCount, MemberLimit, FightPower)

struct SelfRecommendReply : Reply {
    // Empty when the reply brings no gold figure, which is not the same as a balance of 0.
    std::optional<std::int64_t> GameGold;
};
RECORD(SelfRecommendReply, GameGold)

/// The alliance's progress in one technology.
struct AllianceTechState {
    // TechId is what a DonateRequest names to pick this technology.
    int TechId = 0;
    int TechLv = 0;
    std::int64_t TechExp = 0;
};
RECORD(AllianceTechState, TechId, TechLv, TechExp)

struct TechListReply : Reply {
    // One entry for each technology, carrying its own TechId, so look entries up by that id and
    // not by their position.
    std::vector<AllianceTechState> AllianceTech;
    /// Today's donations by resource type, from 1.
    std::vector<int> RoleDonateTime;
};
RECORD(TechListReply, AllianceTech, RoleDonateTime)

struct DonateRequest {
    // The two ways of counting meet here: resource type 3 is sent as DonateType 2, and its count
    // of today's donations is the third entry of RoleDonateTime.
    int TechId = 0;
    /// The resource type less one.
    int DonateType = 0;
    // A flag kept as a number, like the other yes-or-no fields of these requests; 0, the default,
    // means no.
    int IsGoldDonate = 0;
};
RECORD(DonateRequest, TechId, DonateType, IsGoldDonate)

struct DonateReply : Reply {
    /// Crystal, iron, wood, food and mithril.
    std::optional<std::vector<std::int64_t>> Resource;
    // The same layout as in TechListReply, so one reader can serve both replies.
    std::vector<int> RoleDonateTime;
    // Level and experience are optional: an empty one says nothing about the technology and must
    // not be read as level 0.
    std::optional<int> TechLv;
    std::optional<std::int64_t> TechExp;
    std::optional<Awards> AwardList;
    std::optional<std::int64_t> GameGold;
};
RECORD(DonateReply, Resource, RoleDonateTime, TechLv, TechExp, AwardList, GameGold)

/// Rows of a list, counted from 0, both ends included.
struct ListPageRequest {
    // Since both ends count, rows 0 to 9 are ten rows and the next ten start at 10. The defaults,
    // 0 and 0, ask for a single row. Callers name these fields in designated initialisers, which
    // C++ accepts only in the order of declaration, so swapping the two would stop those calls
    // compiling.
    int StartPos = 0;
    int EndPos = 0;
};
RECORD(ListPageRequest, StartPos, EndPos)

struct SearchRequest {
    // Stands before the bounds, and request_11003 fills the three fields in this order.
    std::string FindName;
    int StartPos = 0;
    int EndPos = 0;
};
RECORD(SearchRequest, FindName, StartPos, EndPos)

/// One of the two is given.
struct AllianceCardRequest {
    // Both are optional so that the one not given stays absent instead of going out as an empty
    // text. request_11002 copies the pair from its Which argument and does not check that exactly
    // one is set.
    std::optional<std::string> AllianceId;
    std::optional<std::string> AllianceName;
};
RECORD(AllianceCardRequest, AllianceId, AllianceName)

struct FoundRequest {
    // No alliance id here, unlike RenameRequest: the alliance does not exist yet when it is
    // founded.
    std::string Name;
    std::string ShortName;
    std::string OutNotice;
};
RECORD(FoundRequest, Name, ShortName, OutNotice)

struct AskHelpRequest {
    int Position = 0;
    // The empty braces give the enum its zero value; without them a request made without a type
    // would carry an indeterminate one.
    AllianceHelpType Type{};
};
RECORD(AskHelpRequest, Position, Type)

struct HelpOneRequest {
    // Kept as a WireId, not a plain number, as are the other ids that a reply supplies and a later
    // request returns, such as ApplyId and RackId.
    WireId HelpId;
};
RECORD(HelpOneRequest, HelpId)

struct HandOverRequest {
    std::string AllianceId;
    // The member who is to take over. AllianceId is left out where request_11013 builds this.
    std::string ChangeRid;
};
RECORD(HandOverRequest, AllianceId, ChangeRid)

struct SetRankRequest {
    std::string AllianceId;
    std::string ChangeRid;
    // The rank to give. request_11042 passes it on without a range check, so the caller chooses a
    // valid one.
    int AuthLv = 0;
};
RECORD(SetRankRequest, AllianceId, ChangeRid, AuthLv)

struct ExpelRequest {
    std::string AllianceId;
    std::string RevokeRid;
};
RECORD(ExpelRequest, AllianceId, RevokeRid)

struct AuditRequest {
    // Names the application and not the applicant or the alliance, which is why request_11025
    // checks the membership but has no alliance id to fill in.
    WireId ApplyId;
    /// 1 accepts, 0 refuses.
    int IsAllowable = 0;
};
RECORD(AuditRequest, ApplyId, IsAllowable)

struct FlagRequest {
    std::string AllianceId;
    int FlagId = 0;
};
RECORD(FlagRequest, AllianceId, FlagId)

/// One of the two notices is given.
struct NoticeRequest {
    std::string AllianceId;
    // An unset notice stays absent, whereas an empty text is a value of its own. Keep them
    // optional, or changing one notice would also send the other.
    std::optional<std::string> OutNotice;
    std::optional<std::string> InNotice;
};
RECORD(NoticeRequest, AllianceId, OutNotice, InNotice)

struct ApplySettingsRequest {
    std::string AllianceId;
    // Both flags travel in every request, as 1 or 0. To change one, the caller must also give the
    // present value of the other, or it goes out as 0.
    int Recommend = 0;
    int Check = 0;
};
RECORD(ApplySettingsRequest, AllianceId, Recommend, Check)

struct RenameRequest {
    std::string AllianceId;
    std::string Name;
    std::string ShortName;
};
RECORD(RenameRequest, AllianceId, Name, ShortName)

struct VoteRequest {
    std::string AllianceId;
    // The id of the candidate voted for.
    std::string VoteRid;
};
RECORD(VoteRequest, AllianceId, VoteRid)

struct CandidacyRequest {
    std::string AllianceId;
    std::string Desc;
};
RECORD(CandidacyRequest, AllianceId, Desc)

/// An unlocked chapter of the mystery realm.
struct MysteryChapter {
    // Chapters are told apart by this id, which ChapterRequest and MysteryAttackRequest send back.
    int ChapterId = 0;
    std::vector<std::string> Final;  ///< Once the guardians have fallen: who dealt the last blow, and when.
    std::vector<std::array<std::int64_t, 2>> DiscipleData;  ///< Troop type and count of those left, by slot.

    // Rests on Final alone: the chapter counts as cleared as soon as Final has an entry, whatever
    // DiscipleData still holds.
    bool isCleared() const { return !Final.empty(); }
};
RECORD(MysteryChapter, ChapterId, Final, DiscipleData)

struct ChapterRequest {
    std::string AllianceId;
    int ChapterId = 0;
};
RECORD(ChapterRequest, AllianceId, ChapterId)

namespace allnMysteryMod {

struct RealmReply : Reply {
    std::vector<MysteryChapter> MysteryList;
    std::optional<AllianceMembership> Member;  ///< In place of the three below.
    // Look at Member first and fall back on these three only when it is empty.
    std::vector<int> MysteryReward;
    std::vector<int> DamageRecord;
    std::string MysteryRefreshTime;
};
RECORD(RealmReply, MysteryList, Member, MysteryReward, DamageRecord, MysteryRefreshTime)

struct ChapterReply : Reply {
    MysteryChapter Mystery;
};
RECORD(ChapterReply, Mystery)

struct ChestReply : Reply {
    Awards AwardsList;
};
RECORD(ChestReply, AwardsList)

}  // namespace allnMysteryMod

struct MysteryAttackRequest {
    std::string AllianceId;
    int ChapterId = 0;
    /// The JSON text of the line-up.
    std::string ArmyEmbattle;
};
RECORD(MysteryAttackRequest, AllianceId, ChapterId, ArmyEmbattle)

struct MysteryAttackReply : Reply {
    // The type of the next field needs its leading colons, because the field has the same name as
    // the type and would otherwise hide it inside this struct.
    bool winner = false;
    ::FightInitData FightInitData;
    Awards AwardsList;
    std::int64_t exp = 0;
    // The troops left, in the layout of MysteryChapter::DiscipleData. Empty optional and empty
    // list differ: the first says nothing, the second says that no slots are listed.
    std::optional<std::vector<std::array<std::int64_t, 2>>> DiscipleData;
};
RECORD(MysteryAttackReply, winner, FightInitData, AwardsList, exp, DiscipleData)

struct MysteryRecordsRequest {
    std::string AllianceId;
    // Pages count from 1, unlike the rows of ListPageRequest, which count from 0.
    int Page = 1;
};
RECORD(MysteryRecordsRequest, AllianceId, Page)

struct MysteryRecord {
    std::string NickName;
    std::string LogTime;
    std::vector<std::int64_t> HurtNum;
    int ChapterId = 0;
};
RECORD(MysteryRecord, NickName, LogTime, HurtNum, ChapterId)

struct MysteryRecordsReply : Reply {
    std::vector<MysteryRecord> MysteryRecords;
};
RECORD(MysteryRecordsReply, MysteryRecords)

/// An entry of the black market's offer.
struct MarketGoods {
    // The handle for buying: MarketBuyRequest sends this index and neither the item's type nor its
    // id.
    int Idx = 0;
    enums::goodsType ItemType{};
    int ItemId = 0;
    /// 1 rare, 2 hot, 3 ordinary.
    int ItemClass = 3;
    int HasBuy = 0;
    std::int64_t NeedBill = 0;
};
RECORD(MarketGoods, Idx, ItemType, ItemId, ItemClass, HasBuy, NeedBill)

struct MarketReply : Reply {
    // Both market and marketRenew answer with this reply, so a renewed offer can be shown by the
    // code that shows the first.
    std::vector<MarketGoods> ItemList;
    std::string NextRefreshTime;
    std::optional<std::int64_t> GameGold;
};
RECORD(MarketReply, ItemList, NextRefreshTime, GameGold)

struct MarketBuyRequest {
    std::string AllianceId;
    int Idx = 0;
};
RECORD(MarketBuyRequest, AllianceId, Idx)

struct MarketBuyReply : Reply {
    // What is left after the purchase, not the price paid, so it replaces a shown balance and is
    // not subtracted from it.
    std::int64_t RemainBill = 0;
};
RECORD(MarketBuyReply, RemainBill)

/// An item of the alliance's shop, storehouse or racks.
struct ShopItem {
    WireId RackId;  ///< Goes back as it came when buying or taking off.
    enums::goodsType ItemType{};
    int ItemId = 0;
    // Optional because the same struct serves the shop, the storehouse and the goods on sale;
    // allow for its absence before showing a number.
    std::optional<std::int64_t> Count;
};
RECORD(ShopItem, RackId, ItemType, ItemId, Count)

struct ShopReply : Reply {
    std::int64_t Bill = 0;
    std::int64_t Donate = 0;
    std::vector<ShopItem> ItemData;
};
RECORD(ShopReply, Bill, Donate, ItemData)

struct RackRequest {
    std::string AllianceId;
    WireId RackId;
};
RECORD(RackRequest, AllianceId, RackId)

struct ShopBuyReply : Reply {
    std::int64_t Bill = 0;
};
RECORD(ShopBuyReply, Bill)

struct StorehouseRequest {
    // Optional here, while AllianceIdRequest always carries a text. Both storehouse and onSale
    // take this request.
    std::optional<std::string> AllianceId;
};
RECORD(StorehouseRequest, AllianceId)

struct StorehouseReply : Reply {
    int IsManager = 0;
    std::vector<ShopItem> ItemData;
    int ExtendRackCount = 0;
    int PutOnSaleNum = 0;
    std::int64_t Bill = 0;
};
RECORD(StorehouseReply, IsManager, ItemData, ExtendRackCount, PutOnSaleNum, Bill)

struct OnSaleReply : Reply {
    std::vector<ShopItem> ItemData;
};
RECORD(OnSaleReply, ItemData)

struct PutOnSaleRequest {
    std::optional<std::string> AllianceId;
    // Goods going on sale are named by type and id; TakeOffRequest names them by RackId instead.
    enums::goodsType ItemType{};
    int ItemId = 0;
};
RECORD(PutOnSaleRequest, AllianceId, ItemType, ItemId)

struct TakeOffRequest {
    std::optional<std::string> AllianceId;
    WireId RackId;
};
RECORD(TakeOffRequest, AllianceId, RackId)

namespace allianceActions {

/// The same id is the push of an escort notice (`expressMod::escortNotice`).
inline constexpr net::Action<ListPageRequest, AllianceListReply> list{11001, {.alsoPush = true}};
// Being inline, each constant is one object across all sources that include this header. Where no
// reply type is given, the answer is the plain Reply.
inline constexpr net::Action<AllianceCardRequest, AllianceCardReply> card{11002};
inline constexpr net::Action<SearchRequest, AllianceListReply> search{11003};
inline constexpr net::Action<net::NoParams, AllianceSummaryReply> summary{11004};
// What 11005, 11022, 11026 and 11061 ask of the server is not known; only their entries of the table send them.
inline constexpr net::Action<AllianceIdRequest> action11005{11005};
// Statuses from 1 to 9 are outcomes that request_11011 leaves to its caller; renameAlliance is
// treated alike.
inline constexpr net::Action<FoundRequest, AllianceNamingReply> found{11011};
inline constexpr net::Action<AllianceIdRequest> disband{11012};
inline constexpr net::Action<HandOverRequest> handOver{11013};
inline constexpr net::Action<AllianceIdRequest> apply{11021};
inline constexpr net::Action<AllianceIdRequest> action11022{11022};
inline constexpr net::Action<AllianceIdRequest> leave{11023};
inline constexpr net::Action<AllianceIdRequest, ApplicantsReply> applicants{11024};
// Status 1 also reaches the caller of request_11025, so its listener must look at Stat and not
// take every call as success.
inline constexpr net::Action<AuditRequest> audit{11025};
inline constexpr net::Action<AllianceIdRequest> action11026{11026};
inline constexpr net::Action<FlagRequest, AlliancePaidReply> changeFlag{11031};
inline constexpr net::Action<NoticeRequest> changeNotice{11032};
inline constexpr net::Action<ApplySettingsRequest> applySettings{11033};
inline constexpr net::Action<AllianceIdRequest, MembersReply> members{11041};
inline constexpr net::Action<SetRankRequest> setRank{11042};
inline constexpr net::Action<ExpelRequest> expel{11043};
inline constexpr net::Action<AllianceIdRequest, AlliancePaidReply> deposeLeader{11044};
inline constexpr net::Action<net::NoParams> action11061{11061};
inline constexpr net::Action<RenameRequest, AllianceNamingReply> renameAlliance{11062};
/// The same id is the push of a title gained or lost (`titleMod::titleChanged`).
inline constexpr net::Action<AllianceIdRequest, HelpRequestsReply> helpRequests{11101, {.alsoPush = true}};
inline constexpr net::Action<AskHelpRequest> askHelp{11102};
inline constexpr net::Action<HelpOneRequest, AllianceHelpReply> helpOne{11103};
// Shares its reply type with helpOne, which lets creditHelp book the gains of both.
inline constexpr net::Action<net::NoParams, AllianceHelpReply> helpAll{11104};
inline constexpr net::Action<AllianceIdRequest, WarsReply> wars{11111};
inline constexpr net::Action<AllianceIdRequest, WarHistoryReply> warHistory{11112};
inline constexpr net::Action<AllianceIdRequest> election{11901};
inline constexpr net::Action<VoteRequest> vote{11902};
inline constexpr net::Action<CandidacyRequest> standForElection{11903};

// The actions above each have a function in allianceAction named request_ and the id, such as
// request_11041 for members.
inline constexpr net::Action<AllianceIdRequest, HallSummaryReply> hallSummary{11006};
inline constexpr net::Action<AllianceIdRequest, SelfRecommendReply> recommendSelf{11045};
inline constexpr net::Action<net::NoParams, TechListReply> techList{11611};
inline constexpr net::Action<DonateRequest, DonateReply> donate{11612};
inline constexpr net::Action<AllianceIdRequest, allnMysteryMod::RealmReply> mysteryRealm{11721};
inline constexpr net::Action<MysteryAttackRequest, MysteryAttackReply> mysteryAttack{11722};
inline constexpr net::Action<ChapterRequest, allnMysteryMod::ChestReply> mysteryChest{11723};
inline constexpr net::Action<ChapterRequest, allnMysteryMod::ChapterReply> mysteryChapter{11724};
inline constexpr net::Action<MysteryRecordsRequest, MysteryRecordsReply> mysteryRecords{11725};
inline constexpr net::Action<StorehouseRequest, StorehouseReply> storehouse{11801};
inline constexpr net::Action<StorehouseRequest, OnSaleReply> onSale{11802};
inline constexpr net::Action<PutOnSaleRequest> putOnSale{11803};
inline constexpr net::Action<TakeOffRequest> takeOffSale{11804};
inline constexpr net::Action<AllianceIdRequest, ShopReply> shop{11811};
inline constexpr net::Action<RackRequest, ShopBuyReply> shopBuy{11812};
inline constexpr net::Action<AllianceIdRequest, MarketReply> market{11821};
inline constexpr net::Action<MarketBuyRequest, MarketBuyReply> marketBuy{11822};
inline constexpr net::Action<AllianceIdRequest, MarketReply> marketRenew{11823};

}  // namespace allianceActions
