#include "game/login/model/replyHooks.h"

#include "base/record.h"
#include "game/role/model/activateSkillMod.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/levelMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/model/guideMod.h"

namespace replyHooks {
namespace {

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

void advanceTasks(const taskMod::HookContext& context) {
    taskMod::activate(context);
    achievementMod::activate(context);
}

}  // namespace

std::any takeSnapshot(const Exchange& exchange) {
    return taskMod::getOtherData(exchange.actionId, exchange.request);
}

void applyCommonFields(const Value& reply) {
    const auto fields = record::read<CommonFields>(reply);
    rtUtils::role::updateRolePower(fields.CurrentPower);
    rtUtils::role::resetAllResNum(fields.ResourceValue);
    rtUtils::role::resetSafeResNum(fields.SafeResource);
    if (fields.BuffCache) buffMod::updateBuffCache(*fields.BuffCache, fields.BuffCacheRewrite == 1);
    if (fields.StatusCache) buffMod::updateStatusCache(*fields.StatusCache);
    if (fields.NewSkill) activateSkillMod::updateSkillList(*fields.NewSkill);
}

void afterReply(const Exchange& exchange) {
    advanceTasks(
        {exchange.actionId, exchange.request, exchange.reply, std::any_cast<taskMod::Snapshot>(exchange.snapshot)});

    levelMod::activate(exchange.actionId, exchange.reply, exchange.request);

    fightPowerMod::updateFightPower(exchange.actionId);

    guideMod::stepComplete(exchange.actionId, exchange.reply.get("Stat").asInt() == 0);
}

void afterPush(int commandId, const Value& payload) {
    advanceTasks({.actionId = commandId, .postData = {}, .responseData = payload, .nType = taskMod::Source::push});
}

}  // namespace replyHooks
