#pragma once

#include <cstdint>
#include <optional>

#include "base/value.h"
#include "core/enums/march.h"
#include "core/enums/task.h"
#include "game/rules/tableTypes.h"

/// Keeps the home and daily tasks current between logins, by looking at every reply and push. The server stays the
/// authority on whether a task can be claimed.
namespace taskMod {

/// What a reply's callback is about to change.
struct Snapshot {
    std::optional<enums::atkTargetType> IsResource;  ///< Of the march that arrives.
    std::optional<int> TargetLv;
    std::optional<int> DiscipleType;  ///< Of the recruits that are ready.
    std::optional<std::int64_t> ProduceNum;
    std::optional<std::int64_t> GameGold;
    std::optional<AwardTriple> gainedItem;  ///< No request of this client reports one.
};

enum class Source { reply = 1, push = 2 };

/// Rules read the request and the reply by the field names of whichever action it was.
struct HookContext {
    int actionId = 0;  ///< Or the push's id.
    const Value& postData;
    const Value& responseData;
    Snapshot otherData;
    Source nType = Source::reply;
};

Snapshot getOtherData(int actionId, const Value& postData);
void activate(const HookContext& context);

/// Evaluates the tasks that are fresh from the server: all, or those of one kind.
void init();
void init(enums::taskBusinessType kind);

/// Links the dungeon task that asks for this design to the instance that has been opened.
void recordTaskProgress(int dungeonCfgId, const std::string& dungeonId);

}  // namespace taskMod
