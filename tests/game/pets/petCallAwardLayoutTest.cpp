#include "game/pets/screens/petSummonDialog.h"
#include "tests/game/common/screenTest.h"

namespace {

using PetCallAwardLayout = CommonScreenTest;

/// The middles and widths of the masks that cover the icons yet to be revealed.
std::vector<std::pair<Point, double>> masks() {
    std::vector<std::pair<Point, double>> found;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with("pet_call_mask.png")) found.emplace_back(item.bounds.center(), item.bounds.width());
    }
    return found;
}

/// Until the icons are laid out, still covered.
void untilTheFruitsLine(int times) {
    const auto line = "获得" + std::to_string(times) + "个小经验果，同时获赠以下物品";
    const auto isShown = [&] {
        return std::ranges::any_of(inspect::visibleItems(), [&](const auto& item) { return item.name == line; });
    };
    for (int frame = 0; frame < 2000 && !isShown(); ++frame) engine::step(2ms);
}

// One summon shows its first award alone, of 130 points in the middle; ten show all but the last, of 100 points, five
// to a row 120 apart, rows 140 apart.
TEST_F(PetCallAwardLayout, TheIconsStandInTheirRows) {
    const Awards awards(11, Award{.Type = enums::goodsType::PET_PELLET, .Id = 1, .Count = 1});
    petSummonDialog::createCallAward(petSummonDialog::Kind::tokens, awards, 1, {}, {});
    untilTheFruitsLine(1);
    const auto one = masks();
    ASSERT_EQ(one.size(), 1U);
    EXPECT_NEAR(one.front().second, 130, 1);
    EXPECT_NEAR(one.front().first.x, HALF_W, 1);
    globalGroup()->removeChildren();

    petSummonDialog::createCallAward(petSummonDialog::Kind::tokens, awards, 10, {}, {});
    untilTheFruitsLine(10);
    const auto ten = masks();
    ASSERT_EQ(ten.size(), 10U);
    for (std::size_t index = 0; index < ten.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(ten[index].second, 100, 1);
        EXPECT_NEAR(ten[index].first.x - ten[index % 5].first.x, 0, 0.5);
        EXPECT_NEAR(ten[index].first.x - ten[index / 5 * 5].first.x, 120.0 * (index % 5), 0.5);
        EXPECT_NEAR(ten[index].first.y - ten[0].first.y, 140.0 * (index / 5), 0.5);
    }
    EXPECT_NEAR(ten[2].first.x, HALF_W, 0.5);
    globalGroup()->removeChildren();
}

}  // namespace
