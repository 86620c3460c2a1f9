#pragma once

#include "core/net/netProtocol.h"
#include "game/alliance/model/allianceRecords.h"
#include "game/alliance/model/allianceReplies.h"

/// The alliance's requests. A listener runs on success only, unless its request says otherwise.
namespace allianceAction {

using netProtocol::Callback;

/// The list of alliances, rows counted from 0; a search in it; the card of one, by its id or else by its name.
void request_11001(int startPos, int endPos, Callback<AllianceListReply> listener);
void request_11003(const std::string& findName, int startPos, int endPos, Callback<AllianceListReply> listener);
struct Which {
    std::optional<std::string> allianceId;
    std::optional<std::string> allianceName;
};
/// `onRefusal` runs instead of the listener after the refusal has been shown.
void request_11002(const Which& alliance, Callback<AllianceCardReply> listener, std::function<void()> onRefusal = {});

/// The own alliance's summary.
void request_11004(Callback<AllianceSummaryReply> listener);
void request_11061(Callback<Reply> listener);

/// Founds an alliance. The listener also hears of names that are taken.
void request_11011(const std::string& name, const std::string& shortName, const std::string& outNotice,
                   Callback<AllianceNamingReply> listener);
/// Applies to join.
void request_11021(const std::string& allianceId, std::function<void()> listener);

/// Asks for help with the job at a position of the city.
void request_11102(int position, AllianceHelpType type, Callback<Reply> listener);
/// Help one member, or all. Both credit and celebrate what the help earned.
void request_11103(const std::string& helpId, Callback<AllianceHelpReply> listener);
void request_11104(Callback<AllianceHelpReply> listener);

// The rest are for members: outside an alliance they send nothing, say so, and leave the alliance map.

/// The own alliance's id, or nothing after that refusal.
std::optional<std::string> requireMembership();

/// Sends the action with the own alliance's id.
template <int actionId, class R = Reply>
void memberRequest(Value params, Callback<R> listener) {
    const auto allianceId = requireMembership();
    if (!allianceId) return;
    params["AllianceId"] = *allianceId;
    netProtocol::request<R>(actionId, std::move(params), std::move(listener));
}

template <int actionId, class R = Reply>
void memberQuery(Callback<R> listener) {
    memberRequest<actionId, R>({}, std::move(listener));
}

inline constexpr auto request_11005 = memberQuery<11005>;
inline constexpr auto request_11012 = memberQuery<11012>;  ///< The leader dismisses the alliance.
inline constexpr auto request_11022 = memberQuery<11022>;
inline constexpr auto request_11023 = memberQuery<11023>;  ///< Leaves it.
inline constexpr auto request_11026 = memberQuery<11026>;
inline constexpr auto request_11044 = memberQuery<11044, AlliancePaidReply>;  ///< Deposes the leader.
inline constexpr auto request_11901 = memberQuery<11901>;                     ///< The leader's election.

// Lists, whose screens name the form of the reply: `request_11041<MembersReply>(listener)`.
template <class R>
inline constexpr auto request_11024 = memberQuery<11024, R>;  ///< `ApplyData`
template <class R>
inline constexpr auto request_11041 = memberQuery<11041, R>;  ///< `AllianceRoleData`
template <class R>
inline constexpr auto request_11101 = memberQuery<11101, R>;  ///< `AllianceHelpData`
template <class R>
inline constexpr auto request_11111 = memberQuery<11111, R>;  ///< `WarData`
template <class R>
inline constexpr auto request_11112 = memberQuery<11112, R>;  ///< `WarHistoryData`

/// Hands over the leadership; sets a rank; expels.
void request_11013(const std::string& changeRid, Callback<Reply> listener);
void request_11042(const std::string& changeRid, int authLv, Callback<Reply> listener);
void request_11043(const std::string& revokeRid, Callback<Reply> listener);

/// Accepts or refuses an application. The listener also hears `Stat` 1: the applicant has joined elsewhere.
void request_11025(const std::string& applyId, bool isAllowable, Callback<Reply> listener);

void request_11031(int flagId, Callback<AlliancePaidReply> listener);

struct Notices {
    std::optional<std::string> outNotice;
    std::optional<std::string> inNotice;
};
void request_11032(const Notices& notices, Callback<Reply> listener);

struct ApplySettings {
    bool recommend = false;  ///< Members may recommend themselves as deputy.
    bool check = false;      ///< Joining needs an audit.
};
void request_11033(ApplySettings settings, Callback<Reply> listener);

/// Renames. The listener also hears of names that are taken.
void request_11062(const std::string& name, const std::string& shortName, Callback<AllianceNamingReply> listener);

/// Votes in the election; stands for it.
void request_11902(const std::string& voteRid, Callback<Reply> listener);
void request_11903(const std::string& desc, Callback<Reply> listener);

}  // namespace allianceAction
