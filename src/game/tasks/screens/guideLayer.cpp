#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/buildingPanel.h"
#include "game/tasks/model/guideMod.h"
#include "game/tasks/model/guideView.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/loadingView.h"
#include "ui/widgets/mapScrollView.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"

namespace guideLayer {
namespace {

using guideSteps::Line;
using guideSteps::Step;

constexpr double boxY = 800;
/// Where the words begin: below the box's upper gold rule, so that the longest line's four rows end above the lower.
constexpr double textTop = boxY - 78;
constexpr double arrowLow = 827;
constexpr double arrowHigh = 833;
constexpr double fingerReach = 10;
constexpr double nearTop = 100;
constexpr auto bobStep = 10ms;
constexpr auto mapScroll = 400ms;
constexpr auto targetCheck = 500ms;
/// How long a target may be missing before its step gives way.
constexpr int checksBeforeGivingUp = 10;
constexpr double plainWidth = 350;
constexpr double plainHeight = 400;

/// The advisor's box, the mask with its spotlight and finger, and what a step draws at its target.
struct Layer {
    Group root;
    Group others;
    Group box;
    Group mask;
    // The box
    Shape boxCatcher;
    Group portrait;
    Text name;
    Group text;
    Image arrow;
    timer::Handle arrowTimer;
    bool isWaiting = false;
    bool isTapSwallowed = false;
    std::function<void()> onNext;
    // The mask
    Shape catcher;
    std::array<Shape, 4> panels;
    Group spotlight;
    Group finger;
    timer::Handle fingerTimer;
    /// How far the bobbing finger stands below its target's centre.
    double fingerOffset = 0;
    std::function<void()> tapped;
    // What the step points at, and on which screen
    Point target;
    bool isPointing = false;
    bool hasOthers = false;
    std::string screen;
    int missingChecks = 0;
};

Layer layer;

/// Creates the layer when missing, and keeps it above what the last tap brought up.
void initGroup() {
    if (layer.root && display::exists(layer.root)) {
        globalGroup()->toFront();
        return layer.root->toFront();
    }
    layer = {};
    layer.root = display::newGroup(globalGroup());
    layer.others = display::newGroup(layer.root);
    layer.box = display::newGroup(layer.root);
    layer.mask = display::newGroup(layer.root);
}

void buildBox() {
    if (layer.boxCatcher) return;
    layer.boxCatcher = display::newTouchArea(layer.box);
    layer.boxCatcher->onTouch([](const TouchEvent& event) {
        if (!layer.isWaiting) return false;
        if (event.phase == TouchPhase::ended) {
            layer.isWaiting = false;
            // The tap that follows this release is the line's too.
            layer.isTapSwallowed = true;
            timer::after(layer.box, 10ms, [] {
                if (layer.onNext) std::exchange(layer.onNext, {})();
            });
        }
        return true;
    });
    layer.boxCatcher->onTap([] { return layer.isWaiting || std::exchange(layer.isTapSwallowed, false); });
    imageMod::create(layer.box, "box", 2, "prompt_bg_box", {HALF_W, boxY});
    layer.portrait = display::newGroup(layer.box, {120, boxY - 60});
    display::newImage(layer.portrait, "assets/unpack/npc/npc_0.png")->setScale(0.6);
    imageMod::create(layer.portrait, "box", 1, "box_text_bg_3", {0, 100});
    layer.name = uiMod::plainText({.parent = layer.portrait, .y = 100, .size = 24, .color = 1, .isBold = true});
    layer.arrow = display::newImage(layer.box, "assets/unpack/other/next.png", {580, arrowLow});
    layer.arrow->setScale(0.8);
    layer.arrowTimer = timer::every(layer.arrow, bobStep, [step = 0.2]() mutable {
        layer.arrow->y += step;
        if (layer.arrow->y >= arrowHigh || layer.arrow->y <= arrowLow) step = -step;
    });
}

Group colouredLine(const Line& line, double x) {
    std::vector<std::string> strs;
    std::vector<int> colors;
    for (const auto& run : line.runs) {
        strs.push_back(run.strs);
        colors.push_back(run.colors);
    }
    return uiMod::mulColorText({.parent = layer.box,
                                .x = x,
                                .y = textTop,
                                .strs = strs,
                                .colors = colors,
                                .size = 24 + addTxtSize,
                                .anchor = Anchor::topLeft,
                                .preRowNum = 11});
}

Group plainLine(const Line& line, double x) {
    std::string text;
    for (const auto& run : line.runs) text += run.strs;
    const auto group = display::newGroup(layer.box);
    uiMod::plainText({.parent = group,
                      .x = x,
                      .y = textTop,
                      .str = text,
                      .size = 24,
                      .color = 2,
                      .anchor = Anchor::topLeft,
                      .width = plainWidth,
                      .height = plainHeight,
                      .isBold = true});
    return group;
}

void createTextBox(const Line& line, bool waits) {
    initGroup();
    buildBox();
    layer.box->isVisible = true;
    display::remove(std::exchange(layer.text, {}));
    layer.portrait->x = line.side == 2 ? SCREEN_W - 120 : 120;
    layer.name->setText(guideSteps::speakerName(line.speaker));
    layer.portrait->setScale(0.6);
    tween::to(layer.portrait, {.time = 300ms, .scale = 1, .easing = easing::outBack});

    const double textX = line.side == 2 ? 60 : 230;
    layer.text = line.isPlain ? plainLine(line, textX) : colouredLine(line, textX);
    layer.text->alpha = 0;
    layer.arrow->isVisible = false;
    tween::to(layer.text, {.time = 300ms, .alpha = 1, .onComplete = [waits] {
                               if (waits) layer.arrow->isVisible = true;
                           }});
    layer.isWaiting = waits;
    layer.isTapSwallowed = false;
}

void createDialog(std::vector<Line> lines, std::function<void()> done, std::size_t index, bool isPointing) {
    if (index >= lines.size()) {
        if (layer.box) layer.box->isVisible = false;
        if (done) done();
        return;
    }
    const bool isLast = index + 1 == lines.size();
    if (isPointing && isLast && done) {
        createTextBox(lines[index], false);
        return done();
    }
    createTextBox(lines[index], true);
    layer.onNext = [lines = std::move(lines), done = std::move(done), index, isPointing]() mutable {
        createDialog(std::move(lines), std::move(done), index + 1, isPointing);
    };
}

void playSpotlight() {
    tween::cancel(layer.spotlight);
    layer.spotlight->maskScaleX = layer.spotlight->maskScaleY = 3;
    layer.spotlight->alpha = 1;
    tween::to(layer.spotlight, {.time = 600ms, .maskScaleX = 1, .maskScaleY = 1, .easing = easing::outCubic});
    tween::to(layer.spotlight, {.time = 400ms, .delay = 600ms, .alpha = 0.02});
}

void createFinger(Point target) {
    if (!layer.finger) {
        layer.finger = display::newGroup(layer.mask);
        sprNewMod::playSprite(layer.finger, "current_location", {}, {.time = 1s, .loopCount = 0});
        const auto hand = imageMod::create(layer.finger, "other", 1, "finger");
        uiMod::anchored(hand, Anchor::topLeft);
        layer.fingerTimer = timer::every(layer.finger, bobStep, [step = 0.8]() mutable {
            layer.fingerOffset += step;
            layer.finger->y += step;
            if (std::abs(layer.fingerOffset) >= fingerReach) step = -step;
        });
    }
    // A new target keeps the bob about its own centre.
    layer.finger->setPosition(target.x, target.y + layer.fingerOffset);
    layer.finger->rotation = target.y < nearTop ? 40 : -120;
}

bool isInside(Object object, const Group& ancestor) {
    for (Group group = object->parent(); group; group = group->parent()) {
        if (group == ancestor) return true;
    }
    return false;
}

enum class TargetState { shown, covered, missing };

/// The overlay shown, or else the scene.
const std::string& shownScreen() {
    return scenes::overlay() ? scenes::overlayName() : scenes::currentName();
}

/// What lies under the target, the guide's own objects aside: the screen's control, a dialog over it, or nothing. A
/// target on another screen than the step's is missing, whatever lies there; what the step draws itself is shown.
TargetState targetState() {
    if (layer.hasOthers) return TargetState::shown;
    if (!shownScreen().ends_with(layer.screen)) return TargetState::missing;
    for (const auto& object : inspect::objectsAt(layer.target)) {
        if (object == layer.root || isInside(object, layer.root)) continue;
        if (!object->hasTapListener() && !object->hasTouchListener()) continue;
        return isInside(object, globalGroup()) ? TargetState::covered : TargetState::shown;
    }
    return TargetState::missing;
}

/// Keeps the mask from holding the player: it steps aside while a dialog lies over the target, comes back when the
/// target shows again, and tells the guide when the target has long been away (its screen closed or never opened, or
/// nothing to tap there), which may then give way. While a request is out, its reply may yet bring the target, and the
/// wait does not count.
void checkTarget() {
    if (!layer.isPointing || gameUiMod::isLoadingShown()) return;
    // A step that names no screen has the one shown at its first look, once what its tap opened has come up.
    if (layer.screen.empty()) layer.screen = shownScreen();
    const auto state = targetState();
    layer.mask->isVisible = state != TargetState::covered;
    layer.missingChecks = state == TargetState::missing ? layer.missingChecks + 1 : 0;
    if (layer.missingChecks >= checksBeforeGivingUp) guideMod::targetLost();
}

void buildMask() {
    if (layer.catcher) return;
    timer::every(layer.mask, targetCheck, checkTarget);
    layer.catcher = display::newTouchArea(layer.mask);
    layer.catcher->onTouch([] { return true; });
    layer.catcher->onTap([] {
        if (layer.tapped) layer.tapped();
        return false;
    });
    for (auto& panel : layer.panels) {
        panel = display::newTouchArea(layer.mask, {}, {1, 1});
        panel->onTouch([] { return true; });
        panel->onTap([] {
            playSpotlight();
            return true;
        });
    }
    layer.spotlight = display::newGroup(layer.mask);
    display::newRect(layer.spotlight, SCREEN_CENTER, {SCREEN_W * 3, SCREEN_H * 3}, Color{0, 0, 0, 0.8});
    layer.spotlight->setMask("assets/unpack/other/guide_mask.png");
    layer.spotlight->alpha = 0.02;
}

void placePanel(const Shape& panel, double left, double top, double right, double bottom) {
    const double width = std::max(right - left, 0.0);
    const double height = std::max(bottom - top, 0.0);
    panel->setPosition((left + right) / 2, (top + bottom) / 2);
    panel->setSize({width, height});
}

void createOtherObject(const Step& step, Point target) {
    layer.others->removeChildren();
    const auto used = [tips = step.Tips] {
        if (!tips.empty()) gameUiMod::showMsgPopup(tips);
        layer.others->removeChildren();
    };
    if (step.btn) {
        myWidget::createButton({.parent = layer.others,
                                .x = target.x,
                                .y = target.y,
                                .normal = static_cast<myWidget::ButtonFace>(step.btn->skin),
                                .scaleNum = step.btn->stretch,
                                .label = myWidget::ButtonLabel{.text = step.btn->label, .color1 = 1, .color2 = 12},
                                .onRelease = [used] {
                                    used();
                                    const auto overlay = scenes::overlay();
                                    if (!overlay) return;
                                    for (const auto& child : overlay->children()) {
                                        if (const auto panel = child.as<tabPanel::TabPanelObject>())
                                            return panel->close();
                                        const auto building = child.as<tabPanel::BuildingPanelObject>();
                                        if (building && building->closeListener) return building->closeListener();
                                    }
                                }});
    }
    for (const auto& image : step.img) {
        const auto picture =
            imageMod::create(layer.others, image.pack, 1, image.name, target + Point{image.dx, image.dy});
        picture->onTap([used] { used(); });
    }
}

void createMask(const Step& step, std::function<void()> tapped) {
    const auto& rect = *step.Rect;
    const Point target{rect[0], rect[1]};
    if (step.Move) {
        if (const auto* map = dynamic_cast<gameUiMod::MapScene*>(scenes::current().get())) {
            if (const auto view = map->mapBgGroup ? map->mapBgGroup.as<myWidget::MapScrollViewObject>() : nullptr) {
                view->scrollToPosition({.x = step.Move->x, .y = step.Move->y, .time = mapScroll});
            }
        }
    }
    createOtherObject(step, target);
    buildMask();
    const double left = rect[0] - rect[2] / 2;
    const double right = rect[0] + rect[2] / 2;
    layer.mask->isVisible = true;
    layer.tapped = std::move(tapped);
    // A step that takes a tap across the screen's width is reached whatever lies there.
    layer.isPointing = left > 0 || right < SCREEN_W;
    layer.hasOthers = step.btn || !step.img.empty();
    layer.screen = step.On;
    layer.missingChecks = 0;
    layer.target = target;
    const double top = rect[1] - rect[3] / 2;
    const double bottom = rect[1] + rect[3] / 2;
    placePanel(layer.panels[0], 0, 0, SCREEN_W, top);
    placePanel(layer.panels[1], 0, bottom, SCREEN_W, SCREEN_H);
    placePanel(layer.panels[2], 0, top, left, bottom);
    placePanel(layer.panels[3], right, top, SCREEN_W, bottom);
    layer.spotlight->maskX = target.x - HALF_W;
    layer.spotlight->maskY = target.y - HALF_H;
    createFinger(target);
}

void remove() {
    display::remove(layer.root);
    layer = {};
}

}  // namespace
}  // namespace guideLayer

const hookWiring::Answer answer{[] {
    guideView::speak = [](std::vector<guideSteps::Line> lines, std::function<void()> done, bool isPointing) {
        guideLayer::initGroup();
        guideLayer::layer.isPointing = false;
        if (guideLayer::layer.mask) guideLayer::layer.mask->isVisible = false;
        guideLayer::createDialog(std::move(lines), std::move(done), 0, isPointing);
    };
    guideView::point = guideLayer::createMask;
    guideView::remove = guideLayer::remove;
}};
