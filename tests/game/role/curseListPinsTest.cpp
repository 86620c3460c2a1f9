/*
 * Opens the curse skill scene, steps the engine's clock until it sends its request, answers with
 * two raiders and measures the rows that are then drawn.
 */
#include "game/role/sceneNames.h"
#include "platform/scene.h"
#include "tests/support/requestTest.h"

namespace {

using CurseListPins = RequestTest;

// The raiders are asked for 300 ms after the enemy list opens; their rows stand 160 apart.
TEST_F(CurseListPins, TheRaidersAreAskedForAfterThreeTenthsAndStand160Apart) {
    roleScenes::curseSkill.show();
    // Steps of 1 ms pin the moment: nothing may be sent at 299 ms, and the next step must send.
    for (int step = 0; step < 299; ++step) engine::step(1ms);
    EXPECT_FALSE(hasSent());
    engine::step(1ms);
    ASSERT_TRUE(hasSent());
    answer(R"({"actionId": 12005})", R"({"Stat": 0, "AttackerList": [
        {"AttackerRid": "a", "NickName": "甲", "AttackTime": "2024-03-10 11:00:00"},
        {"AttackerRid": "b", "NickName": "乙", "AttackTime": "2024-03-10 11:00:00"}]})");
    engine::step(10ms);
    std::map<std::string, double> heights;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "甲" || item.name == "乙") heights[item.name] = item.bounds.center().y;
    }
    // Stop here if a row is missing, since indexing the map below would insert a height of 0 for
    // it.
    ASSERT_EQ(heights.size(), 2U);
    EXPECT_NEAR(heights["乙"] - heights["甲"], 160, 1e-6);
    scenes::hideOverlay();
    engine::shutDown();
}

}  // namespace
