/*
 * Shows the upgrade effect for several settings and level spans, and looks for the resulting line
 * of text.
 */
#include "game/common/celebrations.h"
#include "tests/game/common/screenTest.h"

namespace {

class VipPrivilegeTime : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }
};

// The privilege time is the whole hours of the setting's seconds for each level gained.
TEST_F(VipPrivilegeTime, ItCountsWholeHoursOfEveryLevelGained) {
    // Seconds are multiplied by levels before rounding down: 5400 over two levels is 10800, 3
    // hours, where rounding each level first would give 2. One second short of an hour gives 0.
    const std::tuple<int, int, int, const char*> cases[] = {
        {5400, 4, 5, "获得1小时特权时间"},
        {5400, 3, 5, "获得3小时特权时间"},
        {43200, 3, 5, "获得24小时特权时间"},
        {3599, 6, 7, "获得0小时特权时间"},
    };
    for (const auto& [seconds, from, to, line] : cases) {
        SCOPED_TRACE(line);
        table("ConfigEnvSet", R"({"VipUpgradeAwardTime": )" + std::to_string(seconds) + "}");
        globalGroup()->removeChildren();
        gameUiMod::showVipUpgradeEffect(from, to);
        wait(20ms);
        EXPECT_TRUE(isShown(line));
    }
}

}  // namespace
