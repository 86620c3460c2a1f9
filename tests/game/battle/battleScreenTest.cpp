// The battle screen as it opens: the fight music, played softer.
#include <cmath>

#include "game/battle/screens/battleDialog.h"
#include "game/rules/tableLookups.h"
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

// Side A without information is "NPC" of level "???"; side B is the lord. Each plate shows its side's troop power, the
// sum of ceil(troops^0.75 × the type's power).
TEST_F(BattleScreen, TheNamePlatesNameTheSidesAndTheirPower) {
    role.NickName = "燕南天";
    role.RoleLevel = 7;
    battleDialog::BattleParams params;
    params.setup.A.armys = {{1, 16, 1}, {2, 0, 2}};
    params.setup.B.armys = {{2, 81, 1}};
    // The plates come in with the versus panel.
    display::make<battleDialog::BattleScreenObject>(globalGroup(), params)->start();
    wait(2s);
    const auto powerOf = [](int type, double weight) {
        return static_cast<std::int64_t>(std::ceil(weight * logicMod::getDiscipleCfg(type)->FightPower));
    };
    // 16^0.75 = 8 and 81^0.75 = 27.
    for (const std::string& text :
         {std::string("NPC Lv.???"), std::string("燕南天 Lv.7"), "战力 : " + std::to_string(powerOf(1, 8)),
          "战力 : " + std::to_string(powerOf(2, 27))}) {
        EXPECT_FALSE(shown(text).empty()) << text;
    }
}

}  // namespace
