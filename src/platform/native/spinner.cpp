/*
 * Draws twelve bars in a ring, each fainter than the one clockwise of it up to the last, and turns
 * the ring in steps from a frame timer.
 */
#include "platform/native/spinner.h"

#include "platform/shapes.h"
#include "platform/timer.h"

namespace native {

Group newSpinner(const Group& parent, Color color) {
    constexpr int spokeCount = 12;
    constexpr double spokeAngle = 360.0 / spokeCount;
    static constexpr Millis timePerSpoke = 80ms;

    auto spinner = display::newGroup(parent);
    for (int i = 1; i <= spokeCount; ++i) {
        const auto arm = display::newGroup(spinner);
        arm->rotation = i * spokeAngle;
        arm->alpha = 0.15 + 0.85 * i / spokeCount;
        display::newRoundedRect(arm, {0, -28}, {6, 20}, 3, color);
    }
    timer::everyFrame(spinner, [spinner, age = std::make_shared<Millis>()](Millis elapsed) {
        *age += elapsed;
        // Rounding down makes it jump by whole spokes: at 200 ms it stands at 2 spokes, 60
        // degrees.
        spinner->rotation = std::floor(*age / timePerSpoke) * spokeAngle;
    });
    return spinner;
}

}  // namespace native
