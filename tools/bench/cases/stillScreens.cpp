// What a screen on which nothing moves costs the processor, all threads together, against the same screen drawn every
// frame, as it is while anything on it moves.
#include <GLES2/gl2.h>

#include "game/shop/sceneNames.h"
#include "platform/engine.h"
#include "platform/render/batch.h"
#include "platform/window.h"
#include "standin/save.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

constexpr int frameCount = 300;
/// A still screen may cost a small share of a moving one at most. The login screen's share is its button's sheen, which
/// plays every few seconds.
constexpr double percentLimit = 15;

/// Processor time a second, frames as the window's loop runs them: a step, the drawing, and the presenting of what was
/// drawn.
Millis processorASecond(bool drawsEveryFrame) {
    int drawn = 0;
    const Millis before = bench::processorTime();
    for (int frame = 0; frame < frameCount; ++frame) {
        engine::step();
        if (drawsEveryFrame) render::sendNextFrame();
        if (engine::draw()) {
            window::present();
            ++drawn;
        }
        glFinish();
    }
    const Millis spent = bench::processorTime() - before;
    if (!drawsEveryFrame && drawn > 1) fmt::print("| (drew {} of {} still frames) | | |\n", drawn, frameCount);
    return spent / (frameCount * engine::frameTime / 1s);
}

void compare(const std::string& what) {
    processorASecond(true);
    const Millis moving = processorASecond(true);
    const Millis still = processorASecond(false);
    fmt::print("| {}, drawn every frame: processor time a second | {:.1f} ms | |\n", what, moving.count());
    fmt::print("| {}, still: processor time a second | {:.1f} ms | |\n", what, still.count());
    bench::report(what + ", still, against drawn every frame", 100 * still / moving, percentLimit, "%");
}

void stillBag() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    shopScenes::bagShop.show();
    rig.wait(5s);
    compare("the bag");
}

void stillLogin() {
    window::ensureContext();
    drive::Rig rig;
    rig.startServer(standin::namedSave("none", drive::launchTime({})), {});
    rig.rememberAccount();
    rig.startClient();
    if (!rig.reachLoginScreens()) throw std::runtime_error("the login screens were not reached");
    rig.wait(5s);
    compare("the login screen");
}

const bench::Case bagCase{"still.bag", stillBag};
const bench::Case loginCase{"still.login", stillLogin};

}  // namespace
