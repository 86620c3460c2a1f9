/*
 * Lets a map be dragged, pinched, flung and flown to a place, and keeps it within limits. Touches
 * go through handleTouch, which records fingers and moves the map; a released drag leaves a
 * velocity that onFrame spends frame by frame. Scripted flights use one tween at a time and lock
 * out touches meanwhile. The lower limits depend on the scale, so they are worked out when needed
 * and must be forgotten after a zoom.
 */
#include "ui/widgets/mapScrollView.h"

namespace myWidget {
namespace {

constexpr double framesPerSecond = 60;
constexpr double restingSpeed = 0.001;
/// By how much the fingers' distance must change before a pinch scales.
constexpr double pinchSlack = 20;

// While scenes change two maps may exist, and the old one must not switch the new one's pinch off.
int zoomingViews = 0;

/// Unlike `std::clamp` it allows a map smaller than the screen, whose lower limit lies above the upper.
double bounded(double value, double lower, double upper) {
    return value > upper ? upper : std::max(value, lower);
}

}  // namespace

void MapScrollViewObject::build(const MapScrollOptions& options) {
    mapSize = options.mapSize;
    minLimitX = options.minLimitX;
    maxLimitX = options.maxLimitX;
    minLimitY = options.minLimitY;
    maxLimitY = options.maxLimitY;
    offsetMaxLimitY = options.offsetMaxLimitY;
    following = options.following;
    maxScale = options.maxScale;
    verticalScrollDisabled = options.verticalScrollDisabled;
    friction = options.friction;
    scrollListener_ = options.scrollListener;
    enterFrameListener_ = options.enterFrameListener;
    canZoom_ = options.zoom;
    if (canZoom_) {
        ++zoomingViews;
        input::setMultitouch(true);
    }

    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    onTap([] {});
    frameCallback_ = timer::everyFrame(this, [this](Millis) { onFrame(); });
}

void MapScrollViewObject::clean() {
    // The exchange lets clean run more than once, as release calls it too, while the view is
    // counted off only once. Multitouch ends with the last zooming view.
    if (std::exchange(canZoom_, false) && --zoomingViews == 0) input::setMultitouch(false);
    timer::cancel(frameCallback_);
}

void MapScrollViewObject::release() {
    clean();
    following.clear();
}

void MapScrollViewObject::setIsLocked(bool ignoresTouches, bool ignoresLimits) {
    notTouch = ignoresTouches;
    notLimit = ignoresLimits;
    // A glide left running would go on moving the map under a lock or a tween.
    velocityX = velocityY = 0;
}

void MapScrollViewObject::scrollToPosition(MapScrollTarget target) {
    clamp();
    const Point end = limited({target.x, target.y});
    setIsLocked(true, notLimit);
    const auto arrive = [this, onComplete = std::move(target.onComplete)] {
        notTouch = false;
        clamp();
        if (onComplete) onComplete();
    };
    // An earlier flight still under way would pull the map towards a different end.
    tween::cancel(motion_);
    motion_ = tween::to(this, {.time = target.time,
                               .x = end.x,
                               .y = end.y,
                               .scale = target.scaleNum.value_or(xScale),
                               .easing = easing::outCubic,
                               .onComplete = arrive});
}

void MapScrollViewObject::scrollAndScale(MapFlight flight) {
    // While touches are locked the call does nothing, so a second flight can't overwrite the saved
    // view that rScrollAndScale returns to.
    if (notTouch) return;
    scrollPreX = x;
    scrollPreY = y;
    scrollPreScale = xScale;
    setIsLocked(true, true);
    // Solves for the position that brings a map point to a given place. To show point (300, 200)
    // at (480, 320) with scale 2, the map goes to (-120, -80), since -120 + 300 * 2 = 480.
    const Point end = Point{flight.x, flight.y} - Point{flight.xTarget, flight.yTarget} * flight.scaleNum;
    motion_ = tween::to(this, {.time = flight.time,
                               .x = end.x,
                               .y = end.y,
                               .scale = flight.scaleNum,
                               .easing = easing::outCubic,
                               .onComplete = std::move(flight.listener)});
}

void MapScrollViewObject::rScrollAndScale(Millis time) {
    const auto arrive = [this] {
        // The order matters: clamp does nothing while notLimit is set, and the lower limits cached
        // under another scale must go before it computes them afresh.
        setIsLocked(false, false);
        forgetLowerLimits();
        clamp();
    };
    tween::cancel(motion_);
    motion_ = tween::to(this, {.time = time,
                               .x = scrollPreX,
                               .y = scrollPreY,
                               .scale = scrollPreScale,
                               .easing = easing::outCubic,
                               .onComplete = arrive});
}

bool MapScrollViewObject::handleTouch(const TouchEvent& event) {
    if (notTouch) {
        // Locked in the middle of a drag: that drag is over.
        if (isFocus()) letGo();
        return false;
    }
    scrollListener_(event);
    if (event.phase == TouchPhase::began) return beginTouch(event);
    // Events of a finger that did not come down here, or was already let go, are consumed without
    // effect.
    if (!touchEvents_.contains(event.id)) return true;

    if (event.isOver()) {
        endTouch(event);
    } else {
        moveTouch(event);
    }
    return true;
}

bool MapScrollViewObject::beginTouch(const TouchEvent& event) {
    // The same finger again: its release went to something that took the focus away.
    if (touchEvents_.contains(event.id)) letGo();
    // A second finger is accepted only where zooming is on, and a third never joins a running
    // pinch.
    if (isFocus() && (!canZoom_ || pinch_)) return false;

    if (isFocus()) {
        const Point other = otherFinger(event.id);
        pinch_ = Pinch{.distance = (event.point() - other).length(),
                       .center = (event.point() + other) * 0.5 - position(),
                       .preScale = xScale,
                       .minScale = std::max(SCREEN_W / width(), SCREEN_H / height())};
    } else {
        input::setFocus(this);
    }
    touchEvents_[event.id] = event.point();
    prePosition_ = position();
    beginTime_ = event.time;
    velocityX = velocityY = 0;
    return true;
}

void MapScrollViewObject::moveTouch(const TouchEvent& event) {
    if (pinch_) {
        // A finger's place is where it came down, and follows its moves only while a pinch runs.
        touchEvents_[event.id] = event.point();
        const double distance = (event.point() - otherFinger(event.id)).length();
        if (std::abs(distance - pinch_->distance) <= pinchSlack) return;
        // Fingers 200 apart that spread to 300 turn scale 1 into 1.5, if the bounds allow it. A
        // starting distance below 1 counts as 1, which avoids a division by zero.
        setScale(bounded(pinch_->preScale * distance / std::max(pinch_->distance, 1.0), pinch_->minScale, maxScale));
        // Keeps the map point between the fingers in place. With the centre 100 from the map's
        // origin and the scale going from 1 to 1.5, the map shifts by -50, and the point lands at
        // 150 - 50 = 100 again.
        setPosition(prePosition_ + pinch_->center * (1 - xScale / pinch_->preScale));
        forgetLowerLimits();
    } else {
        // Measured from where the map stood when the touch began, so errors don't add up from move
        // to move.
        x = prePosition_.x + event.travel().x;
        if (!verticalScrollDisabled) y = prePosition_.y + event.travel().y;
    }
    clamp();
}

void MapScrollViewObject::endTouch(const TouchEvent& event) {
    if (!pinch_) {
        // A release without measurable time counts as 10 ms, so the division below never meets
        // zero.
        const Millis elapsed = event.time > beginTime_ ? event.time - beginTime_ : 10ms;
        const double frames = elapsed / 1s * framesPerSecond;
        // The speed is the drag's average per frame: 120 travelled in 200 ms is 12 frames, hence
        // 10 a frame. After a pinch it stays at the zero set by beginTouch.
        velocityX = event.travel().x / frames;
        velocityY = verticalScrollDisabled ? 0 : event.travel().y / frames;
    }
    // Lifting either finger ends the whole gesture; the one that remains must come down again to
    // move the map.
    letGo();
}

void MapScrollViewObject::letGo() {
    touchEvents_.clear();
    pinch_.reset();
    input::clearFocus();
}

Point MapScrollViewObject::otherFinger(int id) const {
    const auto other = std::ranges::find_if(touchEvents_, [id](const auto& finger) { return finger.first != id; });
    return other == touchEvents_.end() ? Point{} : other->second;
}

void MapScrollViewObject::onFrame() {
    enterFrameListener_();
    if (!following.empty()) placeFollowers();
    if (velocityX != 0 || velocityY != 0) glide();
}

void MapScrollViewObject::placeFollowers() {
    const Bounds shown = boundsInParent();
    const Point lead{std::max(x, -shown.width()), std::max(y, -shown.height())};
    // The offset is added before the factor applies: with the map at -100, an offset of 300 and a
    // factor of 0.5 put the follower at 100.
    for (const auto& follower : following) follower.object->setPosition((lead + follower.offset) * follower.factor);
}

void MapScrollViewObject::glide() {
    translate(velocityX, verticalScrollDisabled ? 0 : velocityY);
    for (double* velocity : {&velocityX, &velocityY}) {
        *velocity *= friction;
        // Friction alone shrinks the speed without bringing it to rest, so a tiny remainder is cut
        // to zero and onFrame stops gliding.
        if (std::abs(*velocity) < restingSpeed) *velocity = 0;
    }
    clamp();
}

Point MapScrollViewObject::limited(Point wanted) {
    // A map 300 wider than the screen at its present scale may go as far as -300. A limit given in
    // the options is used instead until forgetLowerLimits drops it.
    if (!maxLimitX) maxLimitX = SCREEN_W - width() * xScale;
    if (!maxLimitY) maxLimitY = SCREEN_H - height() * yScale + offsetMaxLimitY;
    return {bounded(wanted.x, *maxLimitX, minLimitX), bounded(wanted.y, *maxLimitY, minLimitY)};
}

void MapScrollViewObject::clamp() {
    if (!notLimit) setPosition(limited(position()));
}

void MapScrollViewObject::forgetLowerLimits() {
    maxLimitX.reset();
    maxLimitY.reset();
}

MapScrollView newScrollView(const MapScrollOptions& options) {
    return display::make<MapScrollViewObject>(options.parent, options);
}

}  // namespace myWidget
