#pragma once

#include "ui/media/sounds.h"

/// All music and sound starts here: `musicMod::play(sounds::tabClick)`, or `play("buildings", index)`.
namespace musicMod {

/// What `play` answers for a sound that has been heard too often lately. It is no channel.
inline constexpr int skipped = -1;

/// The channel that plays it, for `audio::stop`; 0 when it cannot be played. Music first stops everything else.
/// An entry that the catalogue lacks is a fault.
int play(SoundId sound);
int play(std::string_view group = "scene", int index = 1);

/// Silences everything. With `resume`, the older of the last two musics starts again.
void stop(bool resume = false);

/// Back to how a run begins: nothing loaded, counted or remembered.
void reset();

}  // namespace musicMod
