/*
 * Pins where the tech donation view puts `text_alliance` after a second, and `text_techup_1` 75
 * units further along y.
 */
#include "game/shop/screens/techDonationView.h"

#include "tests/game/common/screenTest.h"

using TechDonationView = CommonScreenTest;

TEST_F(TechDonationView, TheShineStandsWhereTheBagPutsIt) {
    techDonationView::show({});
    wait(1s);
    EXPECT_EQ(shown("text_alliance").at(0)->localToContent(), (Point{HALF_W, 260.5}));
    EXPECT_EQ(shown("text_techup_1").at(0)->localToContent().y, 260.5 + 75);
    tap();
    wait(20ms);
}
