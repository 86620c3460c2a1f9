/*
 * Puts one pet of each kind from 1 to 14 into the list, opens its card and looks for a head object
 * at the place the kind calls for. The list is saved before the card is made, since the pet is
 * looked up there by its id, and the card is removed before the next kind takes its turn.
 */
#include "game/common/headMod.h"
#include "game/pets/model/petMod.h"
#include "game/pets/screens/petListTabs.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using PetDetails = CommonScreenTest;

// Each kind's animation stands off the card's middle by its own offset.
TEST_F(PetDetails, EachKindsAnimationStandsByItsOwnOffset) {
    const std::pair<int, Point> offsets[] = {
        {1, {30, -40}},   {2, {30, -40}},   {3, {30, -40}}, {8, {30, -40}}, {11, {30, -40}},
        {4, {5, -50}},    {5, {5, -50}},    {6, {5, -50}},  {7, {-5, 5}},   {9, {-28, -70}},
        {12, {-28, -70}}, {13, {-28, -70}}, {10, {0, -20}}, {14, {0, 0}},
    };
    for (const auto& [kind, offset] : offsets) {
        SCOPED_TRACE(kind);
        petMod::savePetList(fromJson<Rows<Pet>>(R"([{"BeastId": "a", "BeastType": )" + std::to_string(kind) +
                                                R"(, "BeastQuality": 1}])"));
        const auto card = petInfoDialog::create(petMod::getPetInfoWithBeastId("a"));
        wait(400ms);
        std::vector<Point> places;
        for (const auto& head : objectsUnder<headMod::HeadObject>(card)) places.emplace_back(head->x, head->y);
        // Kind 9 with {-28, -70} is looked for at HALF_W - 28 across and 230 down; one match among
        // the heads is enough.
        const Point expected{HALF_W + offset.x, 300 + offset.y};
        EXPECT_NE(std::ranges::find(places, expected), places.end());
        card->removeSelf();
        wait(10ms);
    }
}

}  // namespace
