#include "base/fault.h"
#include "game/common/petLineUp.h"
#include "game/common/petUi.h"
#include "game/pets/screens/petGrowthDialogs.h"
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

// A pet from the server may be of a quality that no badge stands for.
TEST_F(PetWidgets, ANamePlateOfAnyQualityShowsABadge) {
    for (const int quality : {1, 6, 0, 99, -4}) {
        const auto plate = petUi::addNamePlate(display::newGroup(), {}, 1, quality, 1);
        EXPECT_GE(plate->numChildren(), 2) << quality;
        EXPECT_TRUE(fault::take().empty()) << quality;
    }
}

}  // namespace

namespace {

// A report sends its line-up as a table or as the JSON text of one, keyed by seat numbers written as text.
TEST(PetLineUp, SeatsAreReadFromATableOrItsTextAndOnlySeatedPetsOfSeatsOneToSixCount) {
    const auto seats = petLineUp::readSeats(Value(std::string(
        R"({"1": {"BeastType": 3, "BeastQuality": 2, "Power": 1200}, "6": {"BeastType": 1, "Power": 40},)"
        R"( "7": {"BeastType": 2, "Power": 900}, "0": {"BeastType": 2}, "3": {"BeastType": 0, "Power": 5}})")));
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats.at(1).BeastQuality, 2);
    EXPECT_EQ(seats.at(6).Power, 40);
    EXPECT_TRUE(petLineUp::readSeats(Value()).empty());
    EXPECT_TRUE(petLineUp::readSeats(Value(std::string("not a line-up"))).empty());
}

}  // namespace

namespace {

// Qualities read as grades from C up to SSS, and any quality above six as SSS.
TEST(PetGrades, EachQualityHasItsLetter) {
    const std::pair<int, const char*> cases[] = {{1, "C"},  {2, "B"},   {3, "A"},   {4, "S"},
                                                 {5, "SS"}, {6, "SSS"}, {7, "SSS"}, {12, "SSS"}};
    for (const auto& [quality, letter] : cases) EXPECT_EQ(petGrowth::gradeLetter(quality), letter) << quality;
}

}  // namespace

namespace {

using PetStars = CommonScreenTest;

// Rank level 3 lights three of five stars, 43 points apart around the middle, with an unlit one under the third,
// and flashing blinks only that one, half a second each way.
TEST_F(PetStars, TheLastLitStarBlinksOverAnUnlitOne) {
    table("TcSpiritBeastRank", R"([{"Id": 4, "RankLevel": 3, "RankColor": 2}])");
    const auto stars = petUi::createPetStar(display::newGroup({}, SCREEN_CENTER), 4);
    std::vector<std::pair<std::string, double>> drawn;
    for (const auto& star : stars->children()) {
        drawn.emplace_back(star.as<display::ImageObject>()->frame().name, star->x);
    }
    const std::vector<std::pair<std::string, double>> expected{{"pet_star_2", -86},   {"pet_star_2", -43},
                                                               {"pet_star_bg_2", 0},  {"pet_star_2", 0},
                                                               {"pet_star_bg_2", 43}, {"pet_star_bg_2", 86}};
    EXPECT_EQ(drawn, expected);
    stars->flashLast();
    const auto last = stars->child(3);
    wait(500ms);
    EXPECT_NEAR(last->alpha, 0, 0.01);
    EXPECT_EQ(stars->child(1)->alpha, 1);
    wait(500ms);
    EXPECT_NEAR(last->alpha, 1, 0.01);
    stars->cancelFlash();
    EXPECT_EQ(last->alpha, 1);
}

}  // namespace
