/*
 * Checks when the pet call mark is shown, by setting the main hall's level and both kinds of free
 * call before each layer is built. Visibility is read straight from the finished layer, without
 * running a frame.
 */
#include <gmock/gmock.h>

#include "game/city/screens/homeMapWidgets.h"
#include "game/pets/model/petMod.h"
#include "game/rules/buildingRecords.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using PetCallMark = ModelTest;

// The mark over the pet hall glows from the main hall's level 13 on, while a call is free and cooled down.
TEST_F(PetCallMark, ItGlowsFromLevelThirteenWhileACallIsFree) {
    // Either kind of call is enough by itself. A cool-down that ends exactly now counts as over,
    // one that ends in a second does not, and at level 12 even two free calls show nothing.
    const struct {
        int hallLevel, commonCalls, commonCoolDown, advancedCalls, advancedCoolDown;
        bool isShown;
    } cases[] = {{12, 1, -5, 1, -5, false}, {13, 1, -5, 0, 0, true},  {13, 1, 5, 0, 0, false},
                 {13, 0, -5, 1, 0, true},   {13, 0, -5, 1, 1, false}, {13, 0, -5, 0, -5, false}};
    for (const auto& [hallLevel, commonCalls, commonCoolDown, advancedCalls, advancedCoolDown, isShown] : cases) {
        SCOPED_TRACE(hallLevel * 1000 + commonCalls * 100 + advancedCalls * 10);
        // Replaces the whole list, so the previous case's hall does not remain beside the new one.
        TbHomeBuilding = {makeRow(Building{.Position = 105, .BuildingType = 1, .Level = hallLevel})};
        petMod::setComCallFreeTimes(commonCalls);
        petMod::setEndComCallTime(in(commonCoolDown));
        petMod::setAdvCallFreeTimes(advancedCalls);
        petMod::setEndAdvCallTime(in(advancedCoolDown));
        const auto layer = display::make<homeMapScene::WidgetLayer>(display::newGroup(), [] {});
        EXPECT_EQ(layer->child(7)->isVisible, isShown);
    }
}

}  // namespace
