/*
 * Handles the timed online award and the daily sign-in. The award's phase is computed from the
 * stored time and the server clock, and only the ready phase sends a request; the others show a
 * message or do nothing. Replies credit the goods first, then update the stored state, and last
 * celebrate or call back.
 */
#include "game/city/model/dailyAwards.h"

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/city/model/actions.h"
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/shop/model/goodsAwards.h"

namespace buildingMod {
namespace {

/// A longer wait means that the next award is tomorrow's.
constexpr std::int64_t longestWaitSeconds = 5400;

void receiveOnlineAward(const OnlineAwardReply& reply) {
    goodsMod::awardAllGoods(reply.AwardList);
    // An empty time keeps the stored one.
    if (!reply.NextAwardTime.empty()) runtime::data::Role.NextOnlineAwardTime = reply.NextAwardTime;
    // Only the first award is celebrated, though all were credited.
    if (!reply.AwardList.empty()) celebrate::onlineAward(reply.AwardList.front());
}

}  // namespace

OnlineAwardState getOnlineAwardState() {
    const auto readyAt = common::dateToSec(runtime::data::Role.NextOnlineAwardTime);
    // Zero seconds stands for no award time at all.
    if (readyAt == 0) return {};
    const auto secondsLeft = readyAt - serverClock::now();
    // At exactly 0 seconds left the award is still counting; it is ready from the next second on.
    if (secondsLeft < 0) return {OnlineAwardPhase::ready};
    // 5400 seconds still count down, while 5401 mean that today's awards are over.
    return {secondsLeft > longestWaitSeconds ? OnlineAwardPhase::overForToday : OnlineAwardPhase::counting,
            secondsLeft};
}

void getOnlineAward() {
    switch (getOnlineAwardState().phase) {
        case OnlineAwardPhase::none:
            return;
        case OnlineAwardPhase::ready:
            return actions::building::collectOnlineAward(receiveOnlineAward);
        case OnlineAwardPhase::counting:
            return show::message("正在清点货物,请稍等片刻!");
        case OnlineAwardPhase::overForToday:
            return show::message("今日货物已清点完毕!");
    }
}

void getSignInInfo(netProtocol::Callback<SignInStateReply> callback) {
    actions::building::fetchSignInState([callback](const SignInStateReply& reply) {
        // Set by the reply, not by the request, so a refused fetch leaves the box marked as
        // unopened.
        runtime::ui.hasOpenSignInBox = true;
        if (callback) callback(reply);
    });
}

void signIn(std::function<void(const Awards& awards)> signedIn) {
    cityActions::signIn.send({}, [signedIn = std::move(signedIn)](const SignInReply& reply) {
        goodsMod::awardAllGoods(reply.AwardList);
        // Set before `signedIn` runs, so the listener already sees today as signed.
        runtime::ui.isSignInToday = 1;
        if (signedIn) signedIn(reply.AwardList);
    });
}

void refreshAmounts() {
    cityActions::refreshAmounts.send();
}

}  // namespace buildingMod
