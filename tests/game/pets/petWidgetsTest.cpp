#include "game/pets/screens/petUi.h"
#include "tests/game/common/screenTest.h"

namespace {

using PetWidgets = CommonScreenTest;

TEST_F(PetWidgets, TheLineUpPutsSeatsTwoAndFiveInTheMiddleOfTheirRowsAndAddsTheirPower) {
    const auto lineUp =
        petUi::createPetFormation(display::newGroup(), {{2, Pet{.BeastType = 1, .BeastQuality = 1, .Power = 500}},
                                                        {5, Pet{.BeastType = 3, .BeastQuality = 2, .Power = 700}}});
    EXPECT_EQ(lineUp.power, 1200);
    ASSERT_EQ(lineUp.group->numChildren(), 3);
    const std::pair<double, double> places[]{{0, 125}, {0, 385}};
    for (int index = 0; index < 2; ++index) {
        const auto card = lineUp.group->child(index + 1);
        EXPECT_EQ(std::pair(card->x, card->y), places[index]) << index;
    }
}

}  // namespace
