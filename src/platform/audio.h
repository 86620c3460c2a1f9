#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "base/time.h"

/// Sound on channels 1 to 32. Until open() has found a device everything works in silence and nothing is decoded:
/// a sound then ends at once, unless it is endless. Volumes run from 0 to 1.
namespace audio {

inline constexpr int channelCount = 32;
inline constexpr int endless = -1;

struct SoundData;
using Sound = std::shared_ptr<SoundData>;

/// False when there is no device, which is harmless.
bool open();

/// Stops everything, gives the device back and resets the volumes.
void close();

/// A path is relative to the resources, or absolute. A missing file is a fault and gives an empty handle.
Sound loadSound(const std::string& path);

/// For music: decoded as it plays. One stream plays at a time; starting another ends it.
Sound loadStream(const std::string& path);

struct PlayOptions {
    int channel = 0;  // 0 takes a free one; what plays on a named one is stopped
    int loops = 0;    // repeats after the first play, or `endless`
    Millis fadeIn{0};
};

/// The channel that plays it, or 0.
int play(const Sound& sound, const PlayOptions& options = {});

/// The lowest free channel, or 0.
int findFreeChannel();

/// These ignore a number that is no channel.
bool isPlaying(int channel);
void stop(int channel);
void fadeOut(int channel, Millis time);
void setVolume(int channel, double volume);  // stays for later sounds on the channel
double volume(int channel);

void stopAll();
void setMasterVolume(double volume);
double masterVolume();

/// Silences everything where it stands, while the program is suspended.
void setPaused(bool paused);

/// Moves fades on and frees the channels whose sounds have ended. The engine calls it every frame.
void update();

/// The path, as it was loaded, of the sound on a channel; empty when it is free.
std::string playingOn(int channel);

/// How many sounds are loaded and still held by someone.
std::size_t soundCount();

/// The observer hears of every sound that starts, by its path as it was loaded.
void setObserver(std::function<void(const std::string& path)> observer);

}  // namespace audio
