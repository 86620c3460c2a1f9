/*
 * Builds welfare dialogs and measures their full-width shapes, for how dark they are and when they
 * show. The status bar check builds a dialog directly from a hand-made row, while the dimming
 * check goes through the scene: it shows the list, answers its request, touches an entry and looks
 * during and after the slide. Time moves only as far as each check passes it, so the waits decide
 * which moment is measured.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/sceneNames.h"
#include "game/activities/screens/welfareDialogs.h"
#include "platform/inspect.h"
#include "platform/shapes.h"
#include "tests/support/displayTree.h"
#include "tests/support/requestTest.h"

namespace {

bool isBlack(const Color& colour) {
    return colour.r == 0 && colour.g == 0 && colour.b == 0;
}

using WelfareScreens = RequestTest;

// The shapes under an object that span the whole screen's width, hidden ones too.
std::vector<Shared<display::ShapeObject>> fullWidthShapes(const Object& root) {
    auto found = objectsUnder<display::ShapeObject>(root);
    std::erase_if(found, [](const auto& shape) { return shape->width() < SCREEN_W; });
    return found;
}

// A target's status bar is a black strip at seven tenths across the banner's foot.
TEST_F(WelfareScreens, TheTargetsStatusBarIsABlackStripAtSevenTenths) {
    const auto row = std::make_shared<WelfareRow>(
        WelfareRow{.Type = WelfareType::roleLevel, .EndTime = in(3600), .Attention = 0, .Value = 20});
    const auto dialog = targetWelfareDialog::create(display::newGroup(globalGroup()), row, {});
    pass(20ms);
    const auto strips = fullWidthShapes(dialog);
    // The height limit picks a bar out of the full-width shapes and passes over taller ones such
    // as a full-screen backdrop.
    const auto strip = std::ranges::find_if(strips, [](const auto& shape) { return shape->height() < 100; });
    ASSERT_NE(strip, strips.end());
    EXPECT_TRUE(isBlack((*strip)->fill));
    // What is seen is the object's alpha times its fill's alpha, so the product is checked and
    // either may carry the 0.7.
    EXPECT_NEAR((*strip)->alpha * (*strip)->fill.a, 0.7, 0.001);
    EXPECT_THAT(shown(), testing::Contains("当前城主等级 : 20"));
    display::remove(dialog);
}

// While a dialog slides in, the list lies under black at six tenths that takes every touch; then it is at rest.
TEST_F(WelfareScreens, TheListDimsAtSixTenthsWhileADialogSlidesIn) {
    activityScenes::welfare.show();
    pass(10ms);
    answer(R"({"actionId": 11251, "Type": 0})",
           fmt::format(R"({{"Stat": 0, "WelfareData": [{{"Type": 5, "Name": "城主进阶", "EndTime": "{}",
               "Attention": 0, "Value": 20, "ConfigData": [[20, 1]], "Record": [1]}}]}})",
                       in(3600)));
    pass(500ms);
    const auto dims = [] {
        std::vector<Shared<display::ShapeObject>> shown;
        for (const auto& shape : fullWidthShapes(display::stage())) {
            // The search covers the whole stage, so other full-width shapes turn up; only visible
            // black ones of full height count, and nearly transparent ones are passed over.
            if (shape->isVisible && shape->height() >= SCREEN_H && isBlack(shape->fill) &&
                shape->alpha * shape->fill.a > 0.05)
                shown.push_back(shape);
        }
        return shown;
    };
    // Nothing may dim the list before the touch, or the shape found later could not be put down to
    // the dialog.
    EXPECT_THAT(dims(), testing::IsEmpty());
    const auto items = inspect::visibleItems();
    const auto name = std::ranges::find(items, std::string("城主进阶"), &inspect::Item::name);
    ASSERT_NE(name, items.end());
    input::postTouch(TouchPhase::began, name->bounds.center());
    input::postTouch(TouchPhase::ended, name->bounds.center());
    pass(100ms);
    const auto during = dims();
    ASSERT_EQ(during.size(), 1U);
    EXPECT_NEAR(during.front()->alpha * during.front()->fill.a, 0.6, 0.001);
    EXPECT_TRUE(during.front()->hasTouchListener());
    // That makes 400 ms since the touch, by when the dimming must have gone.
    pass(300ms);
    EXPECT_THAT(dims(), testing::IsEmpty());
    scenes::hideOverlay();
    pass(500ms);
}

}  // namespace
