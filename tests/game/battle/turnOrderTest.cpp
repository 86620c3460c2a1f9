// The order of the actions: the sides take turns slot by slot, a side whose slots are spent leaves the rest of the
// round to the other, and every round opens with the side that starts.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/battle/model/fight.h"

namespace {

using namespace battle;

std::vector<std::string> firstActions(const FightInitData& setup, std::size_t count) {
    // Health enough that nobody falls, and no ratings, so that no hit draws a number.
    static const std::vector<DiscipleRow> troops{
        {.DiscipleType = 1, .Job = 1, .Attack = 1, .Health = 1e12, .AttackType = 2}};
    const Fight fight = decide(setup, {troops, {}, {}, {}});
    std::vector<std::string> actions;
    for (std::size_t index = 0; index < std::min(count, fight.actions.size()); ++index) {
        const Action& action = fight.actions[index];
        actions.push_back(fmt::format("{}{}{}", action.round, action.side == Side::A ? "A" : "B", action.pos));
    }
    return actions;
}

Formation inSlots(std::initializer_list<int> slots) {
    Formation armies;
    for (const int pos : slots) armies.push_back({1, 10, pos});
    return armies;
}

TEST(TurnOrder, TheSidesAlternateUntilOneHasNoSlotLeft) {
    FightInitData setup{.StartSide = "B"};
    setup.A.armys = inSlots({2, 1});
    setup.B.armys = inSlots({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(firstActions(setup, 10),
              (std::vector<std::string>{"1B1", "1A1", "1B2", "1A2", "1B3", "1B4", "1B5", "1B6", "2B1", "2A1"}));
    // Side A starts; its armies stand in the back row only.
    setup.StartSide = "A";
    setup.A.armys = inSlots({4, 6});
    setup.B.armys = inSlots({1});
    EXPECT_EQ(firstActions(setup, 6), (std::vector<std::string>{"1A4", "1B1", "1A6", "2A4", "2B1", "2A6"}));
}

TEST(TurnOrder, FortyRoundsAreTheMost) {
    FightInitData setup{.StartSide = "B"};
    setup.A.armys = inSlots({1});
    setup.B.armys = inSlots({1});
    const auto actions = firstActions(setup, 1000);
    ASSERT_EQ(actions.size(), 80U);
    EXPECT_EQ(actions.back(), "40A1");
}

}  // namespace
