/*
 * Asks the server whether jobs whose time has run out are really done. Each factory wraps one poll
 * function in a closure with its own `CompletionCheck`; the poll function finds the job, compares
 * its end time with the clock, and asks only if the check allows it. `begin` opens the question
 * and hands back the callback that must close it: here `false` goes with an answer, `true` with a
 * refusal or failure.
 */
#include "game/hud/model/timedJobs.h"

#include <fmt/format.h>

#include "core/enums/world.h"
#include "core/net/netProtocol.h"
#include "game/city/model/buildingWorks.h"
#include "game/common/model/show.h"
#include "game/hud/model/completionCheck.h"
#include "game/hud/model/deadlines.h"
#include "game/role/model/activateSkillMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/mapPoint.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/techMod.h"
#include "game/trials/model/trialsMod.h"
#include "game/world/model/actions.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/model/worldMapLogicMod.h"

namespace timedJobs {
namespace {

using deadlines::secondsLeft;
using OnSettled = CompletionCheck::OnSettled;

// The lambda is `mutable` because the check lives inside it: what was asked in one run must still
// be known in the next.
Poller polling(void (*poll)(CompletionCheck&)) {
    return [poll, check = CompletionCheck()]() mutable { poll(check); };
}

void pollResearch(CompletionCheck& check) {
    const auto study = logicMod::getRecentTech();
    // At exactly 0 seconds left the research is asked about, while the cure, tower and upgrade
    // pollers wait until the time left is below 0.
    if (!study || secondsLeft(study->UpgradeEndTime) > 0) return;
    const auto job = std::to_string(study->TechId);
    if (check.mayAsk(job)) techMod::askTechUpgradeComplete(study->TechId, study->TechLevel, check.begin(job));
}

void pollCure(CompletionCheck& check) {
    const auto& cure = runtime::data::TbDiscipleCureQueue;
    if (!cure.isRunning() || secondsLeft(cure.EndTime) >= 0) return;
    if (check.mayAsk(cure.Id.text())) discipleMod::discipleCureComplete(cure.Id, check.begin(cure.Id.text()));
}

void finishTower(WatchTower& tower) {
    tower.Status = towerStatus::built;
    worldMapLogicMod::openHorizon(tower.X, tower.Y, tower.VisibleRange, true);
    worldMapLogicMod::closeHorizon(tower.X, tower.Y, enums::horizonRangeType::HALFTOWER, true);
    worldMapLogicMod::setWatchTowerBuildingStatus(tower.X, tower.Y, towerStatus::built);
    show::message(fmt::format("坐标({},{})的哨塔建造完成!", tower.X, tower.Y));
}

void askAboutTower(const Row<WatchTower>& tower, const OnSettled& settle) {
    // The row and `settle` are captured by value, since the reply comes after this function has
    // returned and its reference parameters are gone. A status other than built or gone closes the
    // question and leaves the tower as it was.
    const auto apply = [tower, settle](const TowerReply& reply) {
        settle(false);
        if (reply.TowerStatus == towerStatus::built) {
            finishTower(*tower);
        } else if (reply.TowerStatus == towerStatus::gone) {
            watchTowerMod::deleteTower(tower->Id);
            worldMapLogicMod::removePoint(tower->X, tower->Y);
        }
    };
    const auto refuse = [settle](const TowerReply& reply) {
        settle(true);
        netProtocol::showRefusal(reply);
    };
    // The last callback closes the question like a refusal, but shows the player nothing.
    worldActions::towerDetails.send({.TowerId = tower->Id}, apply, refuse, [settle] { settle(true); });
}

void pollTower(CompletionCheck& check) {
    const auto tower = watchTowerMod::getRecentBuildTower();
    if (!tower || secondsLeft(tower->CompleteTime) >= 0) return;
    if (check.mayAsk(tower->Id)) askAboutTower(tower, check.begin(tower->Id));
}

void pollTrials(CompletionCheck& check) {
    const auto march = trialsMod::getTrialsFight();
    // There is no job key here: a single open question blocks the next, and an `EndTime` equal to
    // now already counts as arrived.
    if (check.isAsking() || !march || march->EndTime > serverClock::now()) return;
    trialsMod::handleAfterTrialsFightArrive([settle = check.begin()] { settle(false); });
}

void pollUpgrades(CompletionCheck& check) {
    for (const auto& building : upgradingBuildings()) {
        const auto job = std::to_string(building->Position);
        // `mayAsk` is tested anew for each building, after `begin` for the one before, so the
        // check knows of questions opened earlier in the same loop.
        if (secondsLeft(building->UpgradeEndTime) >= 0 || !check.mayAsk(job)) continue;
        const auto settle = check.begin(job);
        buildingMod::askBuildingLvUpComplete(
            *building, [settle](const Reply&) { settle(false); }, [settle] { settle(true); });
    }
}

void pollSkill(CompletionCheck& check) {
    const auto skill = activateSkillMod::getRecentMixSkill();
    // A running buff is awaited first; the cooling time counts only when no buff end is stored.
    if (!skill || secondsLeft(skill->BuffEndTime.empty() ? skill->CoolingEndTime : skill->BuffEndTime) > 0) return;
    if (check.isAsking()) return;
    // A refusal answers neither way, so the slot stays asking and asks no more.
    const auto settle = check.begin();
    const auto settled = [settle] { settle(false); };
    activateSkillMod::handleAfterActivateSkillEnd(skill->TalentType, skill->TalentId, settled, settled);
}

}  // namespace

Poller newTechQueueItem() {
    return polling(pollResearch);
}

Poller newDiscipleCureQueue() {
    return polling(pollCure);
}

Poller newTowerQueue() {
    return polling(pollTower);
}

Poller newTrialsQueue() {
    return polling(pollTrials);
}

Poller newUpgradeQueue() {
    return polling(pollUpgrades);
}

Poller newSkillQueue() {
    return polling(pollSkill);
}

Rows<Building> upgradingBuildings() {
    auto buildings = buildingMod::getAllBuildings();
    // Filters the local list in place, which leaves the order of the remaining buildings as it
    // was.
    std::erase_if(buildings, [](const auto& building) { return building->IsDoingUpgrade != upgradeState::running; });
    return buildings;
}

}  // namespace timedJobs
