/*
 * Answers what is under study and what the next level needs, and sends the requests that start,
 * hurry or finish a study. Successful replies change the records through models::tech, along with
 * resources, ingots or buffs, before the caller's callback runs. handleTechLevelUp is the shared
 * end of a study, reached by paying ingots, by items that use up the remaining time, and by asking
 * for the outcome.
 */
#include "game/services/model/techMod.h"

#include <fmt/format.h>

#include "core/net/netProtocol.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/show.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/queueLimits.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/buildingRecords.h"
#include "game/services/model/actions.h"
#include "game/services/model/speedMod.h"
#include "game/services/model/tech.h"
#include "game/shop/model/roleRtUtils.h"

namespace techMod {
namespace {

using servicesActions::StudyEndedReply;
using servicesActions::StudyStartedReply;

}  // namespace

Row<Tech> getTechInfo(int techId) {
    return models::tech::getTechInfo(techId);
}

int getUpgradeTechNum() {
    const auto runs = [](const Row<Tech>& study) { return study->IsDoingUpgrade == upgradeState::running; };
    return static_cast<int>(std::ranges::count_if(runtime::data::TbTechLevel, runs));
}

std::vector<Ref<const TechnologyRow>> getUpgradeTechList() {
    std::vector<Ref<const TechnologyRow>> queue;
    // Walking the design table instead of the records gives the table's order and leaves out a
    // record without a row. A paused study is included, unlike in getUpgradeTechNum.
    for (const auto& technique : getSetting::TcTechnology) {
        const auto study = getTechInfo(technique.TechId);
        if (study && study->IsDoingUpgrade != upgradeState::idle) queue.emplace_back(&technique);
    }
    return queue;
}

bool isStudying(int techId) {
    const auto study = getTechInfo(techId);
    return study && study->IsDoingUpgrade == upgradeState::running;
}

std::int64_t getStudySecondsLeft(int techId) {
    const auto study = getTechInfo(techId);
    return study ? serverClock::secondsUntil(study->UpgradeEndTime) : 0;
}

double getStudyProgress(int techId) {
    const auto next = getNextLevel(techId);
    // Without a next level, or with a time that is not positive, there is nothing to divide by, so
    // the progress is 0.
    if (!next || next->UpgradeSecond <= 0) return 0;
    // With 600 seconds in the table and 150 left this is 1 - 150 / 600 = 0.75. If more is left
    // than the table says, the floor gives 0 instead of a negative share.
    return std::max(1 - static_cast<double>(getStudySecondsLeft(techId)) / next->UpgradeSecond, 0.0);
}

Ref<const TechLevelRow> getNextLevel(int techId) {
    const int level = roleSkillMod::getTechLevel(techId);
    // Adding 1 to the largest int would overflow, so that level counts as the highest.
    if (level == std::numeric_limits<int>::max()) return {};
    return roleSkillMod::getTcTechLevel(techId, level + 1);
}

NodeState getNodeState(int techId) {
    const auto next = getNextLevel(techId);
    // At the highest level no condition remains, so the node counts as unlocked.
    if (!next) return NodeState::unlock;
    // The building is tested before the earlier techniques, so a node that lacks both reports
    // buildingLock.
    if (!roleSkillMod::chkTechBuildingLv(next->UnlockCondition.TechLevel)) return NodeState::buildingLock;
    if (roleSkillMod::chkPreTechLv(next->UnlockCondition.PreTechList)) return NodeState::unlock;
    return roleSkillMod::getTechLevel(techId) > 0 ? NodeState::preTechLock : NodeState::buildingLock;
}

void techStudy(int techId, const ResVector& need, std::function<void()> callback) {
    if (getUpgradeTechNum() >= logicMod::getQueueLimit(logicMod::QueueKind::tech)) {
        show::question({.content = "当前研究队列已满。", .haveCancel = false});
        return;
    }
    // The record and the resources change only once the reply is in, so a refused study costs
    // nothing here. The lambda copies need, because the caller's vector may be gone by then.
    servicesActions::study.send({.TechId = techId}, [=](const StudyStartedReply& reply) {
        models::tech::studyTech(techId, reply.UpgradeEndTime);
        rtUtils::role::reduceAllResNum(need);
        if (callback) callback();
    });
}

void techStudySpeedUseGold(int techId, std::function<void()> callback) {
    servicesActions::finishStudyWithIngots.send({.TechId = techId}, [=](const StudyEndedReply& reply) {
        // The ingots are set from the reply, not worked out here.
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        handleTechLevelUp(techId, reply.NowLevel, reply.BuffCache);
        if (callback) callback();
    });
}

void techStudySpeedUseItem(int techId, int itemId, std::int64_t number, std::function<void()> callback) {
    const servicesActions::TechItemRequest request{.ItemId = itemId, .Num = number, .TechId = techId};
    servicesActions::speedUpStudy.send(request, [=](const StudyEndedReply& reply) {
        // The end moves before the level is looked at, so the time saved stays on the record if
        // the study goes on. Without a record this gives 0, which counts as already over.
        const auto endTime = models::tech::updateTechTime(techId, speedMod::secondsSaved(itemId, number));
        // The two clocks may differ by a second, so a reply without a level leaves the study to the HUD's poll.
        if (reply.NowLevel && endTime <= serverClock::now()) {
            handleTechLevelUp(techId, reply.NowLevel, reply.BuffCache);
        } else {
            show::message("加速成功");
        }
        if (callback) callback();
    });
}

// Unlike the optional callbacks above, onSettled is called without a test, so it must hold a
// function.
void askTechUpgradeComplete(int techId, int level, std::function<void(bool isRefused)> onSettled) {
    const auto finish = [techId, onSettled](const StudyEndedReply& reply) {
        fightPowerMod::updateTxtFightPower();
        handleTechLevelUp(techId, reply.NowLevel, reply.BuffCache);
        onSettled(false);
    };
    const auto refuse = [onSettled](const StudyEndedReply& reply) {
        netProtocol::showRefusal(reply);
        onSettled(true);
    };
    // The last handler shows nothing itself but also settles with true, so the caller cannot tell
    // that ending from a refusal.
    servicesActions::checkStudy.send({.TechId = techId, .Level = level}, finish, refuse,
                                     [onSettled] { onSettled(true); });
}

void handleTechLevelUp(int techId, std::optional<int> level, const BuffMap& buffCache) {
    // This comes first because the message below reads the level back from the record. It also
    // adds a missing record.
    models::tech::techLevelUp(techId, level);
    buffMod::updateBuffCache(buffCache);
    const auto design = getSetting::TcTechnology.find(&TechnologyRow::TechId, techId);
    const auto study = getTechInfo(techId);
    // A technique without a design row still gets its level and buffs, but no message.
    if (design && study) show::message(fmt::format("{}升级到Lv.{}", design->TechName, study->TechLevel));
}

}  // namespace techMod
