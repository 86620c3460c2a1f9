/*
 * Follows the cart on the screen from the start button to its return. The escort state is answered
 * before the panel is built, the line-up and start buttons are tapped, and the server's reply to
 * the start sets the cart moving. From there the waits add up, so changing one shifts the later
 * checks.
 */
#include "core/globals.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/expressScene.h"
#include "game/inn/screens/expressUi.h"
#include "tests/game/inn/escortRequestTest.h"
#include "tests/support/displayTree.h"

namespace {

class CartDeparture : public EscortScreenTest {
protected:
    // Taps the first shown item whose name ends like this, so an asset can be named without its
    // folder; if none is shown, the test fails but runs on.
    static void tapOn(std::string_view name) {
        for (const auto& item : inspect::visibleItems()) {
            if (!item.name.ends_with(name)) continue;
            input::postTouch(TouchPhase::began, item.bounds.center());
            input::postTouch(TouchPhase::ended, item.bounds.center());
            wait(100ms);
            return;
        }
        ADD_FAILURE() << name << " is not shown";
    }
};

// As the cart sets off it drives right off the screen, to 130 past its edge, in 1.4 s, and then stands at its place.
TEST_F(CartDeparture, TheCartDrivesOffInOnePointFourSeconds) {
    innAction::askEscortState();
    answer(R"({"actionId": 12101})", R"({"Stat": 0, "ChargeStatus": 0, "ChargeTimes": 0, "TaskFlag": 1,
                                         "DiscipleList": [{"type": 1, "num": 10, "pos": 1}]})");
    const auto panel = expressParts::createGetPanel(globalGroup());
    wait(50ms);
    const auto cars = objectsUnder<expressUi::DartCarObject>(panel);
    ASSERT_EQ(cars.size(), 1u);
    const auto car = cars[0];
    EXPECT_EQ(car->localToContent({0, 0}), (Point{450, 780}));
    tapOn("armed_escort");
    tapOn("box_start_express.jpg");
    wait(400ms);
    tapOn("开始押镖");
    answer(R"({"actionId": 12106})", R"({"Stat": 0, "RecordId": "run-1", "EndTime": "2024-03-10 13:00:00"})");
    wait(700ms);
    EXPECT_NEAR(car->x, (450 + SCREEN_W + 130) / 2.0, 5) << "halfway at half the time";
    // 700 + 680 = 1380 ms, just 20 ms before the end; the next 40 ms pass it.
    wait(680ms);
    EXPECT_GT(car->x, SCREEN_W + 120);
    EXPECT_LT(car->x, SCREEN_W + 130);
    wait(40ms);
    EXPECT_DOUBLE_EQ(car->x, 450) << "back at its place";
}

}  // namespace
