/*
 * Declares the request and reply records of the task, guide and achievement actions, and binds
 * each action id to its types. Callers fill a request and pass it to the action's `send`, as
 * `achievementMod::submit` does with `claimAchievement`.
 */
#pragma once

#include <string>

#include "core/enums/task.h"
#include "core/net/action.h"
#include "game/rules/goodsRecords.h"
#include "game/tasks/model/taskMod.h"

/// The tasks' and achievements' actions on the game server.
namespace tasksActions {

struct TaskRequest {
    std::string Id;
};
RECORD(TaskRequest, Id)

struct TaskRowRequest {
    int Rowid = 0;
};
RECORD(TaskRowRequest, Rowid)

struct DonationRequest {
    std::string TaskId;
    std::string Donatedisciple;  ///< The guards given, as JSON text.
    enums::taskBusinessType TaskBusinessType{};
};
RECORD(DonationRequest, TaskId, Donatedisciple, TaskBusinessType)

struct AchievementRequest {
    int AchType = 0;
    // The stage's number within its type, which `submit` stores as `GetAward` after the reply.
    int AchMember = 0;
};
RECORD(AchievementRequest, AchType, AchMember)

struct AchievementClaimReply : Reply {
    // What `submit` shows in the chest and then grants.
    Awards Award;
};
RECORD(AchievementClaimReply, Award)

struct GuideRequest {
    std::string NewbieGuide;  ///< The tutorial's progress, as JSON text.
};
RECORD(GuideRequest, NewbieGuide)

inline constexpr net::Action<GuideRequest> storeGuide{10090};
inline constexpr net::Action<TaskRequest, taskMod::ClaimReply> claimHomeTask{10902};
inline constexpr net::Action<TaskRequest, taskMod::ClaimReply> claimDailyTask{10905};
// Names its target by row number, where the other two task claims send a text id.
inline constexpr net::Action<TaskRowRequest, taskMod::ClaimReply> claimDailyRow{10906};
// Alone among these actions in turning the loading display off.
inline constexpr net::Action<DonationRequest> donate{10921, {.loading = net::Loading::none}};
inline constexpr net::Action<AchievementRequest, AchievementClaimReply> claimAchievement{10941};

}  // namespace tasksActions
