/*
 * Keeps the listeners of all events in one map and calls those of a name when it is dispatched.
 * Adding checks the name against a closed list and ties the subscription to its owner, whose
 * removal takes it out again. A dispatch collects ids first and looks each up just before its
 * call, so callbacks may add and remove listeners while it runs.
 */
#include "core/event/eventManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/fault.h"
#include "core/event/listenerCount.h"
#include "platform/display.h"

namespace eventManager {
namespace {

// The closed set of names. Each feature declares the events that it dispatches, with their payloads, in its
// model/events.h; a name outside this set is refused.
constexpr std::string_view knownNames[] = {
    "taskAchieve",
    "taskGetAward",
    "achievementGetAward",
    "achievementAchieve",
    "titleAchieve",
    "titleNewToOld",
    "discipleRecruiting",
    "discipleRecruited",
    "discipleCure",
    "techStudy",
    "buildingConstruction",
    "buildingUpgrade",
    "buildingLvUp",
    "buildingLvUpSpeed",
    "buildingHarvest",
    "buildingRemove",
    "trialsCityBattle",
    "trialsFightFinish",
    "trialsUpdateChapterAward",
    "trialsUpdateReport",
    "trialsGetLostSkill",
    "activityUpdateRedBall",
    "worldBossFightStatusChange",
    "worldBossRoleRankChange",
    "worldBossAllnRankChange",
    "worldBossFormationChange",
    "worldBossLifeUpate",
    "worldBossAppear",
    "worldBossBeKilled",
    "worldBossNewAcitvity",
    "petGetNew",
    "petDelete",
    "petRankUp",
    "petClassUp",
    "petLevelUp",
    "petItemUpdate",
    "petUpdateFormation",
    "petCall",
};

struct Subscription {
    std::string_view name;
    Owner owner;
    ListenerKind kind;
    std::function<void(const void*)> callback;
};

std::map<std::uint64_t, Subscription> subscriptions;
// The first listener gets 1, so a default Listener with id 0 matches nothing.
std::uint64_t lastId = 0;

}  // namespace

Listener addByName(std::string_view name, Owner owner, ListenerKind kind, std::function<void(const void*)> callback) {
    const auto known = std::ranges::find(knownNames, name);
    if (known == std::end(knownNames)) throw std::invalid_argument("eventName no exist");
    const auto object = owner.hold();
    for (const auto& [id, subscription] : subscriptions) {
        if (subscription.name == *known && subscription.kind == kind && subscription.owner.hold() == object) {
            return Listener{id};
        }
    }
    const Listener listener{++lastId};
    // Dropping the callback with its owner frees whatever handles it has captured.
    if (object) object->onRemove([listener] { removeEventListener(listener); });
    // With an owner that is already gone nothing is stored, and the id returned matches no entry.
    if (owner.isAlive()) subscriptions[listener.id] = {*known, std::move(owner), kind, std::move(callback)};
    return listener;
}

// Ids rise, so listeners are called in the order of adding. With ids 3, 5 and 8, if 3 removes 5
// and adds 9, then 5 is skipped, 8 is still called and 9 waits for the next dispatch.
void dispatchByName(std::string_view name, const void* payload) {
    std::vector<std::uint64_t> due;
    for (const auto& [id, subscription] : subscriptions) {
        if (subscription.name == name) due.push_back(id);
    }
    for (const auto id : due) {
        const auto found = subscriptions.find(id);
        if (found == subscriptions.end()) continue;
        auto callback = owned(found->second.owner, found->second.callback);
        fault::guard(name, [&] { callback(payload); });
    }
}

// The entry leaves the map before its callback is destroyed, so a captured object whose end
// removes further listeners finds the map whole. An unknown id does nothing.
void removeEventListener(Listener listener) {
    const auto removed = subscriptions.extract(listener.id);
}

std::size_t listenerCount() {
    return subscriptions.size();
}

// lastId runs on, so a Listener from before cannot remove one that is added later.
void clean() {
    const auto removed = std::exchange(subscriptions, {});
}

}  // namespace eventManager
