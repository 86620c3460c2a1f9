/*
 * Measures the city while resource icons fly over it.
 */
#include "game/common/gainEffects.h"
#include "platform/engine.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

void resourceFlight() {
    constexpr int framesPerFlight = 130;
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    rig.wait(5s);
    const auto frames = bench::measure(3 * framesPerFlight, [](int frame) {
        // Over the 390 frames this starts a flight at frames 0, 130 and 260, so the load is
        // renewed throughout the measurement.
        if (frame % framesPerFlight == 0) gameUiMod::showResourceAwardEffect({100, 100, 100, 100, 100});
        engine::step();
    });
    bench::reportFrames("600 resource icons over the city", frames, 2ms, 3);
}

const bench::Case flightCase{"common.resourceFlight", resourceFlight};

}  // namespace
