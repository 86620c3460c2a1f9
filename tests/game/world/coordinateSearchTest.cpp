/*
 * Opens the coordinate search, taps into it and out of it again, and counts the masks in the whole
 * display tree before, during and after.
 */
#include "game/world/screens/map/coordinateSearch.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/maskLayer.h"

namespace {

// Walks depth first, a parent before its children, so the masks come in tree order and back() is
// the last one in the tree.
void collectMasks(const Object& object, std::vector<Shared<uiMod::MaskObject>>& masks) {
    if (const auto mask = object.as<uiMod::MaskObject>()) masks.push_back(mask);
    if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) collectMasks(child, masks);
    }
}

std::vector<Shared<uiMod::MaskObject>> masksShown() {
    std::vector<Shared<uiMod::MaskObject>> masks;
    collectMasks(globalGroup(), masks);
    return masks;
}

}  // namespace

using CoordinateSearch = CommonScreenTest;

// While a coordinate is typed, a mask of 0.2 lies over the search box, and a touch on it ends the typing.
TEST_F(CoordinateSearch, TypingACoordinateLaysAMaskOfTwoTenthsOverTheBox) {
    mapUiMod::createCoordinateSearch(globalGroup(), {HALF_W, 935});
    tap({HALF_W, 935});
    wait(600ms);
    const auto before = masksShown();
    tap({HALF_W - 100, HALF_H - 15});
    wait(20ms);
    const auto after = masksShown();
    // Only the difference counts, so masks that were there before the typing don't disturb the
    // check.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_DOUBLE_EQ(after.back()->alpha, 0.2);
    tap({40, 40});
    wait(50ms);
    EXPECT_EQ(masksShown().size(), before.size());
}
