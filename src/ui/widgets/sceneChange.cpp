/*
 * Covers a change of scene with two clouds that sweep in from opposite corners while the map zooms
 * out. `changeEffect` closes them and then asks for the new scene; `scaleEffectFunc` parts them
 * and lets the new map zoom in, and does nothing until the scene has been asked for. The clouds
 * and `change` are shared between these calls, so a new change takes over from the last.
 */
#include "ui/widgets/sceneChange.h"

#include "core/globals.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/placement.h"
#include "ui/widgets/uiHooks.h"

namespace gameUiMod {
namespace {

constexpr double zoomedOutScale = 0.8;
/// The picture may have more pixels than this, to stay sharp when enlarged.
constexpr Size cloudSize{128, 128};
constexpr double cloudScale = 16;
constexpr Millis sweepTime = 100ms;

// How far each cloud's anchor lies beyond its corner of the screen.
constexpr Point cloudsWaiting{1200, 900};
constexpr Point cloudsClosed{600, 100};
// A cloud is 128 * 16 = 2048 square, so 148 of it still reaches past the screen's edges from here.
// That is why the clouds are hidden once parked.
constexpr Point cloudsParked{1900, 1900};

struct Change {
    Object blocker;
    MapListener listener;
    /// The new scene has been asked for, and has yet to report that it is shown.
    bool awaitsScene = false;
};

Image topRightCloud;
Image bottomLeftCloud;
Change change;

Point topRightPlace(Point beyond) {
    return {SCREEN_W + beyond.x, -beyond.y};
}

Point bottomLeftPlace(Point beyond) {
    return {-beyond.x, SCREEN_H + beyond.y};
}

void readyCloud(Image& cloud, double scale, Point place) {
    if (!display::exists(cloud)) {
        cloud = uiMod::anchored(imageMod::create(globalGroup(), "uncompressed", 1, "cloud_left"), Anchor::bottomLeft);
        cloud->setSize(cloudSize);
        cloud->setScale(scale);
        cloud->swallowInput();
    }
    // A kept cloud may still be on its way out, and that sweep would pull it off the place set
    // here.
    tween::cancel(cloud);
    cloud->isVisible = true;
    cloud->setPosition(place);
    cloud->toFront();
}

void sweepClouds(Point beyond, Millis delay, easing::Curve curve, std::function<void()> onComplete) {
    const Point upper = topRightPlace(beyond);
    const Point lower = bottomLeftPlace(beyond);
    tween::to(topRightCloud, {.time = sweepTime, .delay = delay, .x = upper.x, .y = upper.y, .easing = curve});
    tween::to(bottomLeftCloud, {.time = sweepTime,
                                .delay = delay,
                                .x = lower.x,
                                .y = lower.y,
                                .easing = curve,
                                .onComplete = std::move(onComplete)});
}

/// Zooms the current scene's map out, or back in from there.
void zoomCurrentMap(bool isReturning, std::optional<Size> size, const MapListener& listener) {
    const auto scene = scenes::current().as<MapScene>();
    const auto map = scene ? scene->mapBgGroup : nullptr;
    // With nothing to zoom the listener is called at once, and the map it gets may be null.
    if (!map || (!isReturning && map->xScale <= zoomedOutScale)) {
        if (listener) listener(map);
        return;
    }
    const Size extent = size.value_or(Size{map->width(), map->height()});
    // The smallest scale that still fills the screen, but no less than 0.8: a map 1.1 screens wide
    // stops at 0.909. The inner `std::max` keeps it at 1 for a map smaller than the screen.
    const double scale = std::max(
        {zoomedOutScale, SCREEN_W / std::max(extent.width, SCREEN_W), SCREEN_H / std::max(extent.height, SCREEN_H)});
    if (!isReturning) scene->viewEfffectClean();
    viewScaleEffect({.view = map, .scaleNum = scale, .from = isReturning, .size = extent, .listener = listener});
}

/// Along one axis, the map's position that puts `pivot` nearest the screen's middle without baring an edge.
double coveringPosition(double start, double length, double pivot, double scale, double screen) {
    // Take a screen of 960, a scale of 0.8 and a map from 0 to 2000. A pivot at 1000 lands on 480,
    // with the map at -320. One at 300 has just 240 before it, so the map stays at 0; one at 1800
    // has 160 after it, so the map stops at -640. The scaled map must be at least as long as the
    // screen.
    const double before = (pivot - start) * scale;
    const double after = length * scale - before;
    const double pivotOnScreen = before <= screen / 2 ? before : std::max(screen / 2, screen - after);
    return pivotOnScreen - pivot * scale;
}

}  // namespace

void changeEffect(std::string sceneName, std::any params, MapListener listener) {
    if (!scenes::isDefined(sceneName)) {
        // No scene would come to part the clouds. The scene manager reports the name.
        uiHooks::restoreMainUi();
        return scenes::gotoScene(sceneName);
    }
    // The minus sign turns the picture about its anchor, so this cloud reaches left and down from
    // its corner, as the other reaches right and up.
    readyCloud(topRightCloud, -cloudScale, topRightPlace(cloudsWaiting));
    readyCloud(bottomLeftCloud, cloudScale, bottomLeftPlace(cloudsWaiting));
    display::remove(change.blocker);
    change = {.blocker = uiMod::createTouchBlocker(globalGroup()), .listener = std::move(listener)};

    zoomCurrentMap(false, {}, {});
    sweepClouds(cloudsClosed, 100ms, easing::outSine, [sceneName, params] {
        // Set before the call, in case the scene reports while `gotoScene` is still running.
        change.awaitsScene = true;
        scenes::gotoScene(sceneName, {.params = params});
    });
}

void scaleEffectFunc(bool skipZoom, std::optional<Size> mapSize) {
    if (!std::exchange(change.awaitsScene, false) || !display::exists(change.blocker)) return;
    sweepClouds(cloudsParked, 500ms, easing::linear,
                [] { topRightCloud->isVisible = bottomLeftCloud->isVisible = false; });

    const auto arrive = [skipZoom, mapSize] {
        // Emptied first, so that a change started by the calls below is not wiped afterwards. With
        // `skipZoom` the listener is dropped uncalled.
        const Change ended = std::exchange(change, {});
        display::remove(ended.blocker);
        uiHooks::restoreMainUi();
        if (!skipZoom) zoomCurrentMap(true, mapSize, ended.listener);
    };
    if (skipZoom) {
        arrive();
    } else {
        // The clouds start to part at 500 ms, so at 400 the map takes its zoomed-out start behind
        // them.
        timer::after(change.blocker, 400ms, arrive);
    }
}

void cleanChangeEffect() {
    display::remove(std::exchange(topRightCloud, {}));
    display::remove(std::exchange(bottomLeftCloud, {}));
    display::remove(std::exchange(change, {}).blocker);
}

void viewScaleEffect(const ViewScaleOptions& options) {
    const auto view = options.view;
    const Bounds drawn = view->localBounds().value_or(Bounds{});
    const Size size = options.size.value_or(Size{drawn.width(), drawn.height()});
    const Point home = view->position();
    // The target in the view's own coordinates. `xScale` serves both axes, so the view must be
    // scaled evenly.
    const Point pivot = (Point{options.targetX, options.targetY} - home) * (1 / view->xScale);
    // Going, the map ends where it keeps the screen covered; coming back, it starts with the pivot at the centre.
    const Point away = options.from
                           ? Point{HALF_W, HALF_H} - pivot * options.scaleNum
                           : Point{coveringPosition(drawn.xMin, size.width, pivot.x, options.scaleNum, SCREEN_W),
                                   coveringPosition(drawn.yMin, size.height, pivot.y, options.scaleNum, SCREEN_H)};

    view->notLimit = true;
    const auto start = options.from ? tween::from : tween::to;
    const auto zoom = start(view, {.time = options.time,
                                   .x = away.x,
                                   .y = away.y,
                                   .scale = options.scaleNum,
                                   .easing = easing::outCubic,
                                   .tag = "viewScaleEffect"});

    const auto blocker = uiMod::createTouchBlocker(globalGroup());
    // `[=]` copies the options themselves, though they came by reference, so the listener outlives
    // the caller's struct. The extra 100 ms lets the tween finish first.
    timer::after(blocker, options.time + 100ms, [=] {
        tween::cancel(zoom);
        blocker->removeSelf();
        view->notLimit = false;
        if (options.from) {
            view->setScale(1);
            view->setPosition(home);
        }
        view->scaleEffectComplete = true;
        if (options.listener && !view->isRemoved()) options.listener(view);
    });
}

}  // namespace gameUiMod
