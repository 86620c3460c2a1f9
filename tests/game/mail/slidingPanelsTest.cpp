#include "game/mail/model/actions.h"
#include "game/mail/screens/mailDialog.h"
#include "game/mail/screens/reportOpening.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"

using SlidingPanels = CommonScreenTest;

// A panel that slides up from below keeps touches off the screen above its top as well, until it stands.
TEST_F(SlidingPanels, KeepTouchesOffWhatLiesAboveThemWhileTheySlide) {
    const auto beneath = display::newRect({}, {HALF_W, 150}, {SCREEN_W, 200}, Color::rgb(0, 0, 0));
    beneath->onTap(counter());

    mailDialog::createMailSystemView({.systemData = makeRow(SystemMailDetail{})});
    wait(100ms);
    tap({HALF_W, 150});
    wait(400ms);
    EXPECT_EQ(calls, 0);
    globalGroup()->removeChildren();

    const auto viewer = reportOpening::open(enums::reportType::BATTLE_REPORT, {});
    wait(100ms);
    tap({HALF_W, 150});
    wait(400ms);
    EXPECT_EQ(calls, 0);
    display::remove(viewer);
    wait(20ms);
    tap({HALF_W, 150});
    EXPECT_EQ(calls, 1);
}
