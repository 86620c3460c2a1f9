/*
 * Brings the player's own marches to their next stage once their end date has passed, and works
 * out where they stand on the map meanwhile. settleNext walks the marches and hands a due one to
 * resolve, which chooses the question by the march's status; the reply then goes to an apply
 * function that updates the record and the map. One check is shared by these questions, so at most
 * one is out at a time. Withdrawing and calling back are started by the player instead and do not
 * pass through that check.
 */
#include "game/hud/model/ownMarches.h"

#include <algorithm>

#include "core/enums/world.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/hud/model/deadlines.h"
#include "game/world/model/actions.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/marchOutcomes.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldLookups.h"
#include "game/world/model/worldMapLogicMod.h"

namespace ownMarches {
namespace {

using enum enums::fightStatus;
using runtime::data::Role;
using worldMapLogicMod::Occupier;
using OnSettled = CompletionCheck::OnSettled;

// A visit ends without asking the server, so the way home gets this fixed length: a visit settled
// at 1000 ends its return at 1020.
constexpr std::int64_t visitReturnSeconds = 20;

/// The `Stat` of an arrival (10708). The other codes up to `last` are fights without a winner, or turn the army back.
namespace arrival {
constexpr std::array won{0, 5, 6};
constexpr std::array lost{1, 7};
constexpr int notYet = 3;
constexpr int gathering = 4;
constexpr int guarding = 10;
constexpr int last = 19;
}  // namespace arrival

/// The `Stat` of every other question when it comes too early.
constexpr int notYet = 1;

using worldActions::TurnReply;

/// Hands over every reply, whatever its status.
template <class Request, class R>
void ask(const net::Action<Request, R>& action, const Request& request, const OnSettled& settle,
         std::function<void(const R&)> apply) {
    // The question is closed before its reply is applied, so the check is already free while the
    // apply function runs.
    const auto onReply = [settle, apply](const R& reply) {
        settle(false);
        apply(reply);
    };
    action.send(request, onReply, onReply, [settle] { settle(false); });
}

// An early question is an expected answer and stays silent; the march is still due and is asked
// about again on a later pass.
void showUnlessEarly(const Reply& refusal) {
    if (refusal.Stat != notYet) netProtocol::showRefusal(refusal);
}

void applyArrival(MarchOutcome outcome, const Row<FightRecord>& march) {
    if (outcome.Stat < 0 || outcome.Stat > arrival::last) return netProtocol::showRefusal(outcome);
    // This comes before the codes are told apart, so a level sent with an early or a gathering
    // reply is taken over too. Missing experience keeps its old value.
    if (outcome.BadaoLevel) {
        Role.BadaoLevel = *outcome.BadaoLevel;
        Role.BadaoExp = outcome.BadaoExp.value_or(Role.BadaoExp);
    }
    if (outcome.Stat == arrival::notYet) return;
    if (outcome.Stat == arrival::gathering) return logicMod::handleAfterArmyArrive(outcome, march);
    if (outcome.Stat == arrival::guarding) return logicMod::handleAfterArmyDefendArrive(outcome, march);

    // The code decides the winner over what the report says: 5 sets 1 and 7 sets 0. A code in
    // neither list, such as 2, leaves the report as it came. The outcome is a copy, so it can be
    // edited here.
    if (auto& report = outcome.BattleShortReport) {
        if (std::ranges::count(arrival::won, outcome.Stat)) report->IsWinner = 1;
        if (std::ranges::count(arrival::lost, outcome.Stat)) report->IsWinner = 0;
    }
    logicMod::handleAfterArmyFight(outcome, march);
}

void applyReturn(const MarchOutcome& outcome, const Row<FightRecord>& march) {
    // Three codes count as being home. Of the others, 1 means too early and is passed over in
    // silence, and the rest are shown as refusals.
    constexpr std::array arrivedHome{0, 2, 3};
    if (!std::ranges::count(arrivedHome, outcome.Stat)) return showUnlessEarly(outcome);
    logicMod::handleAfterArmyReturn(outcome, march);
}

void closeGatheringSight(const FightRecord& march) {
    worldMapLogicMod::closeHorizon(march.TargetX, march.TargetY, enums::horizonRangeType::COLLECTARMY, true);
}

void applyGatheringEnd(const TurnReply& reply, FightRecord& march) {
    if (!reply.ok()) return showUnlessEarly(reply);
    const int x = march.TargetX;
    const int y = march.TargetY;
    turnHome(march, reply.EndTime);
    closeGatheringSight(march);
    rtUtils::enemyFight::removeEnemyFightToXY(x, y);
    worldMapLogicMod::updateMapElement();

    // A point with something left stays on the map without an occupant. An emptied one is hidden
    // and loses its data if it belongs to the world's resources, and is removed altogether
    // otherwise.
    if (reply.RemainRes > 0) {
        worldMapLogicMod::setResPosOccupy(x, y, Occupier::nobody);
    } else if (worldMapLogicMod::getWorldResource(x, y)) {
        worldMapLogicMod::setResPosOccupy(x, y, Occupier::hidden);
        worldMapLogicMod::removePointData(x, y);
    } else {
        worldMapLogicMod::removePoint(x, y);
    }
}

// Spies are asked about by `SpyRecordId` instead of `FightId`. Since `apply` sees only successful
// outcomes, the handlers need not deal with early replies or refusals.
void askAboutSpy(const net::Action<worldActions::SpyRecordRequest, MarchOutcome>& action, const Row<FightRecord>& spy,
                 const OnSettled& settle, void (*apply)(const MarchOutcome&, Row<FightRecord>)) {
    ask<worldActions::SpyRecordRequest, MarchOutcome>(
        action, {.SpyRecordId = spy->Id}, settle,
        [spy, apply](const MarchOutcome& outcome) { outcome.ok() ? apply(outcome, spy) : showUnlessEarly(outcome); });
}

void endVisit(const Row<FightRecord>& march) {
    MarchOutcome outcome;
    outcome.Status = RETURN;
    outcome.EndTime = common::secToDate(serverClock::now() + visitReturnSeconds);
    logicMod::handleAfterVisit(outcome, march);
}

// The check is opened inside the branches that ask, not up front. A visit or a kind that is not
// asked about thus leaves it free, and settleNext can go on to the next march in the same pass.
void resolve(const Row<FightRecord>& march, CompletionCheck& check) {
    using worldActions::FightRequest;
    const FightRequest request{.FightId = march->Id};
    switch (march->Status) {
        case MARCH:
        case GO_DEFEND:
            return ask<FightRequest, MarchOutcome>(worldActions::arrival, request, check.begin(),
                                                   [march](const auto& outcome) { applyArrival(outcome, march); });
        case RETURN:
        case CALL_BACK:
            return ask<FightRequest, MarchOutcome>(worldActions::homecoming, request, check.begin(),
                                                   [march](const auto& outcome) { applyReturn(outcome, march); });
        case COLLECT:
            return ask<FightRequest, TurnReply>(worldActions::gatheringEnd, request, check.begin(),
                                                [march](const auto& reply) { applyGatheringEnd(reply, *march); });
        case GO_SPY:
            return askAboutSpy(worldActions::spyArrival, march, check.begin(), logicMod::handleAfterSpyArrive);
        case SPY_RETURN:
        case SPY_CALL_BACK:
            return askAboutSpy(worldActions::spyHomecoming, march, check.begin(), logicMod::handleAfterSpyReturn);
        case VISITING:
            return endVisit(march);
        case WORLD_BOSS_MARCH:
        case WORLD_BOSS_RETURN:
        case WORLD_BOSS_CALL_BACK:
            return worldBossMod::handleWorldBossQueueArrive(march, [settle = check.begin()] { settle(false); });
        default:
            return;  // The server settles the other kinds unasked.
    }
}

}  // namespace

// For these statuses the end date has no meaning: settleNext never treats them as due, and placeOf
// puts them on their target.
bool isTimed(enums::fightStatus status) {
    return !std::ranges::count(std::array{STAND_BY, DEFEND, DOING_DEFEND_FRIEND, WORLD_BOSS_ATTACKING}, status);
}

bool isHomeward(enums::fightStatus status) {
    return logicMod::isHomewardStatus(status);
}

double Progress::share() const {
    // With 30 of 100 seconds left the share is 0.7. An overdue march would exceed 1 and is held
    // there, and a march without a travel time counts as arrived, which also avoids dividing by
    // zero.
    return total > 0 ? std::clamp(static_cast<double>(total - remaining) / total, 0.0, 1.0) : 1;
}

Progress progressOf(const FightRecord& march) {
    return {deadlines::secondsLeft(march.EndTime), logicMod::getMarchTravelTime(march)};
}

Point placeOf(const FightRecord& march) {
    const auto tile = [](double x, double y) { return Point{x, y}; };
    const Point target = tile(march.TargetX, march.TargetY);
    if (!isTimed(march.Status) || march.Status == COLLECT || march.Status == VISITING) return target;

    // Both coordinates are needed for a start of its own; otherwise the march is taken to have set
    // out from the city.
    const Point origin = march.FromX && march.FromY ? tile(*march.FromX, *march.FromY) : tile(Role.X, Role.Y);
    const Point travelled = (target - origin) * progressOf(march).share();
    // From (10,10) to (20,30) with a share of 0.25, the distance covered is (2.5,5). An outbound
    // march stands at (12.5,15), a homeward one at (17.5,25), as it starts from the target.
    return isHomeward(march.Status) ? target - travelled : origin + travelled;
}

void settleNext(CompletionCheck& check) {
    for (const auto& march : rtUtils::fightRecord::getFightRecordByUseQueue(true)) {
        if (check.isAsking()) return;
        const bool isDue = isTimed(march->Status) && deadlines::secondsLeft(march->EndTime) < 0;
        // A march that has used up its asks is passed over and does not block those behind it.
        // takeAsk must stay behind the date test, since it counts.
        if (isDue && deadlines::takeAsk(*march)) resolve(march, check);
    }
}

void withdraw(const Row<FightRecord>& march) {
    // The status is read before the recall, because the callback must go by what the army was
    // doing then. Only a gathering army has a sight to close and a point to give up.
    recall(march, [march, wasGathering = march->Status == COLLECT] {
        rtUtils::enemyFight::removeEnemyFightToXY(march->TargetX, march->TargetY);
        if (!wasGathering) return;
        closeGatheringSight(*march);
        worldMapLogicMod::setResPosOccupy(march->TargetX, march->TargetY, Occupier::nobody);
    });
}

bool canCallBack(enums::fightStatus status) {
    return status == MARCH || status == GO_DEFEND || status == GO_SPY;
}

void callBack(const Row<FightRecord>& march, std::function<void()> onCalledBack) {
    worldActions::callBack.exchange({.FightId = march->Id, .Status = march->Status},
                                    [march, onCalledBack](const Value& value) {
                                        const auto reply = readReply<TurnReply>(value);
                                        if (!reply.ok()) return netProtocol::showRefusal(reply);
                                        march->StartTime = reply.StartTime;
                                        march->EndTime = reply.EndTime;
                                        // The status is tested again when the reply arrives, as
                                        // the march may have moved on since the request. Spies get
                                        // a status of their own so that resolve later asks about
                                        // them as spies.
                                        if (canCallBack(march->Status))
                                            march->Status = march->Status == GO_SPY ? SPY_CALL_BACK : CALL_BACK;
                                        // The callback is called without a test, so it must not be
                                        // empty. It runs before the map update, which then
                                        // includes its changes.
                                        onCalledBack();
                                        worldMapLogicMod::updateMapElement();
                                    });
}

}  // namespace ownMarches
