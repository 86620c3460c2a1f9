/*
 * Plays sounds and music through SDL_mixer, keeping its own record of sound, volume and fade for
 * each channel. Loading notes just the path; the first play with a device decodes the file, sets
 * the level and starts it. Channel numbers here start at 1 and the mixer's at 0, hence the
 * subtractions. Fades and the release of ended sounds depend on update being called regularly.
 * Without a device the same records are kept, but the mixer is left alone.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/fault.h"
#include "base/files.h"
#include "platform/folders.h"

namespace audio {

namespace {

std::size_t soundsAlive = 0;

/// Keeps the count of sounds as they come and go.
struct Tally {
    Tally() { ++soundsAlive; }
    // A copy would be subtracted on destruction without having been added.
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally() { --soundsAlive; }
};

}  // namespace

// Decoding fills either samples or stream, according to isStream. isBroken remembers a failure, so
// the file is not tried and the fault not recorded again.
struct SoundData {
    Tally tally;
    std::string path;
    bool isStream = false;
    bool isBroken = false;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

namespace {

constexpr int sampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound.
constexpr int bufferSamples = 1024;

struct Fade {
    double from = 0;
    double to = 1;
    Millis length{0};
    Uint64 start = SDL_GetTicks64();

    // Goes from 0 to 1 and stays there. The length must not be 0, so play and fadeOut make a fade
    // just for a positive time.
    double progress() const { return std::min(1.0, double(SDL_GetTicks64() - start) / length.count()); }
};

struct Channel {
    // Keeps a playing sound alive after its caller has dropped the handle.
    Sound sound;
    bool isEndless = false;
    double volume = 1;
    std::optional<Fade> fade;

    // A fade from 1 to 0 over 2000 ms gives 0.75 after 500 ms.
    double fadeLevel() const { return fade ? std::lerp(fade->from, fade->to, fade->progress()) : 1; }
};

struct Mixer {
    bool hasDevice = false;
    double masterVolume = 1;
    std::array<Channel, channelCount> channels;
    // Weak, so the list does not keep sounds in memory.
    std::vector<std::weak_ptr<SoundData>> decoded;  // to be freed before the device closes
};

Mixer mixer;
std::function<void(const std::string&)> playObserver;

bool isChannel(int number) {
    return number >= 1 && number <= channelCount;
}

Channel& channelAt(int number) {
    return mixer.channels.at(static_cast<std::size_t>(number - 1));
}

// Negative numbers and NaN fail the comparison and give 0.
double clampVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

void applyVolume(int number) {
    const auto& channel = channelAt(number);
    if (!mixer.hasDevice || !channel.sound) return;
    // MIX_MAX_VOLUME is 128, so three factors of 0.5 give a level of 16.
    const auto level = int(std::lround(MIX_MAX_VOLUME * mixer.masterVolume * channel.volume * channel.fadeLevel()));
    if (channel.sound->isStream) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(number - 1, level);
    }
}

Sound load(const std::string& path, bool isStream) {
    if (!files::exists(folders::resource(path))) {
        fault::record("missing sound " + path);
        return nullptr;
    }
    auto sound = std::make_shared<SoundData>();
    sound->path = path;
    sound->isStream = isStream;
    return sound;
}

bool decode(const Sound& sound) {
    if (sound->samples || sound->stream) return true;
    if (sound->isBroken) return false;

    const auto file = folders::resource(sound->path);
    if (sound->isStream) {
        sound->stream.reset(Mix_LoadMUS(file.c_str()));
    } else if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
        // The mixer would not close a file of an unknown format.
        sound->samples.reset(Mix_LoadWAV_RW(source, 0));
        SDL_RWclose(source);
    }
    // A file that could not be opened also ends up here, with both handles empty.
    sound->isBroken = !sound->samples && !sound->stream;
    if (sound->isBroken) {
        fault::record("unreadable sound " + sound->path + ": " + Mix_GetError());
        return false;
    }
    // Entries of sounds that are gone are dropped, so the list does not grow with every decode.
    std::erase_if(mixer.decoded, [](const auto& other) { return other.expired(); });
    mixer.decoded.push_back(sound);
    return true;
}

// For loops = 2 a stream is told 3 and a sound 2. Anything below -1 counts as endless.
bool startOnDevice(const SoundData& sound, int number, int loops) {
    // The mixer counts a stream's plays but a sound's repeats.
    if (sound.isStream) return Mix_PlayMusic(sound.stream.get(), loops < 0 ? endless : loops + 1) == 0;
    return Mix_PlayChannel(number - 1, sound.samples.get(), std::max(loops, endless)) >= 0;
}

void stopStream() {
    for (int number = 1; number <= channelCount; ++number) {
        if (const auto& sound = channelAt(number).sound; sound && sound->isStream) stop(number);
    }
}

}  // namespace

bool open() {
    if (mixer.hasDevice) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Sounds begun in silence were not started on the mixer, so their channels are cleared before
    // hasDevice makes isPlaying ask it.
    stopAll();
    Mix_AllocateChannels(channelCount);
    mixer.hasDevice = true;
    return true;
}

void close() {
    stopAll();
    // Decoded data must be freed before Mix_CloseAudio. Handles held elsewhere stay valid and are
    // decoded again when played on a reopened device.
    for (const auto& handle : mixer.decoded) {
        if (const auto sound = handle.lock()) {
            sound->samples.reset();
            sound->stream.reset();
        }
    }
    if (mixer.hasDevice) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixer = {};
}

std::size_t soundCount() {
    return soundsAlive;
}

Sound loadSound(const std::string& path) {
    return load(path, false);
}

Sound loadStream(const std::string& path) {
    return load(path, true);
}

int play(const Sound& sound, const PlayOptions& options) {
    const int number = options.channel == 0 ? findFreeChannel() : options.channel;
    // Checked before anything is stopped, so a request refused here leaves running sounds alone.
    // With all channels taken, findFreeChannel gives 0, which isChannel refuses.
    if (!sound || !isChannel(number) || (mixer.hasDevice && !decode(sound))) return 0;
    stop(number);
    if (sound->isStream) stopStream();

    auto& channel = channelAt(number);
    channel.sound = sound;
    channel.isEndless = options.loops < 0;
    if (mixer.hasDevice && options.fadeIn.count() > 0) channel.fade = Fade{.length = options.fadeIn};
    // Set before the start, so that a fade-in begins silent instead of at the channel's last
    // level.
    applyVolume(number);
    if (mixer.hasDevice && !startOnDevice(*sound, number, options.loops)) {
        stop(number);
        return 0;
    }
    if (playObserver) playObserver(sound->path);
    return number;
}

int findFreeChannel() {
    for (int number = 1; number <= channelCount; ++number) {
        if (!isPlaying(number)) return number;
    }
    return 0;
}

bool isPlaying(int channel) {
    if (!isChannel(channel) || !channelAt(channel).sound) return false;
    if (!mixer.hasDevice) return channelAt(channel).isEndless;
    // The mixer has a single music stream, so asking about it needs no channel.
    return (channelAt(channel).sound->isStream ? Mix_PlayingMusic() : Mix_Playing(channel - 1)) != 0;
}

void stop(int channel) {
    if (!isChannel(channel)) return;
    // The local handle keeps the samples alive until the mixer has halted them. The channel's
    // volume is left as it is.
    const auto sound = std::exchange(channelAt(channel).sound, nullptr);
    channelAt(channel).fade.reset();
    if (!sound || !mixer.hasDevice) return;
    if (sound->isStream) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(channel - 1);
    }
}

void fadeOut(int channel, Millis time) {
    if (!mixer.hasDevice || time.count() <= 0 || !isPlaying(channel)) return stop(channel);
    // Starting at the present level avoids a jump: a fade-in that has reached 0.4 goes from 0.4 to
    // 0. The channel stays taken until update sees the end.
    channelAt(channel).fade = Fade{.from = channelAt(channel).fadeLevel(), .to = 0, .length = time};
}

void setVolume(int channel, double volume) {
    if (!isChannel(channel)) return;
    channelAt(channel).volume = clampVolume(volume);
    applyVolume(channel);
}

double volume(int channel) {
    return isChannel(channel) ? channelAt(channel).volume : 0;
}

void stopAll() {
    for (int number = 1; number <= channelCount; ++number) stop(number);
}

void setMasterVolume(double volume) {
    mixer.masterVolume = clampVolume(volume);
    for (int number = 1; number <= channelCount; ++number) applyVolume(number);
}

double masterVolume() {
    return mixer.masterVolume;
}

// The mixer counts paused sounds as playing, so update does not free their channels.
void setPaused(bool paused) {
    if (!mixer.hasDevice) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void update() {
    for (int number = 1; number <= channelCount; ++number) {
        auto& channel = channelAt(number);
        if (!channel.sound) continue;
        const bool fadeEnded = channel.fade && channel.fade->progress() >= 1;
        // A finished fade to 0 is a fade-out, so it ends the sound.
        if (!isPlaying(number) || (fadeEnded && channel.fade->to == 0)) {
            stop(number);
        } else if (channel.fade) {
            // Cleared before applyVolume, which then uses the full fade level of 1.
            if (fadeEnded) channel.fade.reset();
            applyVolume(number);
        }
    }
}

std::string playingOn(int channel) {
    return isPlaying(channel) ? channelAt(channel).sound->path : "";
}

void setObserver(std::function<void(const std::string&)> observer) {
    playObserver = std::move(observer);
}

}  // namespace audio
