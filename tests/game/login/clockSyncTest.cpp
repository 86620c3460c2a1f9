#include "game/login/model/clockSync.h"

#include "tests/core/coreTest.h"

namespace {

using namespace runtime::data;

class ClockSync : public CoreTest {};

// A sync answer gives the stamina and the time it was last spent together: the time goes with the amount, also when
// the answer leaves it out, and neither changes without the amount.
TEST_F(ClockSync, StaminaTakesItsLastUseTimeWithIt) {
    struct Case {
        const char* reply;
        std::int64_t power;
        const char* lastUse;
    };
    const Case cases[] = {
        {R"({"Stat": 0, "CurrentPower": 5, "LastUsePowerTime": "2024-05-15 09:00:00"})", 5, "2024-05-15 09:00:00"},
        {R"({"Stat": 0, "CurrentPower": 5})", 5, ""},
        {R"({"Stat": 0, "LastUsePowerTime": "2024-05-15 09:00:00"})", 12, "2024-05-15 08:00:00"},
        {R"({"Stat": 0})", 12, "2024-05-15 08:00:00"},
    };
    for (const auto& [reply, power, lastUse] : cases) {
        Role.CurrentPower = 12;
        Role.LastUsePowerTime = "2024-05-15 08:00:00";
        clockSync::applyPeriodicReply(parse(reply));
        EXPECT_EQ(Role.CurrentPower, power) << reply;
        EXPECT_EQ(Role.LastUsePowerTime, lastUse) << reply;
    }
}

}  // namespace
