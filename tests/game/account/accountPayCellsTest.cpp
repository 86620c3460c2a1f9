#include <gtest/gtest.h>

#include "game/account/screens/payWayView.h"
#include "platform/shapes.h"
#include "tests/game/account/accountTest.h"

namespace {

using AccountPayCells = AccountTest;

/// The smallest painted shape under the point: the method's cell.
Shape cellAt(Point point) {
    Shape found;
    for (const auto& object : inspect::objectsAt(point)) {
        const auto shape = object.as<display::ShapeObject>();
        if (shape && shape->fill.a > 0 && (!found || shape->width() < found->width())) found = shape;
    }
    return found;
}

// A pressed method cell is tinted light blue, blue the strongest of its three lights, and turns white again when the
// finger lifts.
TEST_F(AccountPayCells, APressedMethodIsTintedLightBlueUntilTheFingerLifts) {
    payWayView::init({.rmb = 6, .productName = "元宝", .payProductIndex = "0"});
    engine::stepFor(1s);
    const Point wechat{HALF_W, 530};
    const auto cell = cellAt(wechat);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->fill, Color::white());
    input::postTouch(TouchPhase::began, wechat);
    engine::step();
    const Color tint = cell->fill;
    EXPECT_GT(tint.b, tint.g);
    EXPECT_GT(tint.g, tint.r);
    EXPECT_GT(tint.r, 0.75);
    input::postTouch(TouchPhase::moved, wechat + Point{0, 400});
    input::postTouch(TouchPhase::cancelled, wechat + Point{0, 400});
    engine::step();
    EXPECT_EQ(cell->fill, Color::white());
    payWayView::clean();
}

}  // namespace
