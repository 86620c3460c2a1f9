#include "game/common/map/homeArrow.h"
#include "platform/text.h"
#include "tests/game/world/worldTest.h"
#include "tests/support/displayTree.h"

namespace {

using runtime::data::Role;

class HomeArrowLooks : public WorldTest {};

// The distance, in a text of 26 points, ends 30 points back from the arrow's point; pointing left it is turned over
// and anchored at its other end, so that it still reads upright. The distance is rounded up.
TEST_F(HomeArrowLooks, TheDistanceReadsUprightBehindThePoint) {
    Role.X = 200;
    Role.Y = 200;
    const auto arrow = mapUiMod::createSelfArrow({.parent = globalGroup(),
                                                  .calPosFunc =
                                                      [](Point tile) {
                                                          return SCREEN_CENTER + (tile - Point{200.5, 260}) * 10.0;
                                                      },
                                                  .viewPos = {200.5, 260}});
    const auto texts = objectsUnder<display::TextObject>(arrow);
    ASSERT_EQ(texts.size(), 1U);
    const auto& distance = texts[0];
    EXPECT_EQ(distance->text(), "61里");
    EXPECT_DOUBLE_EQ(distance->fontSize(), 26 + addTxtSize);
    EXPECT_DOUBLE_EQ(distance->x, -30);
    EXPECT_DOUBLE_EQ(distance->rotation, 180);
    EXPECT_DOUBLE_EQ(distance->anchorX, 0);

    arrow->resetAngle({100, 200});
    EXPECT_EQ(distance->text(), "100里");

    // Pointing right, it reads as it is, anchored at its right end.
    const auto rightward = mapUiMod::createSelfArrow({.parent = globalGroup(),
                                                      .calPosFunc =
                                                          [](Point tile) {
                                                              return SCREEN_CENTER + (tile - Point{150, 200}) * 10.0;
                                                          },
                                                      .viewPos = {150, 200}});
    const auto rightText = objectsUnder<display::TextObject>(rightward).at(0);
    EXPECT_DOUBLE_EQ(rightText->rotation, 0);
    EXPECT_DOUBLE_EQ(rightText->anchorX, 1);
}

}  // namespace
