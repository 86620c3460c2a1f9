#include "game/services/model/gateData.h"

#include "core/common/dates.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/show.h"
#include "game/rules/roleRtUtils.h"
#include "game/rules/rounding.h"
#include "game/services/model/gateMod.h"
#include "game/shop/model/goodsMod.h"

namespace gateData {
namespace {

using namespace gateMod;
using runtime::data::Role;

struct NewPlace {
    std::optional<int> X;
    std::optional<int> Y;
};
RECORD(NewPlace, X, Y)

struct GateReply : Reply {
    std::optional<std::int64_t> GameGold;
    std::optional<int> PauseTime;
    std::optional<std::vector<GateState>> GateList;
    std::optional<std::string> EndTime;
    std::optional<CityGate> TbCityGate;
    NewPlace UpdateFields;
    std::optional<TroopMap> HurtStat;
};
RECORD(GateReply, GameGold, PauseTime, GateList, EndTime, TbCityGate, UpdateFields, HurtStat)

void request(int actionId, Value params, std::function<void(const GateReply&)> apply, Listener listener) {
    netProtocol::request<GateReply>(actionId, std::move(params), [=](const GateReply& reply) {
        apply(reply);
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        recoverQueueEndTime(reply.PauseTime.value_or(0));
        if (reply.PauseTime) show::refreshCity();
        listener();
    });
}

void restoreFully(int id) {
    updateGateData(id, getBuildingCfg(id)->Durable);
}

void settleCity(const GateReply& reply) {
    if (reply.TbCityGate) updateTbCityGate(*reply.TbCityGate);
    if (!reply.UpdateFields.X || !reply.UpdateFields.Y) return;
    Role.X = *reply.UpdateFields.X;
    Role.Y = *reply.UpdateFields.Y;
    runtime::worldMap = {};  // The remembered centre and the lord's sight were those of the old place.
}

void settleInExile(const GateReply& reply) {
    settleCity(reply);
    banishSoldierFunc(reply.HurtStat);
}

}  // namespace

void unlockBeast(int id, Listener listener) {
    const auto apply = [](const GateReply& reply) {
        if (reply.GateList) runtime::data::TbCityGate.GateList = *reply.GateList;
    };
    request(10130, {{"GateId", id}}, apply, std::move(listener));
}

void repair(int id, int points, Listener listener) {
    const auto apply = [id, points](const GateReply&) {
        updateGateData(id, logicMod::toInt(std::int64_t{points} + getGateData(id).value_or(GateState{}).durability));
        const auto item = getBuildingCfg(id)->repairItem();
        goodsMod::reduceItem(item.Type, item.Id, points);
    };
    request(10131, {{"Durable", points}, {"GateId", id}}, apply, std::move(listener));
}

void repairBrokenGate(bool withIngots, Listener listener) {
    const auto apply = [](const GateReply&) {
        restoreFully(gateId);
        setMainCityStatus(CityStatus::normal);
    };
    request(withIngots ? 10133 : 10132, {{"GateId", gateId}}, apply, std::move(listener));
}

void rebuildBeast(int id, Listener listener) {
    const auto apply = [id](const GateReply& reply) {
        const auto usualEnd = common::secToDate(serverClock::now() + getBuildingCfg(id)->ReBuildCD);
        updateGateData(id, destroyed, reply.EndTime.value_or(usualEnd));
    };
    request(10132, {{"GateId", id}}, apply, std::move(listener));
}

void finishBeastWithIngots(int id, Listener listener) {
    const auto apply = [id](const GateReply&) { restoreFully(id); };
    request(10133, {{"GateId", id}}, apply, std::move(listener));
}

void rebuildRuins(Place place, Listener listener) {
    request(10134, {{"Flag", place}}, place == Place::same ? settleCity : settleInExile, std::move(listener));
}

void rebuildAfterExile(Listener listener) {
    request(10135, {}, settleInExile, std::move(listener));
}

}  // namespace gateData
