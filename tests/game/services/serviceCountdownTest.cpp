#include "game/services/screens/serviceParts.h"
#include "tests/game/common/screenTest.h"

namespace {

using ServiceCountdown = CommonScreenTest;

// A countdown shows the time left at once, then once a second, and runs its end once it reaches 0.
TEST_F(ServiceCountdown, ItShowsAtOnceAndEveryTickThenEnds) {
    std::vector<std::int64_t> shownLeft;
    int ends = 0;
    const auto owner = display::newGroup();
    serviceParts::countDown(
        owner, in(2), [&shownLeft](std::int64_t left) { shownLeft.push_back(left); }, [&ends] { ++ends; });
    EXPECT_EQ(shownLeft, std::vector<std::int64_t>{2});
    for (int second = 0; second < 3; ++second) {
        passSeconds(1);
        wait(1s);
    }
    EXPECT_EQ(shownLeft, (std::vector<std::int64_t>{2, 1, 0}));
    EXPECT_EQ(ends, 1);
}

}  // namespace
