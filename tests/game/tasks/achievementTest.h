#pragma once

#include <string_view>

#include "game/tasks/model/achievementMod.h"
#include "game/tasks/screens/achievementBanner.h"
#include "tests/support/requestTest.h"

/// The achievements, cleaned after each test, and fed one exchange at a time.
class AchievementTest : public RequestTest {
protected:
    void TearDown() override {
        achievementMod::clean();
        RequestTest::TearDown();
    }

    static void exchange(int id, std::string_view request, std::string_view reply,
                         taskMod::Source source = taskMod::Source::reply) {
        achievementMod::activate({id, fromJson<::Value>(request), fromJson<::Value>(reply), {}, source});
    }
};
