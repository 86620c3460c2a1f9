/*
 * Connects the current contest kind's pushes to the callbacks of a view. The listeners share one
 * constant copy of the view, and the handlers that change the player's role data do so before they
 * call it, so a callback that reads the data finds the new state. `createPvpPushListener` and
 * `cleanPush` both ask `backEnd()` when called, so the kind must not change between them, or the
 * wrong ids are removed.
 */
#include "game/contest/model/contestPushes.h"

#include <memory>

#include "core/net/pushMod.h"
#include "game/contest/model/contestBackEnd.h"
#include "game/contest/model/pvpMod.h"

namespace {

using namespace contestPushes;
using View = std::shared_ptr<const ContestPushView>;

constexpr int noNoticeType = 2;

void leaveIfHeld(int manorId) {
    if (pvpMod::getPvpRoleData().Occupy == manorId) pvpMod::setPvpRoleData({.Occupy = 0});
}

/// Listens to a push that may carry a notice: the map's strip shows it before the push does anything else.
template <class Payload, class Handler>
void listenWithNotice(const net::Push<Payload>& push, const View& view, Handler handler) {
    push.listen([view, handler](const Payload& payload) {
        const auto& message = payload.Message;
        // Only `notice` may be left empty. The view's other callbacks are called without a test,
        // so whoever fills the view must set them.
        if (message && message->EventType != noNoticeType && view->notice) view->notice(*message);
        handler(*view, payload);
    });
}

void onOwnAttacked(const ContestPushView& view, const OwnAttackPush& push) {
    bool lost = false;
    // An absent `ManorDisciple` leaves the garrison as it was, whereas an empty one means that
    // nobody is left: the manor is given up and the view hears `lost` as true.
    if (push.ManorDisciple) {
        pvpMod::setPvpRoleData({.ManorDisciple = push.ManorDisciple});
        if (push.ManorDisciple->empty()) {
            pvpMod::setPvpRoleData({.Occupy = 0});
            lost = true;
        }
    }
    if (push.HomeDisciple) pvpMod::setPvpRoleData({.HomeDisciple = push.HomeDisciple});
    view.ownAttacked(push.AName, lost);
}

void onManySeized(const ContestPushView& view, const ManySeizedPush& push) {
    for (const auto& entry : push.Manors) {
        for (const auto& [id, endTime] : entry) {
            // The ids arrive as the keys of a map, so they are converted to numbers before they
            // can be compared with `Occupy`.
            const int manorId = record::read<int>(Value(id));
            leaveIfHeld(manorId);
            view.guarded(manorId, endTime);
        }
    }
}

}  // namespace

namespace pvpMod {

void createPvpPushListener(ContestPushView shown) {
    const auto& pushes = backEnd().pushes;
    const View view = std::make_shared<const ContestPushView>(std::move(shown));
    listenWithNotice(pushes.attacked, view,
                     [](const ContestPushView& to, const AttackPush& push) { to.attacked(push); });
    listenWithNotice(pushes.freed, view,
                     [](const ContestPushView& to, const ManorPush& push) { to.freed(push.ManorId); });
    // An accusation changes nothing here beyond the notice, so its handler is empty.
    listenWithNotice(pushes.accused, view, [](const ContestPushView&, const NoticePush&) {});
    listenWithNotice(pushes.seized, view, [](const ContestPushView& to, const SeizedPush& push) {
        leaveIfHeld(push.ManorId);
        to.seized(push.ManorId, push.EndTime);
    });
    listenWithNotice(pushes.scored, view, [](const ContestPushView& to, const ScorePush& push) {
        if (push.Score) to.scored(*push.Score);
    });
    pushes.ownAttacked.listen([view](const OwnAttackPush& push) { onOwnAttacked(*view, push); });
    pushes.manySeized.listen([view](const ManySeizedPush& push) { onManySeized(*view, push); });
    listenWithNotice(pushes.buffed, view, [](const ContestPushView& to, const BuffPush& push) {
        if (push.Buff) to.buffed(push.ManorId, *push.Buff);
    });
}

void cleanPush() {
    for (const int id : backEnd().getPushTable()) pushMod::removePushListner(id);
}

}  // namespace pvpMod
