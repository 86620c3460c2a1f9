/*
 * Opens the boss's award dialog for one item after another and counts the glow effects drawn. The
 * item table is filled first, since the dialog gets just a type, an id and a count for an award,
 * and the stage is cleared after each case so that no glow is counted twice.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/dungeon/sceneNames.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

class WorldBossAwardGlow : public RequestTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        RequestTest::TearDown();
    }

    static int glows() {
        int count = 0;
        for (const auto& item : inspect::visibleItems())
            if (item.name.starts_with("activity_award_effect")) ++count;
        return count;
    }
};

// An award glows from item level 4; an item without a level glows from cart type 4, and a level decides alone.
TEST_F(WorldBossAwardGlow, AnAwardGlowsFromLevelFourOrElseCartTypeFour) {
    table("TcItemNumeric", R"([{"ItemId": 1, "Type": 203, "Name": "三", "ItemLv": 3},
                               {"ItemId": 2, "Type": 203, "Name": "四", "ItemLv": 4},
                               {"ItemId": 3, "Type": 203, "Name": "车三", "CarType": 3},
                               {"ItemId": 4, "Type": 203, "Name": "车四", "CarType": 4},
                               {"ItemId": 5, "Type": 203, "Name": "三车五", "ItemLv": 3, "CarType": 5},
                               {"ItemId": 6, "Type": 203, "Name": "五", "ItemLv": 5}])");
    // Item 5 tells the two rules apart: its cart type 5 would glow, but its level 3 decides, so 0
    // is expected.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 1}};
    for (const auto& [id, expected] : cases) {
        const std::vector<AwardTriple> finalBlow{
            AwardTriple{.Type = enums::goodsType::VALUE_ITEM, .Id = id, .Count = 1}};
        // The award goes in twice, as the final blow's and as rank 1's, yet one visible effect is
        // expected.
        worldBossAwardDilaog::create(finalBlow, {{.RankRange = {1, 1}, .AwardList = finalBlow}}, {});
        for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
        EXPECT_EQ(glows(), expected) << id;
        globalGroup()->removeChildren();
    }
}

}  // namespace
