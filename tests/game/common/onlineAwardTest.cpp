#include "game/common/gainEffects.h"
#include "tests/game/common/screenTest.h"

namespace {

class OnlineAward : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }
};

// A tap before the pop has risen does nothing; the first tap after it sends the pop to the bag, and it goes in 200 ms.
TEST_F(OnlineAward, OnlyATapAfterTheRiseSendsItToTheBag) {
    const Group pop = gameUiMod::onlineAwardEffect();
    wait(50ms);
    tap({HALF_W, 900});
    wait(100ms);
    EXPECT_FALSE(pop->isRemoved());
    EXPECT_DOUBLE_EQ(pop->y, HALF_H - 100);
    tap({HALF_W, 900});
    wait(190ms);
    EXPECT_FALSE(pop->isRemoved());
    wait(30ms);
    EXPECT_TRUE(pop->isRemoved());
}

}  // namespace
