/*
 * Plays the sound catalogue and checks the limit on repeated sounds and the way one piece of music
 * gives way to another. The tests start from a reset player and a virtual clock, so the time
 * between plays is set by skipping the clock, not by waiting.
 */
#include "ui/media/musicMod.h"

#include <gtest/gtest.h>

#include "base/fault.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "ui/media/soundCatalogue.h"

namespace {

class MusicMod : public testing::Test {
    // What earlier tests played counts against the limited sounds until it is forgotten.
    void SetUp() override {
        musicMod::reset();
        deviceClock::useVirtual(1'800'000'000);
    }
    void TearDown() override { musicMod::reset(); }
};

TEST_F(MusicMod, EveryEntryPlays) {
    int entries = 0;
    for (const auto& [group, list] : musicMod::catalogue()) {
        // Entries are numbered from 1, so the list's size is itself a valid index.
        for (int index = 1; index <= std::ssize(list); ++index, ++entries) {
            EXPECT_GT(musicMod::play(group, index), 0) << group << index;
            musicMod::stop();
        }
    }
    EXPECT_EQ(entries, 79);
    EXPECT_EQ(musicMod::play("button", 24), 0);
    // One fault in all means that the missing entry 24 raised it and the 79 entries before raised
    // none.
    EXPECT_EQ(fault::take().size(), 1u);
}

TEST_F(MusicMod, ALimitedSoundPlaysThreeTimesInTwentySeconds) {
    const auto heardOfFour = [](SoundId sound) {
        int heard = 0;
        for (int play = 0; play < 4; ++play) heard += musicMod::play(sound) != musicMod::skipped;
        return heard;
    };
    EXPECT_EQ(heardOfFour(sounds::harvestWood), 3);
    // Iron is heard three times straight after wood, so each sound has a count of its own.
    EXPECT_EQ(heardOfFour(sounds::harvestIron), 3);
    EXPECT_EQ(heardOfFour(sounds::harvestFood), 4);
    deviceClock::skip(20s);
    // At exactly 20 s the earlier plays still count. The four plays skipped here do not, or wood
    // would still be silent one second later.
    EXPECT_EQ(heardOfFour(sounds::harvestWood), 0);
    deviceClock::skip(1s);
    EXPECT_EQ(heardOfFour(sounds::harvestWood), 3);
}

TEST_F(MusicMod, MusicStopsEverythingAndTheOlderOneResumes) {
    musicMod::stop(true);
    EXPECT_EQ(musicMod::play(), 32);
    EXPECT_EQ(audio::volume(32), 0.5);
    const int cart = musicMod::play(sounds::cartRunning);
    EXPECT_TRUE(audio::isPlaying(cart) && audio::isPlaying(32));

    EXPECT_EQ(musicMod::play(sounds::worldMusic), 30);
    EXPECT_FALSE(audio::isPlaying(cart) || audio::isPlaying(32));
    musicMod::stop(true);
    EXPECT_EQ(audio::playingOn(32), "assets/musics/scene1.mp3");

    musicMod::play(sounds::fightMusic);
    musicMod::play(sounds::victory);
    // One stop goes back past both the victory and the fight music to the music on 32.
    musicMod::stop(true);
    EXPECT_TRUE(audio::isPlaying(32));
    EXPECT_FALSE(audio::isPlaying(29));
}

}  // namespace
