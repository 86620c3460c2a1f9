#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/jsonText.h"
#include "core/net/action.h"
#include "game/mail/model/chatRecords.h"
#include "game/mail/model/mailRecords.h"
#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/goodsRecords.h"

// The mailbox's, the chat's and the reports' actions on the game server. Each request carries the role's `Rid`.

/// The alliance notice that a system letter may carry, by the field that names its kind.
struct AllianceNotice {
    enum class Kind { none, level, stage, headquarters, election };
    /// Whether the letter carries a notice at all, even an empty one or one of a kind that draws nothing: either way
    /// its attachments are not shown.
    bool isPresent = false;
    Kind kind = Kind::none;
    /// The alliance's new level or stage, or the election it won.
    int number = 0;
    /// Where the headquarters stand.
    int x = 1;
    int y = 1;
};
void fromValue(const Value& value, AllianceNotice& target);

struct SystemMailDetail : Reply {
    std::string Name;
    std::string Content;
    JsonText<Awards> Attachment;  ///< An icon each.
    AllianceNotice Extra;
    int IsAttachmentOpend = 1;

    // The list entry's `Id` and `Fid`, for the view.
    std::string Id;
    std::string mailId;
};
RECORD(SystemMailDetail, Name, Content, Attachment, Extra, IsAttachmentOpend)

struct ConversationMessage {
    int Owner = 0;  ///< 0 for the player's own.
    MessageContent Content;
    std::string Time;
    MessageKind MsgType = MessageKind::text;
    int IsAuto = 0;
    int IsMassMail = 0;
    std::string Alliance;
};
RECORD(ConversationMessage, Owner, Content, Time, MsgType, IsAuto, IsMassMail, Alliance)

struct ConversationPage : Reply {
    std::vector<ConversationMessage> DetailList;  ///< Oldest first.
    std::string OtherId;                          ///< The first page alone names the other side.
    int OtherImage = 0;
    std::string OtherName;
};
RECORD(ConversationPage, DetailList, OtherId, OtherImage, OtherName)

struct MailSentReply : Reply {
    std::optional<::MailAbstract> MailAbstract;
};
RECORD(MailSentReply, MailAbstract)

struct AttachmentReply : Reply {
    Awards AwardList;
};
RECORD(AttachmentReply, AwardList)

struct DrinkReply : Reply {
    bool status = false;  ///< True when the player drank.
    ::Awards Awards;
};
RECORD(DrinkReply, status, Awards)

struct DrinkCheckReply : Reply {
    bool status = true;  ///< False once the player can drink no more: `Info` says "Drank" or "Ended".
};
RECORD(DrinkCheckReply, status)

namespace mailActions {

struct ToPlayerRequest {
    std::string Name;
    std::string Content;
};
RECORD(ToPlayerRequest, Name, Content)

struct ToAllianceRequest {
    std::string Content;
};
RECORD(ToAllianceRequest, Content)

struct NextPageRequest {
    std::string FirstTime;  ///< The oldest entry held, with its `Id`.
    std::string Id;
};
RECORD(NextPageRequest, FirstTime, Id)

struct AbstractRequest {
    std::string AbstractId;
};
RECORD(AbstractRequest, AbstractId)

struct OlderLettersRequest {
    std::string FirstTime;  ///< The oldest message shown.
    std::string AbstractId;
};
RECORD(OlderLettersRequest, FirstTime, AbstractId)

struct OlderAllianceLettersRequest {
    std::string FirstTime;
};
RECORD(OlderAllianceLettersRequest, FirstTime)

struct ClaimRequest {
    std::string MailId;  ///< The entry's `Fid`.
};
RECORD(ClaimRequest, MailId)

struct RoleRequest {
    std::string RoleId;
};
RECORD(RoleRequest, RoleId)

struct DeleteRequest {
    std::string AbstractIds;  ///< Joined by ","; empty with `IsAll` 1.
    int IsAll = 0;
};
RECORD(DeleteRequest, AbstractIds, IsAll)

inline constexpr net::Action<ToPlayerRequest, MailSentReply> toPlayer{20010};
inline constexpr net::Action<ToAllianceRequest, MailSentReply> toAlliance{20011};
inline constexpr net::Action<net::NoParams, MailPage> firstPage{20012};
inline constexpr net::Action<AbstractRequest, ConversationPage> letters{20013};
inline constexpr net::Action<net::NoParams, ConversationPage> allianceLetters{20014};
inline constexpr net::Action<AbstractRequest, SystemMailDetail> systemMail{20015};
inline constexpr net::Action<ClaimRequest, AttachmentReply> claim{20016};
inline constexpr net::Action<RoleRequest> role{20017};
inline constexpr net::Action<DeleteRequest> remove{20018};
inline constexpr net::Action<NextPageRequest, MailPage> nextPage{20019};
inline constexpr net::Action<OlderLettersRequest, ConversationPage> olderLetters{20020,
                                                                                 {.loading = net::Loading::none}};
inline constexpr net::Action<OlderAllianceLettersRequest, ConversationPage> olderAllianceLetters{20021};

}  // namespace mailActions

namespace chatActions {

struct SendRequest {
    ChatChannel Channel{};
    std::string Content;
    std::int64_t LastMsg = 0;
};
RECORD(SendRequest, Channel, Content, LastMsg)

struct ShareRequest {
    ChatChannel Channel{};
    std::int64_t ReportId = 0;
    enums::reportType ReportType{};
    std::int64_t LastMsg = 0;
};
RECORD(ShareRequest, Channel, ReportId, ReportType, LastMsg)

struct ChannelRequest {
    ChatChannel Channel{};
};
RECORD(ChannelRequest, Channel)

struct OlderRequest {
    ChatChannel Channel{};
    std::int64_t FirstMsg = 0;
};
RECORD(OlderRequest, Channel, FirstMsg)

struct NewerRequest {
    ChatChannel Channel{};
    std::int64_t LastMsg = 0;
};
RECORD(NewerRequest, Channel, LastMsg)

/// The expedition's one reading action: `LastMsg` -10 without `Count` is the first page, a negative `Count` reads
/// before the cursor.
struct ExpeditionReadRequest {
    std::int64_t LastMsg = 0;
    std::optional<int> Count;
};
RECORD(ExpeditionReadRequest, LastMsg, Count)

struct ExpeditionSendRequest {
    std::string Content;
    std::int64_t LastMsg = 0;
};
RECORD(ExpeditionSendRequest, Content, LastMsg)

inline constexpr net::Action<SendRequest, ChatPage> send{20101};
inline constexpr net::Action<ShareRequest> share{20103};
inline constexpr net::Action<net::NoParams, ChatPage> ticker{20104,
                                                             {.loading = net::Loading::none, .silentWhenLost = true}};
inline constexpr net::Action<ChannelRequest, ChatPage> firstPage{20105};
inline constexpr net::Action<OlderRequest, ChatPage> olderPage{20106, {.loading = net::Loading::none}};
inline constexpr net::Action<NewerRequest, ChatPage> newerPage{20107,
                                                               {.loading = net::Loading::none, .silentWhenLost = true}};
inline constexpr net::Action<ExpeditionReadRequest, ChatPage> readExpedition{12611, {.loading = net::Loading::none}};
inline constexpr net::Action<ExpeditionSendRequest, ChatPage> sendExpedition{12612};

}  // namespace chatActions

namespace drinkActions {

struct InviteRequest {
    int ItemId = 0;
    std::int64_t LastMsg = 0;
};
RECORD(InviteRequest, ItemId, LastMsg)

struct PartyRequest {
    std::string PartyId;
};
RECORD(PartyRequest, PartyId)

inline constexpr net::Action<InviteRequest, ChatPage> invite{12401};
inline constexpr net::Action<PartyRequest, DrinkReply> drink{12402};
// Each card drawn asks, under the loading view.
inline constexpr net::Action<PartyRequest, DrinkCheckReply> check{12403};

}  // namespace drinkActions

/// The report list's actions, and the details of each kind of report.
namespace reportActions {

struct PageRequest {
    std::optional<std::int64_t> LastShortReportId;  ///< Absent: the newest.
    int NeedShowNum = 10;
};
RECORD(PageRequest, LastShortReportId, NeedShowNum)

struct PageReply : Reply {
    std::vector<ReportEntry> ReportList;
    int UnreadNum = 0;
    int ReportNum = 0;
};
RECORD(PageReply, ReportList, UnreadNum, ReportNum)

struct ReportIdRequest {
    std::int64_t ReportId = 0;
};
RECORD(ReportIdRequest, ReportId)

/// `IsShare` 1 asks for a report that somebody shared in the chat; the report list's own roads send it only for a spy
/// report, as 0.
struct SharedRequest {
    std::int64_t ReportId = 0;
    std::optional<int> IsShare;
};
RECORD(SharedRequest, ReportId, IsShare)

/// A reply whose fields, besides the status, are those of one detail.
template <class Detail>
struct DetailReply : Reply {
    Detail detail;
};
template <class Detail>
void fromValue(const Value& value, DetailReply<Detail>& reply) {
    reply.detail = record::read<Detail>(value);
}

/// The spy detail's own id comes as `ReportId`.
struct SpyReply : Reply {
    SpyReport detail;
};
void fromValue(const Value& value, SpyReply& reply);

struct BattleReply : Reply {
    ::BattleReport BattleReport;
};
RECORD(BattleReply, BattleReport)

using ReturnReply = DetailReply<ReturnReport>;
using CollectReply = DetailReply<CollectReport>;
using MonsterReply = DetailReply<MonsterReport>;
using BeSpiedReply = DetailReply<BeSpiedReport>;
using DynSpyReply = DetailReply<DynSpyReport>;
using CurseReply = DetailReply<CurseReport>;
using TowerReply = DetailReply<TowerReport>;

inline constexpr net::Action<PageRequest, PageReply> page{10750};
inline constexpr net::Action<ReportIdRequest> remove{10751};
inline constexpr net::Action<> clear{10752};

inline constexpr net::Action<ReportIdRequest, ReturnReply> returnDetail{10760};
inline constexpr net::Action<SharedRequest, BattleReply> battleDetail{10761};
inline constexpr net::Action<ReportIdRequest, CollectReply> collectDetail{10762};
inline constexpr net::Action<SharedRequest, MonsterReply> monsterDetail{10763};
inline constexpr net::Action<SharedRequest, SpyReply> spyDetail{10764};
inline constexpr net::Action<ReportIdRequest, BeSpiedReply> beSpiedDetail{10765};
inline constexpr net::Action<ReportIdRequest, DynSpyReply> dynSpyDetail{10769};
inline constexpr net::Action<SharedRequest, CurseReply> curseDetail{10772};
inline constexpr net::Action<ReportIdRequest, TowerReply> towerDetail{10773};

}  // namespace reportActions
