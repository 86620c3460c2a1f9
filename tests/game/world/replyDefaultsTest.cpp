/*
 * Parses monster replies from JSON and checks the share of life computed from them when troop
 * counts are absent or zero.
 */
#include "game/world/model/actions.h"
#include "tests/support/modelTest.h"

namespace {

class ReplyDefaults : public ModelTest {};

TEST_F(ReplyDefaults, AMonstersLifeCountsMissingTroopsAsTenThousand) {
    // With 20000 initial troops and no remaining count, 10000 / 20000 gives 0.5. An initial count
    // of 0 yields 0 instead of a division.
    const struct {
        const char* reply;
        double life;
    } cases[] = {
        {R"({})", 1},
        {R"({"RestArmyNum": 2500})", 0.25},
        {R"({"InitArmyNum": 20000})", 0.5},
        {R"({"RestArmyNum": 2500, "InitArmyNum": 10000})", 0.25},
        {R"({"RestArmyNum": 0, "InitArmyNum": 8000})", 0},
        {R"({"RestArmyNum": 100, "InitArmyNum": 0})", 0},
    };
    for (const auto& [reply, life] : cases) {
        EXPECT_DOUBLE_EQ(fromJson<worldActions::MonsterReply>(reply).lifeFraction(), life) << reply;
    }
}

}  // namespace
