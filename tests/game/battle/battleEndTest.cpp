// The natural end of a fight: 400 ms more than after a skip before the clean-up, then a fade with an exponential
// ease-out and the music's channel back at full volume, or the result screen 900 ms after the last hand-on.
#include "game/battle/screens/armyGroup.h"
#include "game/battle/screens/battleDialog.h"
#include "game/battle/screens/playback.h"
#include "game/rules/tableLookups.h"
#include "platform/audio.h"
#include "platform/tweenWatch.h"
#include "tests/game/common/screenTest.h"

namespace {

class BattleEnd : public CommonScreenTest {
protected:
    void TearDown() override {
        tween::setStartListener({});
        CommonScreenTest::TearDown();
    }

    /// Plays a fight that side B's horde wins in its first blows, noting when the last army came home and when the
    /// screen began to fade.
    void play(std::optional<BattleResult> result, std::optional<enums::battleType> kind) {
        battleUiUtils::setPlayMultiple(1);
        battleDialog::BattleParams params;
        params.setup.A.armys = {{1, 1, 1}};
        params.setup.B.armys = {{1, 100000, 1}};
        params.setup.RandomSeed = 3;
        params.setup.StartSide = "B";
        params.battleType = kind;
        params.result = std::move(result);
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool) {
            if (object == screen && options.alpha == 0) {
                fadeAt = now;
                fade = options;
            }
            if (object.as<battleUiUtils::ArmyGroupObject>() && options.time == 85ms) homeAt = now;
        });
        screen = battleDialog::create(params);
        screen->start();
        layers = static_cast<std::size_t>(globalGroup()->numChildren());
        for (now = 0; now < 20000 && resultAt < 0 && !screen->isRemoved(); ++now) {
            engine::step(1ms);
            if (static_cast<std::size_t>(globalGroup()->numChildren()) > layers && resultAt < 0) resultAt = now;
        }
    }

    Shared<battleDialog::BattleScreenObject> screen;
    std::size_t layers = 0;
    int now = 0;
    int homeAt = -1;
    int fadeAt = -1;
    int resultAt = -1;
    tween::Options fade;
};

TEST_F(BattleEnd, WithoutAResultTheFightFadesOut) {
    // Both ways of attack that come home in 85 ms.
    const int way = logicMod::getDiscipleCfg(1)->AttackType;
    ASSERT_TRUE(way == 1 || way == 2) << way;
    play({}, {});
    ASSERT_GE(homeAt, 0);
    ASSERT_GE(fadeAt, 0);
    // Home in 85 ms, the hand-on 1000 ms later, and the clean-up after 300 + 400 ms.
    EXPECT_NEAR(fadeAt - homeAt, 85 + 1000 + 700, 3);
    EXPECT_EQ(fade.time, 700ms);
    EXPECT_EQ(fade.easing, easing::outExpo);
    EXPECT_TRUE(screen->isRemoved());
    EXPECT_DOUBLE_EQ(audio::volume(1), 1);
}

TEST_F(BattleEnd, WithTheServersResultTheResultScreenOpens) {
    BattleResult result;
    result.winner = "B";
    play(result, enums::battleType::EQUIP_RESEARCH);
    ASSERT_GE(homeAt, 0);
    ASSERT_GE(resultAt, 0);
    EXPECT_NEAR(resultAt - homeAt, 85 + 1000 + 900, 3);
    EXPECT_EQ(fadeAt, -1);
    EXPECT_FALSE(screen->isRemoved());
}

}  // namespace
