/*
 * Drives the program frame by frame: `run` measures real time and hands it to `step`, which moves
 * the clock, delivers input and advances timers, tweens and sprites, and then `draw` renders the
 * layers. Two flags steer this: `quitting` ends the loop, and `suspended` reduces a step to input
 * and stops drawing. Without `run`, `step` can be called directly with a chosen time.
 */
#include "platform/engine.h"

#include <csignal>
#include <thread>

#include "base/fault.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/layers.h"
#include "platform/render/batch.h"
#include "platform/render/tree.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "platform/window.h"

namespace engine {
namespace {

constexpr double longestCapture = 4096;
constexpr Millis suspendedFrameTime = 100ms;

// Written from a signal handler, hence the type: a handler may not touch ordinary variables of the
// program.
volatile std::sig_atomic_t quitting = false;
bool suspended = false;
std::uint64_t framesStepped = 0;

// Draws the layers in the order of the list. All but the band layer are cut to the design screen
// as `view` places it, which leaves the bands beside it to that one layer.
void drawLayers(const Matrix& view, Size target) {
    const Bounds whole{0, 0, target.width, target.height};
    for (const auto& layer : display::layers::all()) {
        render::drawTree(*layer, view, view.a, layer == display::bandLayer() ? whole : view.apply(SCREEN_BOUNDS));
    }
}

}  // namespace

bool openWindow(const std::string& title) {
    if (!window::open(title)) return false;
    audio::open();
    return true;
}

void run() {
    using Clock = std::chrono::steady_clock;
    // The handler only sets the flag, so the frame in progress is finished and the loop ends at
    // its next check.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quit(); });
    input::postAppEvent(AppEvent::start);
    for (auto last = Clock::now(); !quitting && window::pumpEvents();) {
        const auto now = Clock::now();
        step(now - std::exchange(last, now));
        if (!suspended && draw()) window::present();
        // A little short of a frame, so that a display that sets the pace is not missed.
        std::this_thread::sleep_until(now + (suspended ? suspendedFrameTime : frameTime - 1ms));
    }
    // No further step follows the loop, so the event has to be delivered here to reach its
    // listeners.
    input::postAppEvent(AppEvent::exit);
    input::deliverPosted();
}

void step(Millis elapsed) {
    // Posted events still go out while suspended, but timers, tweens and callbacks stand still,
    // and the clock is told to skip the time instead of advancing by it.
    if (suspended) {
        deviceClock::skip(elapsed);
        input::deliverPosted();
        return;
    }
    deviceClock::advance(elapsed);
    ++framesStepped;
    timer::beginFrame();
    input::deliverPosted();
    fault::guard("network", http::poll);
    timer::fireDue();
    tween::advanceAll(elapsed);
    display::SpriteObject::advanceAll(elapsed);
    timer::runFrameCallbacks(elapsed);
    audio::update();
}

std::uint64_t frameNumber() {
    return framesStepped;
}

// Rounds to the nearest count: 30 ms is 1.8 frames and steps two, while 8 ms steps none.
void stepFor(Millis span) {
    for (auto frames = std::lround(span / frameTime); frames > 0; --frames) step();
}

bool draw() {
    if (!window::ensureContext()) return false;
    // Before the pictures of a screen just opened are decoded, those of the one that it replaced are given back.
    display::Texture::releaseUnused();
    const Size size = window::pixelSize();
    render::beginFrame(size.width, size.height);
    fault::guard("drawing", [&] { drawLayers(window::letterbox(), size); });
    return render::endFrame();
}

// Renders at one pixel per design point, rounding sizes up, so that 10.2 by 20 points gives 11 by
// 20 pixels. An object with an empty side or one longer than `longestCapture` gives nothing.
std::optional<display::Pixels> capture(const Object& object) {
    const Bounds area = object ? object->contentBounds() : SCREEN_BOUNDS;
    const Size size{std::ceil(area.width()), std::ceil(area.height())};
    const bool fits = std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= longestCapture;
    if (!fits || !window::ensureContext()) return std::nullopt;

    render::beginPicture(size.width, size.height, Color::black(object ? 0 : 1));
    if (object) {
        // Shifts the parent's space so that the top left of the object's bounds lands on the
        // picture's origin: bounds that begin at x = 100 move by -100.
        const Matrix outer = object->parent() ? object->parent()->contentMatrix() : Matrix{};
        render::drawTree(*object, Matrix::placing({-area.xMin, -area.yMin}) * outer, 1,
                         {0, 0, size.width, size.height});
    } else {
        drawLayers({}, size);
    }
    return render::endPicture();
}

bool saveCapture(const std::string& file, const Object& object) {
    const auto pixels = capture(object);
    return pixels && pixels->savePng(file);
}

void quit() {
    quitting = true;
}

bool isQuitting() {
    return quitting;
}

bool isSuspended() {
    return suspended;
}

void setSuspended(bool isSuspended) {
    // Has to come before the flag is overwritten, since only a real change from suspended to
    // running counts.
    if (suspended && !isSuspended) render::sendNextFrame();
    suspended = isSuspended;
    audio::setPaused(isSuspended);
}

// The offset is in window pixels, and dividing by the scale turns it into points: 80 pixels at
// scale 2 are 40 points.
double bandWidth() {
    const Matrix view = window::letterbox();
    return view.tx / view.a;
}

void shutDown() {
    scenes::reset();
    display::layers::reset();
    http::cancelAll();
    timer::reset();
    tween::cancelAll();
    tween::advanceAll({});
    input::reset();
    audio::close();
    window::close();
    // Cleared so that `run` can loop again in the same process; the frame count carries on.
    quitting = suspended = false;
}

}  // namespace engine
