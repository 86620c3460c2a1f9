/*
 * Shrinks a button while it is pressed and reports a finished press to its listener. `btnClick`
 * hangs one shared `Press` on the target's touch and tap events. Touches drive the press from
 * start to end, while taps count only when a guide is showing, the very case in which a finished
 * touch does not call the listener.
 */
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/uiHooks.h"

namespace gameUiMod2 {
namespace {

constexpr double pressedScale = 0.85;

/// The touch listener of a press-scale button.
class Press {
public:
    explicit Press(const BtnClickOptions& options)
        : finishListener_(options.finishListener), sound_(options.musicType) {
        // Read once, here: the area does not follow a target that changes size later. An offset
        // given in the options replaces just its own edge.
        const Bounds own = options.target->localBounds().value_or(Bounds{});
        inside_ = {options.minOffsetX.value_or(own.xMin), options.minOffsetY.value_or(own.yMin),
                   options.maxOffsetX.value_or(own.xMax), options.maxOffsetY.value_or(own.yMax)};
    }

    void handle(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) return begin(event);
        if (!isFocus_) return;

        // A scroll view that takes the touch over cancels it far outside.
        const bool mayHaveLeft =
            event.phase == TouchPhase::cancelled || (event.phase == TouchPhase::moved && event.travel() != Point{});
        // Leaving is final for this press: a finger that comes back does not set `isTouch_` again,
        // so its release calls nothing.
        if (mayHaveLeft && !contains(event.target->contentToLocal(event.point()))) isTouch_ = false;
        if (!isTouch_ || event.isOver()) event.target->setScale(restScale_.x, restScale_.y);
        if (!event.isOver()) return;

        isFocus_ = false;
        input::clearFocus(event.id);
        if (isTouch_ && finishListener_ && !uiHooks::isGuideShowing()) finishListener_();
    }

    void tap() const {
        if (!finishListener_ || !uiHooks::isGuideShowing()) return;
        if (sound_ > 0) musicMod::play("button", sound_);
        finishListener_();
    }

private:
    void begin(const TouchEvent& event) {
        // A second start during a press keeps the first rest scale. Reading it again would take
        // 0.85 for the rest scale, shrink to 0.7225 and leave the button small.
        if (!isFocus_) restScale_ = {event.target->xScale, event.target->yScale};
        event.target->setScale(restScale_.x * pressedScale, restScale_.y * pressedScale);
        if (sound_ > 0) musicMod::play("button", sound_);
        input::setFocus(event.target, event.id);
        isFocus_ = true;
        isTouch_ = true;
    }

    bool contains(Point point) const {
        return point.x > inside_.xMin && point.x < inside_.xMax && point.y > inside_.yMin && point.y < inside_.yMax;
    }

    std::function<void()> finishListener_;
    int sound_;
    Bounds inside_;
    Point restScale_{1, 1};
    bool isFocus_ = false;
    bool isTouch_ = false;
};

}  // namespace

void btnClick(const BtnClickOptions& options) {
    const auto press = std::make_shared<Press>(options);
    options.target->onTouch([press](const TouchEvent& event) { press->handle(event); });
    options.target->onTap([press] { press->tap(); });
}

void btnClick(const Object& target, std::function<void()> finishListener) {
    btnClick({.target = target, .finishListener = std::move(finishListener)});
}

}  // namespace gameUiMod2
