#include "game/contest/model/pvpRequests.h"

#include "base/fault.h"
#include "core/net/action.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/contest/model/contestBackEnd.h"
#include "game/contest/model/pvpMod.h"
#include "game/rules/formationText.h"

namespace pvpMod {
namespace {

const ContestActions& actionIds() {
    return backEnd().actions;
}

bool isHegemony() {
    return getPvpType() == ContestKind::hegemony;
}

int heldManor() {
    return getPvpRoleData().Occupy.value_or(0);
}

template <class R>
void send(int actionId, Value params, Callback<R> callback, Asking asking) {
    net::Policy policy;
    if (asking.isPoll) policy.loading = net::Loading::none;
    auto onReply = [callback = std::move(callback), onRefusal = std::move(asking.onRefusal)](const Value& value) {
        const R reply = readReply<R>(value);
        if (reply.ok()) {
            if (callback) callback(reply);
        } else if (onRefusal) {
            onRefusal(reply);
        } else {
            netProtocol::showRefusal(reply);
        }
    };
    net::sendWithPolicy(actionId, policy, std::move(params), std::move(onReply), {});
}

/// A request about the contest being shown.
template <class R>
void ask(std::optional<int> actionId, Value params, Callback<R> callback, Asking asking = {}) {
    if (!actionId) return fault::record("this kind of contest has no such request");
    params["ActivityId"] = record::write(getActivityId());
    if (*actionId == 12214) return netProtocol::request<R>(*actionId, std::move(params), std::move(callback));
    send<R>(*actionId, std::move(params), std::move(callback), std::move(asking));
}

Value assaultParams(const Assault& assault, const char* targetKey) {
    return {{targetKey, assault.targetId},
            {"Disciple", formationText(assault.embattle)},
            {"IsRaid", assault.isRaid ? 1 : 0}};
}

/// The expedition is fought by servers, so it does not ask for the alliance.
Value allianceParams() {
    if (!isHegemony()) return {};
    return {{"AllianceId", record::write(allianceMod::getAllianceInfo())}};
}

}  // namespace

void getManorData(Callback<ContestReply> callback, ContestKind kind, bool isSimple, Asking asking) {
    setPvpType(kind);
    Value params = Value::map();
    if (isSimple && !isHegemony()) params["Simple"] = 1;
    send<ContestReply>(actionIds().state, std::move(params), std::move(callback), std::move(asking));
}

void getAwardList(Callback<ContestAwards> callback, bool isAlliance) {
    Value params;
    if (isHegemony()) params["IsAlliance"] = isAlliance ? 1 : 0;
    ask<ContestAwards>(actionIds().awards, std::move(params), std::move(callback));
}

void changeDisciple(Callback<Reply> callback, const Formation& embattle, bool isAffirm) {
    ask<Reply>(actionIds().saveLineUp, {{"Disciple", formationText(embattle)}, {"IsAffirm", isAffirm ? 1 : 0}},
               std::move(callback));
}

void getMessage(Callback<ContestNotices> callback, const NoticePage& page, Asking asking) {
    ask<ContestNotices>(actionIds().notices, record::write(page), std::move(callback), std::move(asking));
}

void getOwnMessages(Callback<ManorMessages> callback, std::optional<std::string> lastId, Asking asking) {
    const NoticePage page{.MessageId = std::move(lastId), .RoleId = runtime::getRoleGuid()};
    ask<ManorMessages>(actionIds().notices, record::write(page), std::move(callback), std::move(asking));
}

void occupyManor(Callback<ContestAttackReply> callback, const Assault& assault) {
    ask<ContestAttackReply>(actionIds().attack, assaultParams(assault, "ManorId"), std::move(callback));
}

void withdrawManor(Callback<WithdrawalReply> callback) {
    ask<WithdrawalReply>(actionIds().withdraw, {{"ManorId", heldManor()}}, std::move(callback));
}

void withdrawAndAttack(Callback<ContestAttackReply> callback, const Assault& assault) {
    Value params = assaultParams(assault, "AttackId");
    params["LeaveId"] = heldManor();
    ask<ContestAttackReply>(actionIds().withdrawAndAttack, std::move(params), std::move(callback));
}

void getManorDetail(Callback<ManorDetail> callback, int manorId) {
    ask<ManorDetail>(actionIds().manorDetail, {{"ManorId", manorId}}, std::move(callback));
}

void getCurrentRank(Callback<ContestRankings> callback) {
    ask<ContestRankings>(actionIds().currentRank, {}, std::move(callback));
}

void getHistoryRank(Callback<ContestRankings> callback) {
    ask<ContestRankings>(12213, {}, std::move(callback));
}

void getRoleRank(Callback<ContestRankings> callback) {
    ask<ContestRankings>(actionIds().roleRank, allianceParams(), std::move(callback));
}

void getCurrentDonate(Callback<ContestRankings> callback) {
    ask<ContestRankings>(actionIds().contributions, allianceParams(), std::move(callback));
}

void getScoreCompare(Callback<ContestRankings> callback) {
    ask<ContestRankings>(actionIds().scoreCompare, {}, std::move(callback), {.isPoll = true});
}

void getCrossRank(Callback<ContestRankings> callback) {
    ask<ContestRankings>(actionIds().crossRank, {}, std::move(callback));
}

void worship(Callback<WorshipReply> callback) {
    netProtocol::request<WorshipReply>(12215, {}, std::move(callback));
}

}  // namespace pvpMod

namespace innAction {

using netProtocol::Callback;

void attackBandit(Callback<ContestAttackReply> callback, const pvpMod::Assault& assault) {
    pvpMod::ask<ContestAttackReply>(12208, pvpMod::assaultParams(assault, "MonsterId"), std::move(callback));
}

void reinforce(Callback<ReinforcementReply> callback, const TroopMap& troops) {
    pvpMod::ask<ReinforcementReply>(12209, {{"Disciple", json::encode(record::write(troops))}}, std::move(callback));
}

void accuse(Callback<AccusationReply> callback, int manorId, const std::string& holderId, int items) {
    pvpMod::ask<AccusationReply>(12210, {{"ManorId", manorId}, {"RoleId", holderId}, {"Num", items}},
                                 std::move(callback));
}

void request_12211(Callback<Reply> callback) {
    pvpMod::ask<Reply>(12211, {}, std::move(callback));
}

}  // namespace innAction
