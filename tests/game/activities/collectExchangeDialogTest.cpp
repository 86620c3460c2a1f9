#include "core/globals.h"
#include "game/activities/screens/welfareDialogs.h"
#include "tests/support/requestTest.h"

namespace {

using CollectExchange = RequestTest;

// An exchange whose end is missing or past has ended when it opens: its time bar shows no time, and its label says
// so at the first tick. One that ends now still shows its time out.
TEST_F(CollectExchange, AnExchangeWithoutAnEndShowsNoTimeAndEndsAtTheFirstTick) {
    struct Case {
        std::string endTime;
        bool showsTime;
    };
    const std::vector<Case> cases{{"", false}, {in(-3600), false}, {in(0), true}};
    for (const auto& [endTime, showsTime] : cases) {
        const auto row = std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::exchange, .EndTime = endTime});
        const auto dialog = collectExchangeDialog::create(display::newGroup(globalGroup()), row, {});
        auto items = shown();
        EXPECT_EQ(std::ranges::count(items, std::string("0m0s")), showsTime ? 1 : 0) << endTime;
        EXPECT_EQ(std::ranges::count(items, std::string("活动时间:")), 1) << endTime;
        items = shown();
        EXPECT_EQ(std::ranges::count(items, std::string("活动已结束")), showsTime ? 0 : 1) << endTime;
        display::remove(dialog);
    }
}

}  // namespace
