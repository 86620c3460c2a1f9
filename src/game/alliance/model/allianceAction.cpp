/*
 * Sends the alliance's requests, one function per action id, and sorts out their replies. Requests
 * that need only the membership go through memberRequest; those whose failures the caller words
 * itself go through sendAccepting. The two help requests also update the shared TbAllianceHelp and
 * TbAlliance tables, with creditHelp as their common step, before the listener runs. Listeners can
 * thus read the tables as already up to date.
 */
#include "game/alliance/model/allianceAction.h"

#include <algorithm>
#include <ranges>

#include "game/alliance/model/allianceMod.h"
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"

void fromValue(const Value& value, HelpedMasters& masters) {
    // The field comes as a single id or as a list: 7 becomes a list of one, and 7 and 9 stay a
    // list of two. Readers of HelpedMasters need only handle a list.
    masters.ids = value.toNumber() ? std::vector{value.asInt()} : record::read<std::vector<int>>(value);
}

namespace allianceAction {
namespace {

using namespace runtime::data;

// The highest status that founding and renaming hand to their caller.
constexpr int lastNamingStatus = 9;
// Also the upper bound for audit, so status 1 goes to the listener and 2 is shown as a refusal.
constexpr int applicantJoinedElsewhere = 1;
constexpr Millis barrageInterval = 700ms;

/// For actions whose statuses up to `lastAccepted` are outcomes that the caller words itself.
template <class Request, class Answer>
void sendAccepting(const net::Action<Request, Answer>& action, int lastAccepted, const Request& request,
                   const Callback<Answer>& listener) {
    // Success goes straight to the listener; the last argument handles refusals. With a bound of
    // 9, status 4 still reaches the listener, while 10 or -1 only shows the refusal. The handler
    // copies the bound and the listener because it runs after this function has returned.
    action.send(request, listener, [=](const Answer& reply) {
        if (reply.Stat < 0 || reply.Stat > lastAccepted) return netProtocol::showRefusal(reply);
        if (listener) listener(reply);
    });
}

using namespace allianceActions;

// Books what a help earned, for one help or for all. The gains arrive as amounts to add, so call
// it once per reply; a second call would count them twice.
void creditHelp(const AllianceHelpReply& reply) {
    if (reply.DonateAdd > 0) {
        allianceMod::addAllianceMemberAtt(&AllianceMembership::TotalDonate, reply.DonateAdd);
        // The shield hides only the celebration; the donation above is credited either way.
        if (!allianceMod::getIsShieldDonate()) {
            celebrate::allianceGain({.num = reply.DonateAdd, .txt = "donate", .setY = 180, .delay = 1300ms});
        }
    }
    // The level comes as a new value, not as a gain, and a reply without one keeps the present
    // level.
    TbAlliance.Level = reply.AllianceLv.value_or(TbAlliance.Level);
    if (reply.AllianceExpAdd > 0) {
        allianceMod::addAllianceAtt(&Alliance::Exp, reply.AllianceExpAdd);
        celebrate::allianceGain({.num = reply.AllianceExpAdd, .txt = "reputation", .setY = 260, .delay = 1200ms});
    }
}

}  // namespace

void request_11001(int startPos, int endPos, Callback<AllianceListReply> listener) {
    list.send({.StartPos = startPos, .EndPos = endPos}, std::move(listener));
}

void request_11002(const Which& alliance, Callback<AllianceCardReply> listener, std::function<void()> onRefusal) {
    card.send({.AllianceId = alliance.allianceId, .AllianceName = alliance.allianceName}, std::move(listener),
              [onRefusal = std::move(onRefusal)](const AllianceCardReply& reply) {
                  netProtocol::showRefusal(reply);
                  // Runs after the refusal has been shown, so a screen can close or reset itself;
                  // it may be empty.
                  if (onRefusal) onRefusal();
              });
}

void request_11003(const std::string& findName, int startPos, int endPos, Callback<AllianceListReply> listener) {
    search.send({.FindName = findName, .StartPos = startPos, .EndPos = endPos}, std::move(listener));
}

void request_11004(Callback<AllianceSummaryReply> listener) {
    summary.send({}, [listener = std::move(listener)](const AllianceSummaryReply& reply) {
        if (!listener) return;
        if (reply.Level >= 1) return listener(reply);
        // A level below the first is drawn in digit pictures that have no minus.
        AllianceSummaryReply held = reply;
        // Levels 0 and -1 both become 1, while 1 and above are passed on untouched. The change is
        // made on a copy because the reply is const.
        held.Level = 1;
        listener(held);
    });
}

void request_11061(Callback<Reply> listener) {
    action11061.send({}, std::move(listener));
}

void request_11011(const std::string& name, const std::string& shortName, const std::string& outNotice,
                   Callback<AllianceNamingReply> listener) {
    // No membership check, unlike renaming, since a founder has no alliance yet.
    sendAccepting(found, lastNamingStatus, {.Name = name, .ShortName = shortName, .OutNotice = outNotice}, listener);
}

void request_11021(const std::string& allianceId, std::function<void()> listener) {
    // Drops the reply and turns it into a call without arguments, for callers that only need to
    // know that the application went through.
    apply.send({.AllianceId = allianceId}, [listener = std::move(listener)](const Reply&) {
        if (listener) listener();
    });
}

void request_11102(int position, AllianceHelpType type, Callback<Reply> listener) {
    askHelp.send({.Position = position, .Type = type}, std::move(listener));
}

void request_11103(const WireId& helpId, Callback<AllianceHelpReply> listener) {
    helpOne.send({.HelpId = helpId}, [=](const AllianceHelpReply& reply) {
        // The guard keeps the count from falling below zero when it is already used up.
        if (TbAllianceHelp.CanHelpNum > 0) --TbAllianceHelp.CanHelpNum;
        celebrate::helper(nth(reply.MasterId.ids, 1, 1), std::nullopt);
        // Comes before the listener, which may redraw from the level and totals changed here.
        creditHelp(reply);
        if (listener) listener(reply);
    });
}

void request_11104(Callback<AllianceHelpReply> listener) {
    // Serves as both the success and the refusal handler, so it must test the status itself.
    const auto onReply = [listener = std::move(listener)](const AllianceHelpReply& reply) {
        // Cleared before the status is tested, so a refusal also leaves no helps to offer.
        TbAllianceHelp.CanHelpNum = 0;
        if (!reply.ok()) return netProtocol::showRefusal(reply);

        creditHelp(reply);
        // The bubbles set off in the list's order, each as its own delay, with none drawn at random.
        Millis delay{};
        // The delay grows before each use: three ids set off at 700, 1400 and 2100 ms. An empty
        // list shows nothing.
        for (const int masterId : reply.MasterId.ids) {
            delay += barrageInterval;
            celebrate::helper(masterId, delay);
        }
        // Must follow the clearing of CanHelpNum, so that badges drawn from it show the new count.
        show::badges();
        if (listener) listener(reply);
    };
    // Passed twice on purpose: with only the first, a refusal would skip the clearing of the
    // count. Each copy keeps its own listener.
    helpAll.send({}, onReply, onReply);
}

std::optional<std::string> requireMembership() {
    // Gives the alliance id, or nothing once the player is no longer a member. In that case the
    // overlay is left and the message shown here, so a caller only has to stop.
    auto allianceId = allianceMod::getAllianceInfo();
    if (!allianceId) {
        allianceMod::leaveOverlayScene();
        show::message("操作失败，你已不在该联盟");
    }
    return allianceId;
}

void request_11005(Callback<Reply> listener) {
    // The empty braces leave AllianceId blank at this point, as do the similar calls below.
    memberRequest(action11005, {}, std::move(listener));
}

void request_11012(Callback<Reply> listener) {
    memberRequest(disband, {}, std::move(listener));
}

void request_11022(Callback<Reply> listener) {
    memberRequest(action11022, {}, std::move(listener));
}

void request_11023(Callback<Reply> listener) {
    memberRequest(leave, {}, std::move(listener));
}

void request_11026(Callback<Reply> listener) {
    memberRequest(action11026, {}, std::move(listener));
}

void request_11044(Callback<AlliancePaidReply> listener) {
    memberRequest(deposeLeader, {}, std::move(listener));
}

void request_11901(Callback<Reply> listener) {
    memberRequest(election, {}, std::move(listener));
}

void request_11024(Callback<ApplicantsReply> listener) {
    memberRequest(applicants, {}, std::move(listener));
}

void request_11041(Callback<MembersReply> listener) {
    memberRequest(members, {}, std::move(listener));
}

void request_11101(Callback<HelpRequestsReply> listener) {
    memberRequest(helpRequests, {}, std::move(listener));
}

void request_11111(Callback<WarsReply> listener) {
    memberRequest(wars, {}, std::move(listener));
}

void request_11112(Callback<WarHistoryReply> listener) {
    memberRequest(warHistory, {}, std::move(listener));
}

void request_11013(const std::string& changeRid, Callback<Reply> listener) {
    // Only the fields special to the action are named. Designated initialisers may skip AllianceId
    // but must keep the struct's order.
    memberRequest(handOver, {.ChangeRid = changeRid}, std::move(listener));
}

void request_11042(const std::string& changeRid, int authLv, Callback<Reply> listener) {
    memberRequest(setRank, {.ChangeRid = changeRid, .AuthLv = authLv}, std::move(listener));
}

void request_11043(const std::string& revokeRid, Callback<Reply> listener) {
    memberRequest(expel, {.RevokeRid = revokeRid}, std::move(listener));
}

void request_11025(const WireId& applyId, bool isAllowable, Callback<Reply> listener) {
    // Only the check matters here, as the request has no field for the alliance id. Without
    // membership nothing is sent and the listener is not called.
    if (!requireMembership()) return;
    sendAccepting(audit, applicantJoinedElsewhere, {.ApplyId = applyId, .IsAllowable = isAllowable ? 1 : 0}, listener);
}

void request_11031(int flagId, Callback<AlliancePaidReply> listener) {
    memberRequest(changeFlag, {.FlagId = flagId}, std::move(listener));
}

void request_11032(const Notices& notices, Callback<Reply> listener) {
    // Both optionals are passed as they are, so a notice that was not given stays absent.
    memberRequest(changeNotice, {.OutNotice = notices.outNotice, .InNotice = notices.inNotice}, std::move(listener));
}

void request_11033(ApplySettings settings, Callback<Reply> listener) {
    memberRequest(applySettings, {.Recommend = settings.recommend ? 1 : 0, .Check = settings.check ? 1 : 0},
                  std::move(listener));
}

void request_11062(const std::string& name, const std::string& shortName, Callback<AllianceNamingReply> listener) {
    // Does the check itself instead of using memberRequest, because the naming statuses need
    // sendAccepting. The id found by the check goes into the request.
    const auto allianceId = requireMembership();
    if (!allianceId) return;
    sendAccepting(renameAlliance, lastNamingStatus, {.AllianceId = *allianceId, .Name = name, .ShortName = shortName},
                  listener);
}

void request_11902(const std::string& voteRid, Callback<Reply> listener) {
    // The candidate's id goes out as given, with no check here that the player is standing for
    // election.
    memberRequest(vote, {.VoteRid = voteRid}, std::move(listener));
}

void request_11903(const std::string& desc, Callback<Reply> listener) {
    memberRequest(standForElection, {.Desc = desc}, std::move(listener));
}

}  // namespace allianceAction
