/*
 * Draws a step label in the corner and lays an almost transparent touch rectangle over it. A
 * finished touch moves the battle's play multiple one entry on in a table and rewrites the label.
 * The step itself is not kept here: it is found again from `battleUiUtils` whenever it is needed.
 */
#include "game/battle/screens/speedControl.h"

#include <fmt/format.h>

#include "game/battle/screens/playback.h"
#include "ui/widgets/digits.h"

namespace battleDialog {
namespace {

constexpr std::array multiples{1.0, 10.0 / 7, 20.0 / 11};
constexpr Size touchSize{80, 50};

/// Counted from 0.
std::size_t currentStep() {
    const auto found = std::ranges::find(multiples, battleUiUtils::getPlayMultiple());
    // The search compares doubles exactly. A multiple that is not in the table counts as step 0,
    // so the next touch sets 10/7.
    return found == multiples.end() ? 0 : found - multiples.begin();
}

std::string stepLabel() {
    return fmt::format("x{}", currentStep() + 1);
}

}  // namespace

Group createSpeedControl(const Group& parent) {
    const Group control = display::newGroup(parent);
    const Point center{touchSize.width / 2, SCREEN_H - touchSize.height / 2};
    const Digits label = uiMod::numberUsingImage({.parent = control,
                                                  .x = 15,
                                                  .y = center.y,
                                                  .value = stepLabel(),
                                                  .set = "small_blue",
                                                  .step = 28,
                                                  .scale = 1.5});
    display::newRect(control, center, touchSize, Color::black(0.02))->onTouch([label](const TouchEvent& event) {
        if (event.phase != TouchPhase::ended) return;
        // From the last step, (2 + 1) % 3 = 0 leads back to 1.0.
        battleUiUtils::setPlayMultiple(multiples[(currentStep() + 1) % multiples.size()]);
        label->setValue(stepLabel());
    });
    return control;
}

}  // namespace battleDialog
