/*
 * Plays catalogue entries, loading each on first use and keeping the handle until `reset`. Both
 * forms of `play` end in `playEntry`, which picks the channel, applies the limit on frequent
 * sounds and notes the last two musics for `stop` to resume.
 */
#include "ui/media/musicMod.h"

#include "base/fault.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "ui/media/soundCatalogue.h"

namespace musicMod {
namespace {

using Kind = SoundCfg::Kind;

constexpr double musicVolume = 0.5;
constexpr int playLimit = 3;
constexpr std::int64_t limitWindowSeconds = 20;
constexpr std::size_t rememberedMusics = 2;

struct Usage {
    audio::Sound data;
    /// The start of the present limit window.
    std::int64_t lastPlayTime = 0;
    int playCount = 0;
};

// Keyed by the address of the catalogue entry, so entries must stay where they are while this map
// is in use.
std::map<const SoundCfg*, Usage> usages;
/// Oldest first.
std::deque<const SoundCfg*> lastMusic;

// The window starts with a play and does not slide. After plays at seconds 100, 105 and 110, one
// at 120 is refused, and one at 121 opens a new window.
bool countPlay(Usage& usage) {
    if (deviceClock::now() - usage.lastPlayTime > limitWindowSeconds) {
        usage.lastPlayTime = deviceClock::now();
        usage.playCount = 0;
    }
    if (usage.playCount >= playLimit) return false;
    ++usage.playCount;
    return true;
}

int playEntry(const SoundCfg& cfg) {
    const bool isMusic = cfg.kind == Kind::music;
    if (isMusic) audio::stopAll();
    const int channel = isMusic ? cfg.channel : audio::findFreeChannel();
    audio::setVolume(channel, isMusic ? musicVolume : 1);

    Usage& usage = usages[&cfg];
    if (cfg.kind == Kind::limited && !countPlay(usage)) return skipped;
    if (!usage.data) usage.data = isMusic ? audio::loadStream(cfg.path()) : audio::loadSound(cfg.path());
    if (isMusic) {
        if (lastMusic.size() == rememberedMusics) lastMusic.pop_front();
        lastMusic.push_back(&cfg);
    }
    const bool isEndless = isMusic || cfg.kind == Kind::ambient;
    return audio::play(usage.data, {.channel = channel, .loops = isEndless ? audio::endless : 0});
}

}  // namespace

int play(SoundId sound) {
    return play(sound.group, sound.index);
}

int play(std::string_view group, int index) {
    const auto found = catalogue().find(group);
    if (found == catalogue().end() || index < 1 || index > std::ssize(found->second)) {
        fault::record(fmt::format("the sound catalogue has no entry {} {}", group, index));
        return 0;
    }
    return playEntry(found->second[index - 1]);
}

void stop(bool resume) {
    audio::stopAll();
    // Replaying also records the music again: after A and then B, this plays A and leaves B as the
    // older, so the next resume plays B.
    if (resume && !lastMusic.empty()) playEntry(*lastMusic.front());
}

void reset() {
    audio::stopAll();
    usages.clear();
    lastMusic.clear();
}

}  // namespace musicMod
