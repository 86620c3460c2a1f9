#pragma once

#include "core/hooks.h"
#include "platform/scene.h"

/// The overlays of the activities, the competitions and the rank lists.
namespace activityScenes {

inline constexpr scenes::Door<> rank{"scene.rank.rankScene"};
/// The welfare activities, from the HUD's chest.
inline constexpr scenes::Door<> welfare{"scene.activity.activityScene"};

/// The time-limited competitions, which the events hub shows as its second tab: built inside the hub's tabs, whose
/// badge it clears.
inline Hook<Group(Group tabs)> newCompetePage;
/// Stops every countdown of the competitions page; the hub and the welfare overlay call it as they hide.
inline Hook<void()> cancelCompeteTimers;

}  // namespace activityScenes
