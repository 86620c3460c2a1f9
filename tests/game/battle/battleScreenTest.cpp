// The battle screen as it opens: the fight music, played softer.
#include "game/battle/screens/battleDialog.h"
#include "platform/audio.h"
#include "tests/game/common/screenTest.h"

namespace {

using BattleScreen = CommonScreenTest;

TEST_F(BattleScreen, TheFightMusicPlaysAtSixTenthsOfItsVolume) {
    std::vector<std::string> heard;
    audio::setObserver([&heard](const std::string& path) { heard.push_back(path); });
    audio::setVolume(1, 1);
    battleDialog::BattleParams params;
    params.setup.A.armys = {{1, 10, 1}};
    params.setup.B.armys = {{2, 10, 1}};
    display::make<battleDialog::BattleScreenObject>(globalGroup(), params);
    wait(10ms);
    EXPECT_DOUBLE_EQ(audio::volume(1), 0.6);
    EXPECT_TRUE(std::ranges::any_of(heard, [](const std::string& path) { return path.ends_with("fight1.mp3"); }));
    audio::setObserver({});
    audio::setVolume(1, 1);
}

}  // namespace
