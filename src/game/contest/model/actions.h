#pragma once

#include <optional>
#include <string>

#include "core/net/action.h"
#include "game/contest/model/contestReplies.h"
#include "game/contest/model/jianghuzhiMod.h"

/// The contests' actions on the game server. Both kinds ask the same things under ids of their own, so each kind's set
/// is a `ContestActions` of the same shape; what only one kind asks is absent from the other's.
namespace contestActions {

/// The state: the hegemony's sends nothing, the expedition's `Simple` 1 from the events hub.
struct StateRequest {
    std::optional<int> Simple;
};
RECORD(StateRequest, Simple)

/// Every request about a running contest names it; it is absent once the contest is over.
struct InContest {
    std::optional<WireId> ActivityId;
};
RECORD(InContest, ActivityId)

struct AwardsRequest : InContest {
    std::optional<int> IsAlliance;  ///< The hegemony's only: 0 personal, 1 alliance.
};
RECORD_EXTENDS(AwardsRequest, InContest, IsAlliance)

struct LineUpRequest : InContest {
    std::string Disciple;  ///< The formation slots as JSON text.
    int IsAffirm = 0;      ///< 1 confirms the line-up for the running contest.
};
RECORD_EXTENDS(LineUpRequest, InContest, Disciple, IsAffirm)

struct NoticesRequest : InContest {
    std::optional<WireId> MessageId;    ///< The `LastId` of the page before; absent for the newest page.
    std::optional<std::string> RoleId;  ///< Only the notices about that role.
    std::optional<int> Num;
};
RECORD_EXTENDS(NoticesRequest, InContest, MessageId, RoleId, Num)

struct AttackRequest : InContest {
    std::string Disciple;
    int IsRaid = 0;
    int ManorId = 0;
};
RECORD_EXTENDS(AttackRequest, InContest, Disciple, IsRaid, ManorId)

/// Leaves the held manor (`LeaveId`) and attacks another.
struct MoveRequest : InContest {
    std::string Disciple;
    int IsRaid = 0;
    int LeaveId = 0;
    int AttackId = 0;
};
RECORD_EXTENDS(MoveRequest, InContest, Disciple, IsRaid, LeaveId, AttackId)

struct BanditRequest : InContest {
    std::string Disciple;
    int IsRaid = 0;
    int MonsterId = 0;
};
RECORD_EXTENDS(BanditRequest, InContest, Disciple, IsRaid, MonsterId)

struct ManorRequest : InContest {
    int ManorId = 0;
};
RECORD_EXTENDS(ManorRequest, InContest, ManorId)

/// Absent for a player without an alliance, and in the expedition, which servers fight.
struct AllianceRequest : InContest {
    std::optional<std::string> AllianceId;
};
RECORD_EXTENDS(AllianceRequest, InContest, AllianceId)

struct ReinforceRequest : InContest {
    std::string Disciple;  ///< A map of troop type to count, as JSON text.
};
RECORD_EXTENDS(ReinforceRequest, InContest, Disciple)

struct AccuseRequest : InContest {
    int ManorId = 0;
    std::string RoleId;  ///< The holder.
    int Num = 0;         ///< Accusation items used.
};
RECORD_EXTENDS(AccuseRequest, InContest, ManorId, RoleId, Num)

struct CalendarRequest {
    jianghuzhiMod::Visit Type{};
};
RECORD(CalendarRequest, Type)

template <class Answer>
using InContestAction = net::Action<InContest, Answer>;

/// What one kind of contest asks, each under that kind's id.
struct ContestActions {
    net::Action<StateRequest, ContestReply> state;
    net::Action<AwardsRequest, ContestAwards> awards;
    net::Action<LineUpRequest> saveLineUp;
    net::Action<NoticesRequest, ContestNotices> notices;
    /// The same id as `notices`, asked with the player's `RoleId`: the messages about his own manors.
    net::Action<NoticesRequest, ManorMessages> ownMessages;
    net::Action<AttackRequest, ContestAttackReply> attack;
    net::Action<ManorRequest, WithdrawalReply> withdraw;
    net::Action<ManorRequest, ManorDetail> manorDetail;
    net::Action<MoveRequest, ContestAttackReply> withdrawAndAttack;
    net::Action<AllianceRequest, ContestRankings> contributions;
    std::optional<InContestAction<ContestRankings>> currentRank;
    std::optional<net::Action<AllianceRequest, ContestRankings>> roleRank;
    std::optional<InContestAction<ContestRankings>> scoreCompare;
    std::optional<InContestAction<ContestRankings>> crossRank;
};

inline constexpr ContestActions hegemony{
    .state = {12201},
    .awards = {12202},
    .saveLineUp = {12203},
    .notices = {12204},
    .ownMessages = {12204},
    .attack = {12205},
    .withdraw = {12206},
    .manorDetail = {12207},
    .withdrawAndAttack = {12216},
    .contributions = {12217},
    .currentRank = InContestAction<ContestRankings>{12212},
    // A lost connection keeps the last rank rather than offering to reconnect.
    .roleRank =
        net::Action<AllianceRequest, ContestRankings>{12214, {.loading = net::Loading::none, .silentWhenLost = true}},
};

inline constexpr ContestActions expedition{
    .state = {12601},
    .awards = {12613},
    .saveLineUp = {12602},
    .notices = {12606},
    .ownMessages = {12606},
    .attack = {12603},
    .withdraw = {12604},
    .manorDetail = {12605},
    .withdrawAndAttack = {12610},
    .contributions = {12608},
    .scoreCompare = InContestAction<ContestRankings>{12609},
    .crossRank = InContestAction<ContestRankings>{12607},
};

// Both kinds' servers know these under one id.
inline constexpr net::Action<BanditRequest, ContestAttackReply> attackBandit{12208};
inline constexpr net::Action<ReinforceRequest, ReinforcementReply> reinforce{12209};
inline constexpr net::Action<AccuseRequest, AccusationReply> accuse{12210};
/// No screen sends it; its meaning is the server's.
inline constexpr net::Action<InContest> request12211{12211};
inline constexpr InContestAction<ContestRankings> historyRank{12213};
inline constexpr net::Action<net::NoParams, WorshipReply> worship{12215};
inline constexpr net::Action<net::NoParams, PastExpeditions> pastExpeditions{12614};

inline constexpr net::Action<CalendarRequest, jianghuzhiMod::Calendar> calendar{11261};

}  // namespace contestActions
