#pragma once

#include "game/alliance/model/actions.h"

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
void request_11103(const WireId& helpId, Callback<AllianceHelpReply> listener);
void request_11104(Callback<AllianceHelpReply> listener);

// The rest are for members: outside an alliance they send nothing, say so, and leave the alliance map.

/// The own alliance's id, or nothing after that refusal.
std::optional<std::string> requireMembership();

/// Sends the action with the own alliance's id.
template <class Request, class Answer>
void memberRequest(const net::Action<Request, Answer>& action, Request request, Callback<Answer> listener) {
    const auto allianceId = requireMembership();
    if (!allianceId) return;
    request.AllianceId = *allianceId;
    action.send(request, std::move(listener));
}

void request_11005(Callback<Reply> listener);
void request_11012(Callback<Reply> listener);  ///< The leader dismisses the alliance.
void request_11022(Callback<Reply> listener);
void request_11023(Callback<Reply> listener);  ///< Leaves it.
void request_11026(Callback<Reply> listener);
void request_11044(Callback<AlliancePaidReply> listener);  ///< Deposes the leader.
void request_11901(Callback<Reply> listener);              ///< The leader's election.

void request_11024(Callback<ApplicantsReply> listener);
void request_11041(Callback<MembersReply> listener);
void request_11101(Callback<HelpRequestsReply> listener);
void request_11111(Callback<WarsReply> listener);
void request_11112(Callback<WarHistoryReply> listener);

/// Hands over the leadership; sets a rank; expels.
void request_11013(const std::string& changeRid, Callback<Reply> listener);
void request_11042(const std::string& changeRid, int authLv, Callback<Reply> listener);
void request_11043(const std::string& revokeRid, Callback<Reply> listener);

/// Accepts or refuses an application. The listener also hears `Stat` 1: the applicant has joined elsewhere.
void request_11025(const WireId& applyId, bool isAllowable, Callback<Reply> listener);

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
