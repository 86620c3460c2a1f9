#pragma once

#include "ui/media/chain.h"

/// The pace of a replay. Times are given at normal speed, and divided by the play multiple when their step starts.
namespace battleUiUtils {

inline constexpr auto playbackTag = "battle";

/// It is kept from one fight to the next.
double getPlayMultiple();
/// Held between 0.5 and 2.
void setPlayMultiple(double multiple);
Millis paced(Millis time);

/// Runs the tweens one after another, and then `onEnd`.
void animate(const Object& target, animations::Steps steps, std::function<void()> onEnd = {});
void after(Owner owner, Millis delay, std::function<void()> action);

/// Stops every tween of `animate` where it is, and drops every timer of `after`.
void cancelBattleAnimation();

}  // namespace battleUiUtils
