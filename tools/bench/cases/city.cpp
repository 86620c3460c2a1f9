/*
 * Measures 600 frames of the city in rain. The weather is checked once a minute until it rains,
 * and another minute passes before measuring starts.
 */
#include "game/common/weatherMod.h"
#include "platform/engine.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

void cityInRain() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    while (weatherMod::current() != weatherMod::Kind::rain_sideling) rig.wait(60s);
    rig.wait(60s);
    bench::reportFrames("the midgame city in rain", bench::measure(600, [](int) { engine::step(); }), 2ms, 2.2);
}

const bench::Case rainCase{"city.rain", cityInRain};

}  // namespace
