#pragma once

#include <functional>

#include "game/contest/model/contestReplies.h"

/// The attack that a push reports: the manor's new state, and who attacked from where.
struct ManorAttack : ManorState {
    std::string RoleGuid;
    std::optional<int> LeaveManor;
};
RECORD_EXTENDS(ManorAttack, ManorState, RoleGuid, LeaveManor)

/// What the contest scene answers for the ten pushes of its kind, while it is shown. The model has already applied
/// them to the role status.
struct ContestPushView {
    std::function<void(const ContestNotice&)> notice;
    std::function<void(const ManorAttack&)> attacked;
    std::function<void(int manorId)> freed;
    /// The guards seized one manor (the box open over it asks the manor again), or one of several (it takes the
    /// record).
    std::function<void(int manorId, const std::string& endTime)> seized;
    std::function<void(int manorId, const std::string& endTime)> guarded;
    std::function<void(std::int64_t score)> scored;
    /// The player's manor was attacked; `lost` when its garrison is gone. The attacker is absent when unnamed.
    std::function<void(const std::optional<std::string>& attacker, bool lost)> ownAttacked;
    std::function<void(int manorId, const ManorBuff& buff)> buffed;
};

namespace pvpMod {

/// Listens to the current kind's pushes until `cleanPush`.
void createPvpPushListener(ContestPushView view);
void cleanPush();

}  // namespace pvpMod
