/*
 * Checks which building images show a name, and that the map remembers a single open popup.
 */
#include "game/common/map/mapPopup.h"
#include "game/world/model/worldLookups.h"
#include "tests/game/common/screenTest.h"

namespace {

using WorldLookups = CommonScreenTest;

TEST_F(WorldLookups, OnlyTheGreatBuildingsShowTheirNames) {
    const std::set<int> named{16, 18, 22, 63, 67, 71, 75, 79, 83, 87, 91};
    // Goes one past the largest named image, 91, so that the end of the range is tested as well.
    for (int image = 0; image <= 92; ++image) {
        EXPECT_EQ(worldMapLogicMod::isNeedShowName(image), named.contains(image)) << image;
    }
}

// Opening a popup forgets the one before without closing it; closing closes the last one, once.
TEST_F(WorldLookups, TheMapHasOneOpenPopup) {
    // Counts its closings in the test's own variables, so that a second call of close would show
    // as a 2.
    struct Popup : MapPopupObject {
        int* closings = nullptr;
        void build(int* count) { closings = count; }
        void close() override { ++*closings; }
    };
    int first = 0;
    int second = 0;
    mapUiMod::saveNewInfoGroup(display::make<Popup>(globalGroup(), &first));
    mapUiMod::saveNewInfoGroup(display::make<Popup>(globalGroup(), &second));
    mapUiMod::closeInfoGroup();
    // The popup was forgotten by the first call, so this one closes nothing.
    mapUiMod::closeInfoGroup();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
