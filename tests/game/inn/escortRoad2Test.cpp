#include "core/globals.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/expressScene.h"
#include "tests/support/requestTest.h"

namespace {

class EscortRoadLayers : public RequestTest {
protected:
    void TearDown() override {
        runtime::longmenCache = {};
        expressMod::cleanData();
        RequestTest::TearDown();
    }

    /// The leftmost copy of the road layer drawn from this picture.
    static Object leftmostCopy(std::string_view path) {
        Object leftmost;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == path && (!leftmost || item.object->x < leftmost->x)) leftmost = item.object;
        }
        return leftmost;
    }
};

// Both road layers scroll left at their own pace: the far one 0.4 points and the near one 2 points every 10 ms.
TEST_F(EscortRoadLayers, TheRoadScrollsLeftAtEachLayersPace) {
    innAction::askEscortState();
    answer(R"({"actionId": 12101})",
           R"({"Stat": 0, "ChargeStatus": 1, "RecordId": "run-1", "ChargeEndTime": ")" + in(3600) + R"("})");
    expressParts::createSendPanel(globalGroup());
    engine::step(10ms);
    const auto far = leftmostCopy("assets/unpack/bg/express_roll_bg_1.png");
    const auto near = leftmostCopy("assets/unpack/bg/express_roll_bg_2.png");
    ASSERT_TRUE(far);
    ASSERT_TRUE(near);
    const double farFrom = far->x;
    const double nearFrom = near->x;
    for (int tick = 0; tick < 100; ++tick) engine::step(10ms);
    EXPECT_NEAR(far->x - farFrom, -40, 0.01);
    EXPECT_NEAR(near->x - nearFrom, -200, 0.01);
}

}  // namespace
