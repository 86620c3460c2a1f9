#include <gtest/gtest.h>

#include "game/dungeon/screens/worldBossUi.h"
#include "platform/inspect.h"

namespace {

// The life bar's mask slides to the left by the share of the life lost, of the fill's width, from its full place:
// full life leaves it there, a quarter left moves it three quarters, nothing left moves it the whole width.
TEST(WorldBossLifeBarFill, TheMaskSlidesLeftByTheShareOfTheLifeLost) {
    const std::pair<std::int64_t, double> cases[] = {{400, 0}, {100, 0.75}, {300, 0.25}, {0, 1}};
    for (const auto& [life, lost] : cases) {
        SCOPED_TRACE(life);
        const auto bar = worldBossUi::createWorldBossLifeBar({}, 400);
        bar->setPosition(SCREEN_CENTER);
        const auto full = [&] {
            for (const auto& item : inspect::visibleItems()) {
                if (item.name == "world_boss_life_bar") return item.object;
            }
            return Object{};
        }();
        ASSERT_TRUE(full);
        const double width = full->width();
        const double fullPlace = full->maskX;
        bar->setLifePoint(life);
        EXPECT_NEAR(full->maskX, fullPlace - lost * width, 0.01);
        bar->removeSelf();
    }
}

}  // namespace
