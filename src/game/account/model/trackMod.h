#pragma once

#include <string>

/// The beacon that tells the tracking service how far a new player gets. It never waits and never reports a failure.
namespace trackMod {

/// From the game's own screens; only release builds send it.
void sceneTrack(int trackId);

/// From the account screens, while their tracking is on: an entry, counted from 1, of a group of `SCENETRACKCONF`.
void trackAccountScreen(const std::string& group, int entry);

/// The device as the beacon and the account service are told it.
std::string deviceOs();
std::string deviceType();

}  // namespace trackMod
