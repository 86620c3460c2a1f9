#include <gtest/gtest.h>

#include "game/hud/screens/queueRow.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/worldMapView.h"
#include "tests/support/modelTest.h"

namespace {

using enum enums::fightStatus;

class QueueRows : public ModelTest {};

TEST_F(QueueRows, AMarchRowLeadsToTheTileThatItsArmyStandsOn) {
    role.X = role.Y = 200;
    // Three fifths of the way from (200, 200) to (211, 205): the point (206.6, 203).
    const auto march = makeRow<FightRecord>(
        {.Id = "a", .Status = MARCH, .TargetX = 211, .TargetY = 205, .StartTime = in(-60), .EndTime = in(40)});
    std::vector<std::pair<int, int>> asked;
    const auto wired = worldMapView::gotoPos;
    worldMapView::gotoPos = [&](int x, int y, bool) { asked.emplace_back(x, y); };
    hud::marchRowLook(march).onTap();
    worldMapView::gotoPos = wired;
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{206, 203}}));
}

}  // namespace
