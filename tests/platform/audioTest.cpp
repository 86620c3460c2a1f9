/*
 * Checks how sounds and streams take, keep and free channels, first with no device open and then
 * on SDL's dummy driver, which needs no sound hardware. The fixture writes one playable file and
 * one that cannot be decoded, and failures are counted by taking the faults.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "base/fault.h"
#include "base/files.h"
#include "base/hex.h"
#include "platform/folders.h"

namespace {

struct Audio : testing::Test {
    // Declared before the two paths, which are built from it.
    const std::string folder = files::createTemporaryFolder().value();
    const std::string beep = folder + "/beep.wav";
    const std::string junk = folder + "/junk.mp3";

    Audio() {
        // 256 samples: mono, 8 bits, 8 kHz.
        const auto header = "524946462401000057415645666d74201000000001000100401f0000401f0000010008006461746100010000";
        // 0x80 is the middle of unsigned 8-bit samples, so this is silence; 256 samples at 8 kHz
        // last 32 ms.
        files::write(beep, hex::decode(header).value() + std::string(256, '\x80'));
        files::write(junk, "junk");
    }
    ~Audio() override {
        // The observer goes first, because it may refer to locals of a test body that has already
        // ended.
        audio::setObserver({});
        audio::close();
        files::removeTree(folder);
    }
};

// Waits at most 2000 steps of 5 ms, about ten seconds, calling update in each, and gives false if
// the channel is still playing.
bool ends(int channel) {
    for (int i = 0; i < 2000 && audio::isPlaying(channel); ++i) {
        std::this_thread::sleep_for(5ms);
        audio::update();
    }
    return !audio::isPlaying(channel);
}

TEST_F(Audio, WithoutADeviceKeepsChannelsButDecodesNothing) {
    std::vector<std::string> played;
    audio::setObserver([&](const std::string& path) { played.push_back(path); });
    const auto sound = audio::loadSound(junk);
    EXPECT_EQ(audio::play(sound, {.loops = audio::endless}), 1);
    EXPECT_EQ(audio::play(sound), 2);
    // The endless sound holds channel 1, while the one played once has already left channel 2
    // free.
    EXPECT_EQ(audio::findFreeChannel(), 2);
    EXPECT_EQ(audio::play(sound, {.channel = 33}), 0);
    EXPECT_EQ(played, (std::vector{junk, junk}));
    EXPECT_TRUE(fault::take().empty());

    EXPECT_EQ(audio::play(audio::loadSound(folder + "/missing.mp3")), 0);
    EXPECT_EQ(fault::take().size(), 1u);
}

TEST_F(Audio, PlaysFadesAndReplacesStreamsOnADevice) {
    // Set before audio::open, as SDL chooses its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(audio::open());
    EXPECT_EQ(audio::play(audio::loadStream(beep), {.channel = 32, .loops = audio::endless}), 32);
    EXPECT_EQ(audio::play(audio::loadStream(beep), {.channel = 31, .loops = audio::endless}), 31);
    EXPECT_EQ(audio::play(audio::loadSound(beep)), 1);
    EXPECT_TRUE(ends(1));
    // The stream started on 31 has replaced the one on 32, although that one was endless.
    EXPECT_FALSE(audio::isPlaying(32));
    EXPECT_EQ(audio::playingOn(31), beep);
    audio::fadeOut(31, 10ms);
    EXPECT_TRUE(ends(31));

    // With a device the file is really decoded, so the junk that got a channel without one now
    // fails.
    EXPECT_EQ(audio::play(audio::loadSound(junk)), 0);
    EXPECT_EQ(fault::take().size(), 1u);
}

TEST_F(Audio, DecodesEveryShippedSound) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(audio::open());
    int sounds = 0;
    for (const auto& path : files::listTree(folders::resources())) {
        if (!path.ends_with(".mp3")) continue;
        ++sounds;
        EXPECT_EQ(audio::play(audio::loadSound(path), {.channel = 1}), 1) << path;
        EXPECT_EQ(audio::play(audio::loadStream(path), {.channel = 2}), 2) << path;
    }
    // Without this, a folder with no sounds would pass unchecked.
    EXPECT_GT(sounds, 0);
}

}  // namespace
