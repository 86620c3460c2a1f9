#include <gtest/gtest.h>

#include "game/dungeon/screens/worldBossUi.h"
#include "platform/inspect.h"

namespace {

/// The text on screen, such as "120/500".
std::string shownText() {
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind == inspect::Item::Kind::text) return item.name;
    }
    return "";
}

// A boss whose maximum has not come yet must not divide by it.
TEST(WorldBossLifeBar, ClampsTheLifeAndStaysEmptyWithoutAMaximum) {
    const std::tuple<std::int64_t, std::int64_t, std::string> cases[] = {
        {500, 120, "120/500"},
        {500, 900, "500/500"},
        {500, -4, "0/500"},
        {0, 30, "0/0"},
    };
    for (const auto& [maximum, life, expected] : cases) {
        const auto bar = worldBossUi::createWorldBossLifeBar({}, maximum);
        bar->setLifePoint(life);
        bar->setPosition(SCREEN_CENTER);
        EXPECT_EQ(shownText(), expected) << maximum << " " << life;
        bar->removeSelf();
    }
}

}  // namespace
