#include "ui/widgets/maskLayer.h"

namespace uiMod {

Shape createMaskLayer(const MaskLayerOptions& options) {
    const auto mask =
        display::newRect(options.parent, {options.x, options.y}, {options.width, options.height}, Color::black());
    mask->alpha = options.alpha;
    mask->onTouch([listener = options.maskListener, onRelease = options.onRelease](const TouchEvent& event) {
        if (listener) listener(event);
        if (onRelease && event.phase == TouchPhase::ended) onRelease();
    });
    mask->onTap([] {});
    return mask;
}

Shape createTouchBlocker(const Group& parent, Point center) {
    const auto blocker = display::newTouchArea(parent, center);
    blocker->swallowInput();
    return blocker;
}

}  // namespace uiMod
