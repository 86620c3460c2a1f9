#pragma once

#include "core/net/reply.h"
#include "game/tasks/model/taskHook.h"

/// How the rules of tasks and of achievements read a reply's `Stat`.
namespace replyOutcome {

/// What it says in the reply to a march's arrival or return.
enum March {
    cityTaken = 0,
    defeated = 1,
    broughtHome = 2,
    mineTaken = 5,
    monsterSlain = 6,
    visited = 8,
    garrisoned = 10
};

inline int statusOf(const taskMod::HookContext& context) {
    return readStatus(context.responseData).Stat;
}

inline bool isAccepted(const taskMod::HookContext& context) {
    return statusOf(context) == replyStatus::SUCCESS;
}

}  // namespace replyOutcome
