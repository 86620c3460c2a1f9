#include <set>

#include "game/common/awardGain.h"
#include "platform/tween.h"
#include "tests/game/common/screenTest.h"

namespace {

using AwardFlight = CommonScreenTest;

// A flying icon starts 300 below the middle, at 450 plus a whole number drawn from 1 to 100: over many draws every
// start lies from 451 to 550, and both ends come up.
TEST_F(AwardFlight, TheIconStartsAtARandomWholeNumberPastFourHundredAndFifty) {
    std::set<double> starts;
    for (int draw = 0; draw < 1000; ++draw) {
        gameUiMod::showNewGettAwardEffect({.itemList = {{.Type = enums::goodsType::CRYSTAL, .Id = 1, .Count = 1}}});
        // The icon is drawn as its banner has unfolded.
        engine::step(2ms);
        engine::step(300ms);
        for (const Object& child : globalGroup()->children()) {
            if (child->y == HALF_H + 300) starts.insert(child->x);
        }
        tween::cancelAll();
        globalGroup()->removeChildren();
    }
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(*starts.begin(), 451);
    EXPECT_EQ(*starts.rbegin(), 550);
    EXPECT_EQ(starts.size(), 100u);
}

}  // namespace
