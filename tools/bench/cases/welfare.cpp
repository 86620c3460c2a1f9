#include "game/activities/sceneNames.h"
#include "platform/engine.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

constexpr Point dailyRechargeRow{HALF_W, 495};

/// The list with its sparkles, under the day's recharge tiers, whose awards glow and whose button sweeps its light.
void glowingTiers() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    activityScenes::welfare.show();
    rig.wait(2s);
    rig.tap(dailyRechargeRow);
    // Long enough for the sparkles to reach their usual number.
    rig.wait(12s);
    const auto frames = bench::measure(240, [](int) { engine::step(); });
    bench::reportFrames("welfare tiers with glows and sparkles", frames, 2ms, 3);
}

const bench::Case tiersCase{"welfare.glowingTiers", glowingTiers};

}  // namespace
