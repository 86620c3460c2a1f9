#pragma once

/// The tracking beacon of release builds.
namespace trackMod {

void sceneTrack(int trackId);

}  // namespace trackMod
