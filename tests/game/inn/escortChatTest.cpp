#include "game/inn/screens/escortDialogs.h"

#include "tests/game/common/screenTest.h"

namespace {

using EscortChat = CommonScreenTest;

// The chat's two ways out tapped in one frame, in either order: the first alone runs.
TEST_F(EscortChat, TheFirstWayOutIsTheOnlyOne) {
    constexpr Point start{410, 880};
    constexpr Point leave{410, 1020};
    for (const auto& [first, second, starts] : {std::tuple{leave, start, 0}, std::tuple{start, leave, 1}}) {
        calls = 0;
        escortDialogs::openChat(counter());
        wait(100ms);
        ASSERT_TRUE(isShown("押镖成功获得"));
        for (const Point point : {first, second, first}) {
            input::postTouch(TouchPhase::began, point);
            input::postTouch(TouchPhase::ended, point);
        }
        wait(10ms);
        EXPECT_EQ(calls, starts);
        EXPECT_FALSE(isShown("押镖成功获得"));
    }
}

}  // namespace
