/*
 * Opens the sign-in dialog once for each pair of signed count and today's flag, and reads the
 * days' look back from the items visible on screen. Each round draws for 50 ms before it looks,
 * and ends with engine::shutDown, so that the next round counts its own dialog alone.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "game/city/screens/signInDialog.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using SignInDays = RequestTest;

// The days signed are ticked, the next glows while today is still to sign, and the others stand plain.
TEST_F(SignInDays, EachDayTakesItsLookFromTheCountAndToday) {
    // The glow falls one past the count and only while today is 0: {3, 0} lights day 4, {3, 1}
    // lights none. With 7 signed there is no eighth day to light, whatever today says.
    const struct {
        int signed_;
        int today;
        int glowing;  // 0: none
    } cases[] = {{0, 0, 1}, {3, 0, 4}, {3, 1, 0}, {6, 0, 7}, {7, 0, 0}, {7, 1, 0}};
    for (const auto& [signed_, today, glowing] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", signed_, today));
        signInDialog::create({.itemList = Awards(7, {.Type = enums::goodsType::SPEED_ITEM, .Id = 1, .Count = 1}),
                              .signInNum = signed_,
                              .todayIsSign = today});
        engine::step(50ms);
        const auto items = inspect::visibleItems();
        const auto count = [&](std::string_view prefix) {
            return std::ranges::count_if(items, [prefix](const auto& item) { return item.name.starts_with(prefix); });
        };
        EXPECT_EQ(count("has_sign_in"), signed_);
        EXPECT_EQ(count("sign_in_effect") > 0, glowing > 0);
        if (glowing > 0) {
            // The effect may be made of several items, so the first one found stands for it and
            // may lie up to 20 off the middle of its day's label.
            const auto glow =
                std::ranges::find_if(items, [](const auto& item) { return item.name.starts_with("sign_in_effect"); });
            const auto day = std::ranges::find(items, fmt::format("第{}天", glowing), &inspect::Item::name);
            ASSERT_NE(day, items.end());
            EXPECT_NEAR(glow->bounds.center().x, day->bounds.center().x, 20);
            // Over the icon, under the day's name.
            EXPECT_GT(glow->bounds.center().y, day->bounds.center().y);
            EXPECT_LT(glow->bounds.center().y, day->bounds.center().y + 100);
        }
        engine::shutDown();
    }
}

}  // namespace
