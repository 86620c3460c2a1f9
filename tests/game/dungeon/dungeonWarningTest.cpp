#include "core/globals.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/screens/dungeonUi.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using DungeonWarning = RequestTest;

Object warningLight() {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "enemy_come_bg") return item.object;
    }
    return {};
}

// The enemy warning shows while an enemy march is on the way, and its light turns 10 degrees anticlockwise at each
// tick; without an enemy march it stays hidden.
TEST_F(DungeonWarning, ShowsWhileEnemiesMarchAndItsLightTurnsTenDegreesATick) {
    for (const bool enemies : {true, false}) {
        SCOPED_TRACE(enemies);
        const auto reply = fromJson<DungeonReply>(
            enemies ? R"({"DungeonId": "d1", "DungeonEnemyFightRecord": [{"Id": "e1", "ET": "2024-03-10 12:30:00"}]})"
                    : R"({"DungeonId": "d1"})");
        dungeonMod::initDungeonRuntime(reply);
        globalGroup()->insert(dungeonUi::initDungeonUi(reply));
        engine::step(10ms);
        const auto light = warningLight();
        ASSERT_EQ(static_cast<bool>(light), enemies);
        if (light) {
            const double before = light->rotation;
            for (int frame = 0; frame < 3; ++frame) engine::step(16ms);
            EXPECT_DOUBLE_EQ(light->rotation, before - 30);
        }
        dungeonUi::cleanDungeonUi();
        dungeonMod::cleanDungeonRuntime();
        globalGroup()->removeChildren();
    }
}

}  // namespace
