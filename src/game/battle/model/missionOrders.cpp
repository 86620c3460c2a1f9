/*
 * Recalls a march, or ends it at once for ingots, and brings the local data into line with the
 * reply. finishForIngots tests the march again, sends one of two requests, and hands the outcome
 * to the handler for a return or for a fight. The callback comes last, after the local data has
 * changed.
 */
#include "game/battle/model/missionOrders.h"

#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/actions.h"
#include "game/world/model/marchOutcomes.h"
#include "game/world/model/marchRtUtils.h"

using enums::fightStatus;

namespace missionOrders {
namespace {

constexpr int fightLost = 1;

void applyFight(MarchOutcome outcome, const Row<FightRecord>& march) {
    auto& role = runtime::data::Role;
    // Experience is taken over only along with a level; if the reply has no experience, the old
    // value stays.
    if (outcome.BadaoLevel) {
        role.BadaoLevel = *outcome.BadaoLevel;
        role.BadaoExp = outcome.BadaoExp.value_or(role.BadaoExp);
    }
    if (outcome.BattleShortReport) outcome.BattleShortReport->IsWinner = outcome.ok() ? 1 : 0;
    logicMod::handleAfterArmyFight(outcome, march);
}

}  // namespace

void sendHome(Row<FightRecord> march, std::function<void()> done) {
    rtUtils::fightRecord::recall(march, [=] {
        rtUtils::enemyFight::removeEnemyFightToXY(march->TargetX, march->TargetY);
        done();
    });
}

bool canFinish(const FightRecord& march) {
    return march.Status == fightStatus::MARCH || march.Status == fightStatus::RETURN;
}

void finishForIngots(Row<FightRecord> march, fightStatus quotedStatus, std::function<void()> done) {
    // The march may have moved on since the price was quoted, so its existence and status are
    // tested again before anything is sent.
    if (!logicMod::isFightRecordExist(march->Id) || march->Status != quotedStatus || !canFinish(*march)) return;
    const bool isReturn = quotedStatus == fightStatus::RETURN;
    const auto& action = isReturn ? worldActions::callBack : worldActions::speedUpMarch;
    action.exchange({.FightId = march->Id}, [=](const Value& reply) {
        auto outcome = readReply<MarchOutcome>(reply);
        // A lost fight is a valid result of a sped-up march and is processed like a victory. Other
        // failures show the refusal and end here, without calling `done`.
        if (!outcome.ok() && (isReturn || outcome.Stat != fightLost)) return netProtocol::showRefusal(outcome);

        // Here the field is the balance after paying, not ingots brought home.
        record::merge(runtime::data::Role.GameGold, reply["GameGold"]);
        outcome.GameGold = 0;
        if (isReturn) {
            logicMod::handleAfterArmyReturn(outcome, march);
        } else {
            applyFight(outcome, march);
        }
        done();
    });
}

}  // namespace missionOrders
