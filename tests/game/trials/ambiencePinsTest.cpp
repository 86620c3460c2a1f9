/*
 * Pins which of the eighteen chapters get an ambience, and where the fog of chapter 8 lands on the
 * content.
 */
#include <gmock/gmock.h>

#include "game/trials/screens/trialsDynEffect.h"
#include "tests/game/common/screenTest.h"

namespace {

using AmbiencePins = CommonScreenTest;

TEST_F(AmbiencePins, OnlyFourPairsOfChaptersLive) {
    for (int chapter = 1; chapter <= 18; ++chapter) {
        // Chapters repeat in nines: 10 gives kind 1 and 17 gives 16 % 9 + 1 = 8, so eight of the
        // eighteen live.
        const int kind = (chapter - 1) % 9 + 1;
        const bool lives = kind == 1 || kind == 2 || kind == 3 || kind == 8;
        EXPECT_EQ(static_cast<bool>(trialsDynEffect::getEffectFunc(chapter)), lives) << chapter;
    }
}

TEST_F(AmbiencePins, TheFogStandsOverItsValley) {
    const auto fog = trialsDynEffect::getEffectFunc(8)(display::newGroup(globalGroup()));
    wait(10ms);
    const auto pictures = shown("trials_fog1");
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0]->localToContent(), (Point{520, 780}));
    trialsDynEffect::clean(fog);
}

}  // namespace
