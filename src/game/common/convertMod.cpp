/*
 * Carries out navigation requests: a jump ends in a scene change, an overlay, a scroll of the home
 * map or a move on the world map. `goto_` picks one of the private helpers from the fields that
 * are set, and tile links made by `createSkipPos` end in `gotoWorldMapPos`. Scrolls of the home
 * map share one touch mask and one pointing finger, kept in file-level variables, so a new one
 * replaces the last. Present overlays are sent off before the player sees the target, and timers
 * leave room for that. The block at the end hands these functions to the hooks in `show`.
 */
#include "game/common/convertMod.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/hooks.h"
#include "core/tables/clientSetting.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/common/tabbedOverlay.h"
#include "game/common/weatherMod.h"
#include "game/tasks/model/guideMod.h"
#include "game/world/model/worldMapLogicMod.h"
#include "game/world/sceneNames.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/mapScrollView.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"

namespace convertMod {
namespace {

constexpr Millis scrollTime = 400ms;
/// The mask lifts by itself after this long, should a scene change or a scroll be cut short.
constexpr Millis longestNavigation = 5s;

Object finger;
Object navigationMask;

// Does nothing while a guide is showing or when the parent is gone. The previous finger is removed
// first, so at most one is on screen.
void showFinger(const Group& parent, Point point) {
    constexpr double pointsPerMillisecond = 0.08;
    constexpr double reach = 10.4;
    if (guideMod::isShowing() || !display::exists(parent)) return;

    display::remove(finger);
    const Image image = uiMod::anchored(imageMod::create(parent, "other", 1, "finger", point), Anchor::topLeft);
    image->rotation = -120;
    timer::everyFrame(image, [image, point, age = Millis{}](Millis elapsed) mutable {
        age += elapsed;
        if (age > 1s) return image->removeSelf();
        // A triangle wave that starts at the point, going up.
        const double phase = std::fmod(static_cast<double>(age.count()) * pointsPerMillisecond + reach, 4 * reach);
        // With a reach of 10.4 at 0.08 points per millisecond, the image is at the point at 0 ms,
        // 10.4 above it at 130 ms, 10.4 below it at 390 ms and back at 520 ms. It goes after one
        // second, in its second swing.
        image->y = point.y + std::abs(phase - 2 * reach) - reach;
    });
    finger = image;
}

void slideOverlayAway() {
    if (scenes::overlay()) scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
}

void raiseOverlay(std::string_view name, std::any params = {}) {
    scenes::showOverlay(name, {.params = std::move(params), .effect = scenes::Effect::fromBottom, .time = 400ms});
}

/// Answers whether there was one.
bool fadeOverlayAway() {
    // The answer lets `gotoWorldMapPos` wait longer when there is a fade to sit out.
    if (!scenes::overlay()) return false;
    scenes::hideOverlay(scenes::Effect::fade, 100ms);
    return true;
}

void leaveFor(const std::string& sceneName, std::any params = {}) {
    // The weather closes 200 ms into a move to any scene but home. The timer hangs on the global
    // group, not on the scene that is being left.
    if (sceneName != mapScenes::home) timer::after(globalGroup(), 200ms, weatherMod::close);
    gameUiMod::changeEffect(sceneName, std::move(params));
}

/// Keeps the player's hands off while the home map comes up and scrolls to where `aim` says.
void scrollHomeMap(Millis delay, std::function<Point(const MapScrollView&)> aim, std::function<void()> onArrival) {
    display::remove(navigationMask);
    // The callbacks below hold this local handle and not `navigationMask`. A late callback of an
    // earlier navigation therefore removes its own mask, not the one of a newer navigation.
    const Object mask = navigationMask = uiMod::createTouchBlocker(globalGroup());
    // The limit counts from the end of the delay: with a delay of 300 ms the mask goes after 5.3 s
    // at the latest.
    timer::after(mask, delay + longestNavigation, [mask] { mask->removeSelf(); });

    // Runs directly when the home map is already showing, otherwise as the callback of the scene
    // change. A group that is no scroll view ends the navigation: the mask goes and `onArrival`
    // does not run.
    const auto scroll = [=](const Group& mapGroup) {
        const auto map = mapGroup.as<myWidget::MapScrollViewObject>();
        if (!map) return mask->removeSelf();
        // `aim` is asked only now, when the map exists, because it may read the map's scale and
        // draw on it.
        const Point target = aim(map);
        map->scrollToPosition({.x = target.x, .y = target.y, .time = scrollTime, .onComplete = [mask, onArrival] {
                                   mask->removeSelf();
                                   animations::notify(onArrival);
                               }});
    };
    timer::after(mask, delay, [scroll] {
        slideOverlayAway();
        if (scenes::currentName() != mapScenes::home) return gameUiMod::changeEffect(mapScenes::home, {}, scroll);
        // A current scene that is not a `MapScene` yields an empty group, so `scroll` is still
        // called and can lift the mask.
        const auto scene = scenes::current().as<gameUiMod::MapScene>();
        scroll(scene ? Group(scene->mapBgGroup) : Group());
    });
}

// A position without an entry in the settings ends the call before any mask goes up. With a
// building type, the point moves sideways by that building's button offset, so the finger lands on
// the button.
void gotoBuilding(const Navigation& request) {
    auto plot = clientSetting->buildingPosition.find(*request.position);
    if (!plot) return;
    if (request.buildingType) plot->x += clientSetting->lookOf(*request.buildingType).buttonOffset.x;
    const auto aim = [point = *plot](const MapScrollView& map) {
        showFinger(map, point);
        // Turns a point of the map into the map position that brings it to the middle of the
        // screen. A point at x 1000 on a map scaled to 0.5 lies 500 from the map's origin, so the
        // map goes to `HALF_W - 500`.
        return Point{HALF_W - point.x * map->xScale, HALF_H - point.y * map->yScale};
    };
    scrollHomeMap(request.delay, aim, {});
}

// An overlay of that name that is already up stays and only switches its tab; without a tab
// nothing changes. Any other overlay slides away while the wanted one rises, with the tab passed
// in its parameters.
void gotoOverlay(const std::string& name, std::optional<int> tabId) {
    if (scenes::overlayName() != name) {
        slideOverlayAway();
        return raiseOverlay(name, tabId ? tabParams(*tabId) : std::any());
    }
    const auto overlay = scenes::overlay().as<TabbedOverlay>();
    if (tabId && overlay && overlay->tabPanelGroup) overlay->tabPanelGroup->showTabContent(*tabId);
}

void suggestJoiningAlliance() {
    gameUiMod::showConfirmDialog({.title = "加入联盟",
                                  .content = "加入联盟后才可执行日常联盟任务",
                                  .okText = "加入联盟",
                                  .haveCancel = false,
                                  .okListener = [] {
                                      // The overlay rises 300 ms after the button is pressed, not
                                      // within the dialog's own handler.
                                      timer::after(globalGroup(), 300ms,
                                                   [] { raiseOverlay(allianceMod::unorganizedScene.name); });
                                  }});
}

// The overlay goes even when the wanted scene is already the current one, since it may be what
// covers it. The alliance map needs an alliance: without one the player stays here and is offered
// to join.
void gotoFullScene(const std::string& name) {
    slideOverlayAway();
    if (name == allianceMod::mapSceneName && !allianceMod::getAllianceInfo()) return suggestJoiningAlliance();
    if (name != scenes::currentName()) leaveFor(name);
}

std::string tileText(const SkipPosOptions& options) {
    if (options.style == TileForm::comma) return fmt::format("{}, {}", options.x, options.y);
    if (options.style == TileForm::point) return fmt::format("{}. {}", options.x, options.y);
    return fmt::format("X:{} Y:{}", options.x, options.y);
}

void followOnRelease(const Group& link, std::function<void()> follow) {
    constexpr double dragDistance = 50;
    link->onTap([] {});
    // `isPressed` is shared so that it outlives a single event and stays common to copies of the
    // handler.
    link->onTouch([follow, isPressed = std::make_shared<bool>(false)](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            *isPressed = true;
            event.target->setScale(0.85);
            musicMod::play(sounds::click);
            input::setFocus(event.target, event.id);
            return;
        }
        const Point travel = event.travel();
        // A finger that has moved 50 points along either axis cancels the press for good, even if
        // it comes back: 49 still follows the link, 50 does not.
        if (std::abs(travel.x) >= dragDistance || std::abs(travel.y) >= dragDistance) *isPressed = false;
        if (!event.isOver()) return;
        event.target->setScale(1);
        input::clearFocus(event.id);
        // Scale and focus are restored before `follow`, which may leave the scene. The exchange
        // clears the press, so a second release without a new touch does nothing.
        if (std::exchange(*isPressed, false)) follow();
    });
}

}  // namespace

// The first field that is set wins, in the order position, scene name, `pos`, `absolutePos`; a
// request with none of them does nothing.
void goto_(const Navigation& request) {
    if (request.position) {
        gotoBuilding(request);
    } else if (!request.sceneName.empty()) {
        request.overlay ? gotoOverlay(request.sceneName, request.tabId) : gotoFullScene(request.sceneName);
    } else if (request.pos) {
        // `pos` is handed to the scroll view as it stands, unlike a building's point, which is
        // first converted to centre it.
        scrollHomeMap(
            request.delay, [pos = *request.pos](const MapScrollView&) { return pos; }, request.listener);
    } else if (request.absolutePos) {
        slideOverlayAway();
        showFinger(scenes::current(), *request.absolutePos);
    }
}

// The wait depends on the start: 450 ms after a scene change, 150 ms when an overlay takes 100 ms
// to fade, 100 ms otherwise. The info dialog and then the callback come after it.
void gotoWorldMapPos(int x, int y, bool openInfo, std::function<void()> callback) {
    const bool isThere = scenes::currentName() == mapScenes::world;
    Millis wait = 100ms;
    if (!isThere) {
        leaveFor(mapScenes::world, mapScenes::WorldMapParams{x, y});
        wait = 450ms;
    } else if (fadeOverlayAway()) {
        wait = 150ms;
    }
    timer::after(globalGroup(), wait, [=] {
        // `isThere` is the state at the time of the call. A freshly opened world map got the tile
        // in its parameters and needs no second move.
        if (isThere) worldMapLogicMod::gotoPosition(x, y);
        if (openInfo) buildingInfoDialog::openAt(x, y);
        animations::notify(callback);
    });
}

void gotoWorldMapPos() {
    if (scenes::currentName() != mapScenes::world) return leaveFor(mapScenes::world);
    fadeOverlayAway();
}

void gotoAllnHeadquarters() {
    if (!allianceMod::getAllianceInfo()) {
        gameUiMod::showMsgPopup({.text = "进入总部失败，你已不在该联盟", .posy = 240});
    } else if (scenes::currentName() != allianceMod::mapSceneName) {
        musicMod::play(sounds::sceneSwitch);
        leaveFor(allianceMod::mapSceneName);
    } else {
        fadeOverlayAway();
    }
}

Group createSkipPos(const SkipPosOptions& options) {
    const Group link = display::newGroup(options.parent);
    // A text colour makes the link plain: front and outline share that colour, the outline gets no
    // width and the underline is thinner.
    const bool isPlain = options.textColorId.has_value();
    const int front = options.textColorId.value_or(options.colorId1);
    const int outline = options.textColorId.value_or(options.colorId2);
    const Text text = uiMod::strokeText({.parent = link,
                                         .str = tileText(options),
                                         .size = options.fontSize - (isPlain ? addTxtSize : 0),
                                         .color1 = front,
                                         .color2 = outline,
                                         .anchor = Anchor::topLeft});
    if (isPlain) text->outlineWidth = 0;
    // Measured on the finished text, so the text must come first: one of 120 by 30 is underlined
    // from x 2 to 120 at y 28.
    uiMod::strokeLine({.parent = link,
                       .x1 = 2,
                       .y1 = text->height() - 2,
                       .x2 = text->width(),
                       .color1 = front,
                       .color2 = outline,
                       .strokeWidth = isPlain ? 1.0 : 2.0});
    if (options.isNotSkip) return link;

    // Copies what it needs, because the handler runs long after the reference to `options` has
    // ended.
    const auto follow = [x = options.x, y = options.y, listener = options.listener] {
        animations::notify(listener);
        gotoWorldMapPos(x, y);
    };
    if (options.isNotTouch) {
        link->onTap([follow] {
            musicMod::play(sounds::click);
            follow();
        });
    } else {
        followOnRelease(link, follow);
    }
    return link;
}

}  // namespace convertMod

const hookWiring::Answer answer{[] {
    show::changeMap = [](std::string sceneName, std::any params) {
        gameUiMod::changeEffect(std::move(sceneName), std::move(params));
    };
    show::goTo = convertMod::goto_;
    // The wrapper picks this overload of `gotoWorldMapPos` and passes all four arguments, as its
    // defaults do not carry over to a hook.
    show::goToTile = [](int x, int y, bool openInfo, std::function<void()> arrived) {
        convertMod::gotoWorldMapPos(x, y, openInfo, std::move(arrived));
    };
    show::goToWorldMap = [] { convertMod::gotoWorldMapPos(); };
    show::goToAllianceHeadquarters = convertMod::gotoAllnHeadquarters;
}};
