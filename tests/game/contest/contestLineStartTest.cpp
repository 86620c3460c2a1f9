#include "core/globals.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/contestMap.h"
#include "game/contest/screens/contestTasks.h"
#include "game/contest/screens/manorItem.h"
#include "tests/support/displayTree.h"
#include "tests/support/requestTest.h"
#include "ui/media/sprNewMod.h"

namespace {

class ContestLineStart : public RequestTest {};

// An attack line sets out from a point on a circle about the manor: its radius a whole ten from 200 to 400, its
// sideways offset a whole ten within the radius, above or below the manor. The portal stands 100 points above it.
TEST_F(ContestLineStart, ALineSetsOutFromACircleAboutTheManor) {
    pvpMod::setPvpType(ContestKind::hegemony);
    const auto tasks = std::make_shared<ContestTasks>();
    const auto view = display::newGroup(globalGroup());
    const auto map = display::make<ContestMapObject>(view, view, tasks);
    const auto manor = map->item(1);
    ASSERT_TRUE(manor);
    int above = 0;
    int below = 0;
    for (int line = 0; line < 40; ++line) {
        const auto before = objectsUnder<sprNewMod::AnimationObject>(map);
        map->createMapLine(1, {});
        auto portals = objectsUnder<sprNewMod::AnimationObject>(map);
        // The portal is the new sprite drawn at twice its size.
        std::erase_if(portals, [&before](const auto& sprite) {
            return std::ranges::count(before, sprite) > 0 || sprite->xScale != 2;
        });
        ASSERT_EQ(portals.size(), 1u);
        const auto& portal = portals.front();
        const double d = manor->x - portal->x;
        const double e = manor->y - (portal->y + 100);
        const double radius = std::sqrt(d * d + e * e);
        EXPECT_DOUBLE_EQ(std::fmod(d, 10), 0) << d;
        EXPECT_GE(radius, 199);
        EXPECT_LE(radius, 401);
        // The vertical offset is rounded down, so the point lies within a point of the circle of a whole ten.
        EXPECT_LE(std::abs(std::round(radius / 10) * 10 - radius), 1.0) << d << " " << e;
        (e > 0 ? above : below) += 1;
        map->cleanMap();
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    display::remove(view);
}

}  // namespace
