/*
 * Feeds replies and pushes to the features that follow them. A snapshot taken before the reply's
 * callback travels in the `Exchange` to `afterReply`, where tasks and achievements use it along
 * with the request and reply. Fields that different replies may carry are applied separately by
 * `applyCommonFields`. Pushes reach tasks and achievements only.
 */
#include "game/login/model/replyHooks.h"

#include <algorithm>

#include "base/record.h"
#include "game/city/model/actions.h"
#include "game/pets/model/actions.h"
#include "game/role/model/actions.h"
#include "game/role/model/activateSkillMod.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/levelMod.h"
#include "game/services/model/actions.h"
#include "game/shop/model/actions.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/model/guideMod.h"
#include "game/world/model/actions.h"

namespace replyHooks {
namespace {

// A reply carries whichever of these it needs. The optionals tell a missing field from a given
// one, so an empty `BuffCache` that was sent is still applied, while a missing one changes
// nothing.
struct CommonFields {
    std::optional<int> CurrentPower;
    std::vector<std::int64_t> ResourceValue;
    std::vector<std::int64_t> SafeResource;
    std::optional<BuffMap> BuffCache;
    int BuffCacheRewrite = 0;
    std::optional<StatusMap> StatusCache;
    std::optional<SkillUpdate> NewSkill;
};
RECORD(CommonFields, CurrentPower, ResourceValue, SafeResource, BuffCache, BuffCacheRewrite, StatusCache, NewSkill)

/// The actions whose replies can change the fight power.
constexpr int powerChangingActions[] = {
    // a building is removed, or its upgrade ends
    cityActions::demolish.id,
    cityActions::finishWithIngots.id,
    cityActions::checkUpgrade.id,
    cityActions::speedUp.id,
    // a study ends
    servicesActions::finishStudyWithIngots.id,
    servicesActions::checkStudy.id,
    servicesActions::speedUpStudy.id,
    // a recruitment ends
    servicesActions::finishRecruitWithIngots.id,
    servicesActions::collectRecruits.id,
    servicesActions::speedUpRecruits.id,
    // a cure ends
    servicesActions::checkCure.id,
    servicesActions::finishCureWithIngots.id,
    servicesActions::speedUpCure.id,
    // guards are dismissed
    servicesActions::dismissHealthy.id,
    servicesActions::dismissWounded.id,
    // an own march or an enemy's arrives
    worldActions::arrival.id,
    worldActions::hostileArrival.id,
    // talents are learned or reset
    roleActions::learnTalent.id,
    roleActions::resetTalents.id,
    // an item is used
    shopActions::useItem.id,
    // pets take their seats
    petActions::saveSeats.id,
};

// Replies and pushes both come through here, so the two modules see the same context, tasks first.
void advanceTasks(const taskMod::HookContext& context) {
    taskMod::activate(context);
    achievementMod::activate(context);
}

}  // namespace

// The result is wrapped in `std::any`, so the caller can carry it without knowing its type.
// `afterReply` casts it back to `taskMod::Snapshot`, and that cast throws if the exchange holds
// another type or nothing.
std::any takeSnapshot(const Exchange& exchange) {
    return taskMod::getOtherData(exchange.actionId, exchange.request);
}

void applyCommonFields(const Value& reply) {
    const auto fields = record::read<CommonFields>(reply);
    // Passed on even when missing: an empty optional here, and empty vectors for the two resource
    // lists below.
    rtUtils::role::updateRolePower(fields.CurrentPower);
    rtUtils::role::resetAllResNum(fields.ResourceValue);
    rtUtils::role::resetSafeResNum(fields.SafeResource);
    // The second argument is true only for a `BuffCacheRewrite` of exactly 1; a missing field
    // reads as 0 and gives false.
    if (fields.BuffCache) buffMod::updateBuffCache(*fields.BuffCache, fields.BuffCacheRewrite == 1);
    if (fields.StatusCache) buffMod::updateStatusCache(*fields.StatusCache);
    if (fields.NewSkill) activateSkillMod::updateSkillList(*fields.NewSkill);
}

void afterReply(const Exchange& exchange) {
    advanceTasks(
        {exchange.actionId, exchange.request, exchange.reply, std::any_cast<taskMod::Snapshot>(exchange.snapshot)});

    if (exchange.actionId == cityActions::finishWithIngots.id || exchange.actionId == cityActions::checkUpgrade.id)
        levelMod::noteUpgradeEnded(exchange.reply, exchange.request);

    // Called with each id, whether or not it is in the list above; `changesPower`, wired below, is
    // what answers from that list.
    fightPowerMod::updateFightPower(exchange.actionId);

    // A refused reply also reaches the guide, with false as its second argument, since only status
    // 0 counts as success.
    guideMod::stepComplete(exchange.actionId, exchange.reply.get("Stat").asInt() == 0);
}

void afterPush(int commandId, const Value& payload) {
    // A push has no request and no snapshot, so `postData` stays empty. Its command id travels in
    // the same member as an action id, and `nType` tells the two apart.
    advanceTasks({.actionId = commandId, .postData = {}, .responseData = payload, .nType = taskMod::Source::push});
}

namespace {

// An action that is not in the list is answered with false, so a new action whose reply alters the
// fight power has to be added there.
const hookWiring::Answer answer{[] {
    fightPowerMod::changesPower = [](int actionId) { return std::ranges::count(powerChangingActions, actionId) > 0; };
}};

}  // namespace

}  // namespace replyHooks
