/*
 * Builds the request record for each contest call and hands it to the action that the current kind
 * of contest, or the shared action list, declares. Most calls pass through `ask`, which stamps the
 * id of the contest being shown on the request and then uses `send`. An action that one kind may
 * lack goes through the second `ask`, which checks for it first. `getManorData` sets the kind that
 * later calls read, so it has to run before them when the kind changes. Answers reach only the
 * caller's callback: the role data is read here and never written.
 */
#include "game/contest/model/pvpRequests.h"

#include "base/fault.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/contest/model/contestBackEnd.h"
#include "game/contest/model/pvpMod.h"
#include "game/rules/formationText.h"

namespace pvpMod {
namespace {

using namespace contestActions;

const ContestActions& actions() {
    // Fetched for each request and kept nowhere, so no function here holds on to actions taken
    // before a change of kind.
    return backEnd().actions;
}

bool isHegemony() {
    return getPvpType() == ContestKind::hegemony;
}

int heldManor() {
    // No `Occupy` and an `Occupy` of 0 both mean that no manor is held, and both give 0.
    return getPvpRoleData().Occupy.value_or(0);
}

/// Sends under the declaration's policy.
template <class Request, class Answer>
void send(const net::Action<Request, Answer>& action, const Request& request, Callback<Answer> callback,
          Asking asking) {
    // Stays empty unless the caller gave a handler. Wrapping an empty one would give `action.send`
    // a callback that looks set but has nothing to run. The wrapper is needed because the caller's
    // handler takes a plain `Reply`, while the action wants one that takes its own answer type.
    Callback<Answer> onRefusal;
    if (asking.onRefusal)
        onRefusal = [onRefusal = std::move(asking.onRefusal)](const Answer& reply) { onRefusal(reply); };
    action.send(request, std::move(callback), std::move(onRefusal));
}

/// A request about the contest being shown.
template <class Request, class Answer>
void ask(const net::Action<Request, Answer>& action, Request request, Callback<Answer> callback, Asking asking = {}) {
    // The request is taken by value so that the id can be written into it. Whatever id is stored
    // at this moment goes out, an absent one included.
    request.ActivityId = getActivityId();
    send(action, request, std::move(callback), std::move(asking));
}

/// One that only the other kind of contest has.
template <class Request, class Answer>
void ask(const std::optional<net::Action<Request, Answer>>& action, Request request, Callback<Answer> callback) {
    // Nothing is sent then and the callback is dropped without a call, so a caller that waits for
    // it hears nothing.
    if (!action) return fault::record("this kind of contest has no such request");
    ask(*action, std::move(request), std::move(callback));
}

/// The expedition is fought by servers, so it does not ask for the alliance.
AllianceRequest allianceRequest() {
    if (!isHegemony()) return {};
    return {.AllianceId = allianceMod::getAllianceInfo()};
}

NoticesRequest noticesRequest(const NoticePage& page) {
    return {.MessageId = page.MessageId, .RoleId = page.RoleId, .Num = page.Num};
}

}  // namespace

void getManorData(Callback<ContestReply> callback, ContestKind kind, bool isSimple, Asking asking) {
    // Must come first: `isHegemony()` below already reads the new kind.
    setPvpType(kind);
    StateRequest request;
    // Asking for the simple form has no effect on the hegemony, whose request leaves the field
    // unset.
    if (isSimple && !isHegemony()) request.Simple = 1;
    // Goes through `send` and not `ask`, so this request carries no activity id.
    send(actions().state, request, std::move(callback), std::move(asking));
}

void getAwardList(Callback<ContestAwards> callback, bool isAlliance) {
    AwardsRequest request;
    // The hegemony gets an explicit 0 or 1. For the expedition the field stays unset, whatever
    // `isAlliance` says.
    if (isHegemony()) request.IsAlliance = isAlliance ? 1 : 0;
    ask(actions().awards, request, std::move(callback));
}

void changeDisciple(Callback<Reply> callback, const Formation& embattle, bool isAffirm) {
    ask(actions().saveLineUp, {.Disciple = formationText(embattle), .IsAffirm = isAffirm ? 1 : 0}, std::move(callback));
}

void getMessage(Callback<ContestNotices> callback, const NoticePage& page, Asking asking) {
    ask(actions().notices, noticesRequest(page), std::move(callback), std::move(asking));
}

void getOwnMessages(Callback<ManorMessages> callback, std::optional<WireId> lastId, Asking asking) {
    // The player's own id narrows the notices to his, and `Num` is left unset.
    const NoticePage page{.MessageId = std::move(lastId), .RoleId = runtime::getRoleGuid()};
    ask(actions().ownMessages, noticesRequest(page), std::move(callback), std::move(asking));
}

void occupyManor(Callback<ContestAttackReply> callback, const Assault& assault) {
    ask(actions().attack,
        {.Disciple = formationText(assault.embattle), .IsRaid = assault.isRaid ? 1 : 0, .ManorId = assault.targetId},
        std::move(callback));
}

void withdrawManor(Callback<WithdrawalReply> callback) {
    // The manor is read from the role data at the time of the call, so this has to run before
    // `leaveHolding()` sets `Occupy` to 0.
    ask(actions().withdraw, {.ManorId = heldManor()}, std::move(callback));
}

void withdrawAndAttack(Callback<ContestAttackReply> callback, const Assault& assault) {
    // One request names both manors: with manor 3 held and 5 as the target, `LeaveId` is 3 and
    // `AttackId` is 5.
    ask(actions().withdrawAndAttack,
        {.Disciple = formationText(assault.embattle),
         .IsRaid = assault.isRaid ? 1 : 0,
         .LeaveId = heldManor(),
         .AttackId = assault.targetId},
        std::move(callback));
}

void getManorDetail(Callback<ManorDetail> callback, int manorId) {
    ask(actions().manorDetail, {.ManorId = manorId}, std::move(callback));
}

void getCurrentRank(Callback<ContestRankings> callback) {
    ask(actions().currentRank, {}, std::move(callback));
}

void getHistoryRank(Callback<ContestRankings> callback) {
    // Taken from the shared actions and not from `actions()`, so the kind of contest does not
    // choose it.
    ask(historyRank, {}, std::move(callback));
}

void getRoleRank(Callback<ContestRankings> callback) {
    ask(actions().roleRank, allianceRequest(), std::move(callback));
}

void getCurrentDonate(Callback<ContestRankings> callback) {
    ask(actions().contributions, allianceRequest(), std::move(callback));
}

void getScoreCompare(Callback<ContestRankings> callback) {
    ask(actions().scoreCompare, {}, std::move(callback));
}

void getCrossRank(Callback<ContestRankings> callback) {
    ask(actions().crossRank, {}, std::move(callback));
}

void worship(Callback<WorshipReply> callback) {
    // Sent directly, without an activity id. The name has to be qualified, because a plain
    // `worship` would find this function instead of the action.
    contestActions::worship.send({}, std::move(callback));
}

}  // namespace pvpMod

namespace innAction {

using netProtocol::Callback;

void attackBandit(Callback<ContestAttackReply> callback, const pvpMod::Assault& assault) {
    // `targetId` is the bandit's id here, where `occupyManor` reads the same field as a manor's.
    pvpMod::ask(
        contestActions::attackBandit,
        {.Disciple = formationText(assault.embattle), .IsRaid = assault.isRaid ? 1 : 0, .MonsterId = assault.targetId},
        std::move(callback));
}

void reinforce(Callback<ReinforcementReply> callback, const TroopMap& troops) {
    // The troops travel as JSON text inside the one field, not as a nested record.
    pvpMod::ask(contestActions::reinforce, {.Disciple = json::encode(record::write(troops))}, std::move(callback));
}

void accuse(Callback<AccusationReply> callback, int manorId, const std::string& holderId, int items) {
    pvpMod::ask(contestActions::accuse, {.ManorId = manorId, .RoleId = holderId, .Num = items}, std::move(callback));
}

void request_12211(Callback<Reply> callback) {
    pvpMod::ask(contestActions::request12211, {}, std::move(callback));
}

}  // namespace innAction
