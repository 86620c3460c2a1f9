#include "game/alliance/screens/createAllianceDialog.h"
#include "game/alliance/screens/slidePanel.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/buttons.h"

namespace {

using BoardWaysOut = RequestTest;

Point placeOf(std::string_view name) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) return item.bounds.center();
    }
    ADD_FAILURE() << name << " is not on screen";
    return {};
}

bool sees(std::string_view name) {
    return std::ranges::any_of(inspect::visibleItems(), [&](const auto& item) { return item.name == name; });
}

void tapInOneFrame(const std::vector<Point>& points) {
    for (const Point point : points) {
        input::postTouch(TouchPhase::began, point);
        input::postTouch(TouchPhase::ended, point);
    }
    engine::step(0ms);
}

void wait(Millis span) {
    for (Millis passed{}; passed < span; passed += 10ms) engine::step(10ms);
}

}  // namespace

// The close button and then the creation in one frame: the form slides away, and the creation hears nothing, so no
// refusal of its empty name comes up over the screen it left.
TEST_F(BoardWaysOut, AClosingCreationFormHearsNoCreation) {
    const auto form = createAllianceDialog::create(display::newGroup());
    wait(500ms);
    tapInOneFrame({placeOf("btn_rect_close"), placeOf("btn_create")});
    wait(50ms);
    EXPECT_FALSE(sees("名称不能为空"));
    wait(500ms);
    EXPECT_TRUE(form->isRemoved());
}

// A panel's close button and a row's action that closes it too, in one frame: it closes once.
TEST_F(BoardWaysOut, AClosingPanelClosesOnce) {
    int closed = 0;
    int acted = 0;
    const auto panel = allianceSlidePanel::open({.onClose = [&] { ++closed; }});
    myWidget::textButton({.parent = panel, .x = HALF_W, .y = HALF_H, .text = "确   定", .onRelease = [&, panel] {
                              ++acted;
                              panel->close();
                          }});
    wait(500ms);
    tapInOneFrame({placeOf("btn_rect_close"), placeOf("确   定")});
    wait(500ms);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(acted, 0);
    EXPECT_TRUE(panel->isRemoved());
}
