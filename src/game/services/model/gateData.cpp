/*
 * Sends the requests that repair, unlock or rebuild the gate, its beasts and the city, and brings
 * the local records into line with the answer. The public functions supply an `apply` step for
 * their own change and leave the rest to `request`. That shared part updates the ingots, moves the
 * paused queues on and calls the listener. The state itself is changed through `gateMod`, apart
 * from the list of an unlock and the city's coordinates.
 */
#include "game/services/model/gateData.h"

#include "core/common/dates.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/show.h"
#include "game/rules/rounding.h"
#include "game/services/model/actions.h"
#include "game/services/model/gateMod.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"

namespace gateData {
namespace {

using servicesActions::GateReply;

using namespace gateMod;
using runtime::data::Role;

// `apply` must come first: after an exile it empties the recruit queues, so the postponing that
// follows finds no batches there. The listener comes last and is called without a test, so it must
// not be empty.
template <class Request>
void request(const net::Action<Request, GateReply>& action, const Request& params,
             std::function<void(const GateReply&)> apply, Listener listener) {
    action.send(params, [=](const GateReply& reply) {
        apply(reply);
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        recoverQueueEndTime(reply.PauseTime.value_or(0));
        if (reply.PauseTime) show::refreshCity();
        listener();
    });
}

// Needs an id with a row in the gate table, as the row is read without a test.
void restoreFully(int id) {
    updateGateData(id, getBuildingCfg(id)->Durable);
}

void settleCity(const GateReply& reply) {
    if (reply.TbCityGate) updateTbCityGate(*reply.TbCityGate);
    // Without both coordinates the city stays where it is, and the world map keeps what it
    // remembers.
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
    request(servicesActions::unlockBeast, {.GateId = id}, apply, std::move(listener));
}

void repair(int id, int points, Listener listener) {
    const auto apply = [id, points](const GateReply&) {
        // Added in 64 bits and only then narrowed, so the sum cannot overflow an int. A gate at
        // 300 with 200 points becomes 500; an id without a state counts from 0, and the update
        // then ignores it.
        updateGateData(id, logicMod::toInt(std::int64_t{points} + getGateData(id).value_or(GateState{}).durability));
        const auto item = getBuildingCfg(id)->repairItem();
        goodsMod::reduceItem(item.Type, item.Id, points);
    };
    request(servicesActions::repairGate, {.Durable = points, .GateId = id}, apply, std::move(listener));
}

void repairBrokenGate(bool withIngots, Listener listener) {
    // The same for both ways of paying, because ingots are settled in `request` from the reply.
    const auto apply = [](const GateReply&) {
        restoreFully(gateId);
        setMainCityStatus(CityStatus::normal);
    };
    request(withIngots ? servicesActions::finishGateWithIngots : servicesActions::rebuildGate, {.GateId = gateId},
            apply, std::move(listener));
}

void rebuildBeast(int id, Listener listener) {
    const auto apply = [id](const GateReply& reply) {
        // A fallback for a reply without an end time: with a `ReBuildCD` of 600 it lies 600
        // seconds after the server's present time.
        const auto usualEnd = common::secToDate(serverClock::now() + getBuildingCfg(id)->ReBuildCD);
        // The beast stays destroyed during the countdown; only its end time is recorded here.
        updateGateData(id, destroyed, reply.EndTime.value_or(usualEnd));
    };
    request(servicesActions::rebuildGate, {.GateId = id}, apply, std::move(listener));
}

void finishBeastWithIngots(int id, Listener listener) {
    const auto apply = [id](const GateReply&) { restoreFully(id); };
    request(servicesActions::finishGateWithIngots, {.GateId = id}, apply, std::move(listener));
}

void rebuildRuins(Place place, Listener listener) {
    // Staying in place updates the city only; moving elsewhere also sends the guards away and
    // clears their recruit queues.
    request(servicesActions::rebuildRuins, {.Flag = place}, place == Place::same ? settleCity : settleInExile,
            std::move(listener));
}

void rebuildAfterExile(Listener listener) {
    request(servicesActions::rebuildAfterExile, {}, settleInExile, std::move(listener));
}

}  // namespace gateData
