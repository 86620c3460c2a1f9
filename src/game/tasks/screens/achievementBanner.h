#pragma once

/// The banner that drops in from the top when a stage of an achievement has been reached.
namespace achievementMod {

/// Queues the banner of the stage at that position. It waits for one of the three maps, and for a guide to end.
void show(int position);

/// Opens the achievements tab.
void goto_();

/// Removes the banner, and forgets those that wait.
void clean();

}  // namespace achievementMod
