#include <functional>

#include "core/globals.h"
#include "game/activities/screens/welfareDialogs.h"
#include "tests/support/requestTest.h"

namespace {

using WelfareShop = RequestTest;

// The arrow under the cards goes down 20 points in 1.5 s and comes back up in as long, again and again.
TEST_F(WelfareShop, TheArrowBelowTheCardsBobsDownAndBackUp) {
    const auto row = std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::limitedShop, .Name = "限时商铺"});
    const auto shop = timeLimitShopDialog::create(display::newGroup(globalGroup()), row, {});
    Object arrow;
    const std::function<void(const Object&)> find = [&](const Object& object) {
        if (object->rotation == 90 && !object.as<display::GroupObject>()) arrow = object;
        if (const auto group = object.as<display::GroupObject>()) {
            for (const auto& child : group->children()) find(child);
        }
    };
    find(shop);
    ASSERT_TRUE(arrow);
    const double top = arrow->y;
    const std::vector<std::pair<Millis, double>> path{{750ms, 10},  {750ms, 20}, {750ms, 10},
                                                      {740ms, 0.1}, {10ms, 0},   {1500ms, 20}};
    for (const auto& [step, depth] : path) {
        for (Millis passed{}; passed < step; passed += 10ms) engine::step(10ms);
        EXPECT_NEAR(arrow->y - top, depth, 0.5) << step.count();
    }
}

}  // namespace
