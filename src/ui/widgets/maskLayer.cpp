/*
 * Makes the two rectangles that stop input from reaching what is drawn beneath them: a dark one
 * that can report touches and a transparent one that only swallows them. Both start as a unit
 * square stretched to size, and both carry the source location they were given.
 */
#include "ui/widgets/maskLayer.h"

namespace uiMod {

namespace {

std::vector<Point> unitSquare() {
    return {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
}

}  // namespace

MaskObject::MaskObject(const std::source_location& openedAt) : ShapeObject(unitSquare()), openedAt_(openedAt) {}

TouchBlockerObject::TouchBlockerObject(const std::source_location& openedAt)
    : ShapeObject(unitSquare()), openedAt_(openedAt) {}

Shape createMaskLayer(const MaskLayerOptions& options) {
    const auto mask = display::make<MaskObject>(options.parent, options.openedAt);
    mask->setPosition(options.x, options.y);
    mask->setSize({options.width, options.height});
    mask->fill = Color::black();
    mask->alpha = options.alpha;
    // A touch that ends reaches the listener first and then `onRelease`; no other phase runs
    // `onRelease`.
    mask->onTouch([listener = options.maskListener, onRelease = options.onRelease](const TouchEvent& event) {
        if (listener) listener(event);
        if (onRelease && event.phase == TouchPhase::ended) onRelease();
    });
    // Does nothing but take the tap, which would otherwise go on to what lies beneath.
    mask->onTap([] {});
    return mask;
}

Shape createTouchBlocker(const Group& parent, Point center, std::source_location openedAt) {
    const auto blocker = display::make<TouchBlockerObject>(parent, openedAt);
    blocker->setPosition(center);
    blocker->setSize(SCREEN_SIZE);
    blocker->fill = Color::black(0);
    blocker->swallowInput();
    return blocker;
}

}  // namespace uiMod
