/*
 * Shows a window onto a larger group of content and moves that group by drag, fling and tween. A
 * touch arrives through handleTouch() or is taken over through interceptDrag(); beginDrag() then
 * records the finger, and drag() moves the content and measures its speed. When the finger lifts,
 * endDrag() either leaves that speed to glide(), which runs every frame, or calls settle(), which
 * brings content lying past a limit back. finger_, velocity_ and motion_ tell these stages apart,
 * and build() has to run first because it creates the content group.
 */
#include "platform/scrollView.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/shapes.h"
#include "platform/timer.h"

namespace widget {
namespace {

// Speeds are in points per millisecond.
constexpr double slowest = 0.02;
constexpr double fastest = 4;
// Takes the place of the options' friction while a fling is past a limit: even the top speed of 4
// falls below `slowest` within 11 frames.
constexpr double frictionPastLimit = 0.6;
// Past a limit the content follows the finger at this share, so 10 points of drag move it by 4.
constexpr double dragPastLimit = 0.4;
constexpr Millis pauseThatStopsAFling = 100ms;
constexpr Millis settleTime = 300ms;
constexpr double barWidth = 5;

// std::clamp needs each minimum to be no greater than its maximum, which limits() guarantees.
Point nearestWithin(const Bounds& limits, Point point) {
    return {std::clamp(point.x, limits.xMin, limits.xMax), std::clamp(point.y, limits.yMin, limits.yMax)};
}

}  // namespace

void ScrollViewObject::build(const ScrollViewOptions& options) {
    options_ = options;
    // The stored copy lets go of the parent, so the view keeps no handle to the group that holds
    // it. The listener moves to the public member.
    options_.parent = {};
    listener = std::exchange(options_.listener, nullptr);

    const Size size{options.width, options.height};
    // A position is the centre of the view, so a left edge of 10 with a width of 100 gives x = 60.
    setPosition(options.left ? *options.left + size.width / 2 : options.x,
                options.top ? *options.top + size.height / 2 : options.y);
    clip = Bounds::centred(size);
    anchorChildren = true;
    // A hidden background is still created, with no opacity, so that touches between the content's
    // objects reach the view.
    display::newRect(this, {}, size, options.hideBackground ? Color::black(0) : options.backgroundColor);
    // The outer group sits at the view's top left corner, so the position of the inner one counts
    // from there and limits() can compare it with the paddings directly.
    content_ =
        display::newGroup(display::newGroup(this, {clip->xMin, clip->yMin}), {options.leftPadding, options.topPadding});
    if (!options.hideScrollBar) {
        bar_ = display::newRect(this, {clip->xMax - barWidth, 0}, {barWidth, 0}, Color::black(0.45));
    }

    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    // Gliding comes first, so that the bar shows where the content is in this frame.
    timer::everyFrame(this, [this](Millis elapsed) {
        glide(elapsed);
        updateBar();
    });
}

Point ScrollViewObject::contentPosition() const {
    return content_->position();
}

Size ScrollViewObject::scrollSize() const {
    // Measuring the content walks all of it: a long list that fixes its size is spared that at every step of a drag.
    if (fixedWidth_ && fixedHeight_) return {*fixedWidth_, *fixedHeight_};
    // Extents count from the content's origin: what lies left of it or above it adds nothing, and
    // empty content falls back to the least extent in the options.
    const Bounds held = content_->localBounds().value_or(Bounds{});
    return {fixedWidth_.value_or(std::max(options_.scrollWidth, held.xMax)),
            fixedHeight_.value_or(std::max(options_.scrollHeight, held.yMax))};
}

void ScrollViewObject::setScrollHeight(double height) {
    fixedHeight_ = height;
}

// Measures once and fixes the result, so it has to be called again after rows are added, shown or
// hidden. With nothing shown the height is 0.
void ScrollViewObject::fitHeightToShown() {
    double foot = 0;
    for (const auto& child : content_->children()) {
        if (child->isVisible) foot = std::max(foot, child->boundsInParent().yMax);
    }
    fixedHeight_ = foot;
}

void ScrollViewObject::setScrollWidth(double width) {
    fixedWidth_ = width;
}

// The largest position shows the start of the content and the smallest its end. A view 400 high
// without padding, holding 1000, gives yMin = -600 and yMax = 0; holding 300, both are 0 and the
// content rests at the top. A disabled axis shrinks to the present position, so clamping never
// moves it.
Bounds ScrollViewObject::limits() const {
    const Size size = scrollSize();
    Bounds range{std::min(options_.leftPadding, options_.width - size.width - options_.rightPadding),
                 std::min(options_.topPadding, options_.height - size.height - options_.bottomPadding),
                 options_.leftPadding, options_.topPadding};
    if (options_.horizontalScrollDisabled) range.xMin = range.xMax = content_->x;
    if (options_.verticalScrollDisabled) range.yMin = range.yMax = content_->y;
    return range;
}

// The target is taken as given, without holding it to limits(). An axis without a target stays
// where it is.
void ScrollViewObject::scrollToPosition(ScrollTarget target) {
    stop();
    if (target.time <= 0ms) content_->setPosition(target.x.value_or(content_->x), target.y.value_or(content_->y));
    motion_ = tween::to(content_, {.time = target.time,
                                   .x = target.x,
                                   .y = target.y,
                                   .easing = easing::inOutQuad,
                                   .onComplete = std::move(target.onComplete)});
}

void ScrollViewObject::scrollTo(Edge edge, Millis time, std::function<void()> onComplete) {
    const Bounds range = limits();
    ScrollTarget target{.time = time, .onComplete = std::move(onComplete)};
    // Top is yMax because the content moves down to show its beginning. The other axis stays unset
    // and so is left alone.
    if (edge == Edge::top || edge == Edge::bottom) target.y = edge == Edge::top ? range.yMax : range.yMin;
    if (edge == Edge::left || edge == Edge::right) target.x = edge == Edge::left ? range.xMax : range.xMin;
    scrollToPosition(std::move(target));
}

// Leaves finger_ as it is, so a drag in progress goes on with its next move.
void ScrollViewObject::stop() {
    tween::cancel(motion_);
    velocity_ = {};
}

void ScrollViewObject::takeFocus(const TouchEvent& event) {
    // A finger that is already dragging must not begin again, or the drag's starting point and
    // speed would be lost.
    if (isLocked || finger_ == event.id) return;
    input::handOver(event, this);
    beginDrag(event);
}

bool ScrollViewObject::interceptDrag(const TouchEvent& event) {
    // The longer side of the travel decides the axis, and a tie counts as vertical. With travel
    // (8, 3), a view that scrolls only vertically declines and the touch stays where it was.
    const bool isSideways = std::abs(event.travel().x) > std::abs(event.travel().y);
    if (isLocked || (isSideways ? options_.horizontalScrollDisabled : options_.verticalScrollDisabled)) return false;
    takeFocus(event);
    return true;
}

bool ScrollViewObject::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && !isLocked) {
        input::setFocus(this, event.id);
        // A second finger takes the drag over: finger_ then holds its id, and moves of the first
        // no longer match.
        beginDrag(event);
    } else if (finger_ == event.id) {
        event.isOver() ? endDrag(event) : drag(event);
    }
    return true;
}

// Clearing the reported limit lets each drag report the same edge anew. The starting point is
// where the finger is now, so a touch taken over midway does not make the content jump by the
// distance already travelled.
void ScrollViewObject::beginDrag(const TouchEvent& event) {
    stop();
    finger_ = event.id;
    reportedLimit_.reset();
    lastPoint_ = contentToLocal(event.point());
    lastTime_ = event.time;
    listener({.phase = TouchPhase::began, .point = event.point(), .travel = event.travel()});
}

void ScrollViewObject::drag(const TouchEvent& event) {
    const Point point = contentToLocal(event.point());
    Point step = point - std::exchange(lastPoint_, point);
    // A lock set during a drag stops the movement, yet the events still pass through here so that
    // the end of the touch releases finger_.
    if (options_.horizontalScrollDisabled || isLocked) step.x = 0;
    if (options_.verticalScrollDisabled || isLocked) step.y = 0;

    // The mouse may report several moves within one frame; together they make that frame's speed.
    const Millis passed = event.time - std::exchange(lastTime_, event.time);
    velocity_ = passed > 0ms ? step * (1 / passed.count()) : velocity_ + step * (1 / engine::frameTime.count());

    const Bounds range = limits();
    const Point from = contentPosition();
    // Splits the step into the part inside the limits, applied in full, and the rest, which is
    // damped. From y = -6 with yMax = 0, a step of 10 gives 6 inside and 4 past, so the content
    // lands at 1.6.
    const Point within = nearestWithin(range, from + step);
    const Point stepWithin = within - nearestWithin(range, from);
    content_->setPosition(options_.isBounceEnabled ? from + stepWithin + (step - stepWithin) * dragPastLimit : within);
    listener({.phase = TouchPhase::moved, .point = event.point(), .travel = event.travel()});
}

void ScrollViewObject::endDrag(const TouchEvent& event) {
    finger_.reset();
    // lastTime_ is the time of the last move, so a finger that rested before lifting leaves no
    // fling.
    if (event.phase == TouchPhase::cancelled || event.time - lastTime_ > pauseThatStopsAFling) velocity_ = {};
    if (velocity_.length() > fastest) velocity_ = velocity_ * (fastest / velocity_.length());
    listener({.phase = event.phase, .point = event.point(), .travel = event.travel()});
    // The listener has run by now; if it started a scroll, settle() leaves that tween alone.
    if (velocity_.length() < slowest || !limits().contains(contentPosition())) settle();
}

void ScrollViewObject::glide(Millis elapsed) {
    if (finger_ || velocity_ == Point{}) return;
    // A late frame counts as three at most, so that a stall does not throw the content far.
    elapsed = std::min(elapsed, 3 * engine::frameTime);
    content_->setPosition(contentPosition() + velocity_ * elapsed.count());
    const Bounds range = limits();
    const bool isWithin = range.contains(contentPosition());
    // The exponent makes the slowdown independent of the frame rate: two frames' time at 0.972
    // keeps 0.972 squared, about 0.945.
    velocity_ = velocity_ * std::pow(isWithin ? options_.friction : frictionPastLimit, elapsed / engine::frameTime);
    if (velocity_.length() < slowest || (!isWithin && !options_.isBounceEnabled)) settle();
}

void ScrollViewObject::settle() {
    velocity_ = {};
    const Point rest = nearestWithin(limits(), contentPosition());
    if (rest == contentPosition() || tween::isRunning(motion_)) return;
    motion_ = tween::to(content_, {.time = settleTime, .x = rest.x, .y = rest.y, .easing = easing::outQuad});
    // Has to come before the content is put back below: reportLimit() reads the edge from how far
    // past the limit the content still is.
    reportLimit();
    if (!options_.isBounceEnabled) content_->setPosition(rest);
}

// Expects content outside the limits, since right is what remains when no other edge matches.
// Vertical edges win when both axes are past, and the same edge is reported once until the next
// drag begins.
void ScrollViewObject::reportLimit() {
    const Point past = contentPosition() - nearestWithin(limits(), contentPosition());
    const Edge edge = past.y > 0 ? Edge::top : past.y < 0 ? Edge::bottom : past.x > 0 ? Edge::left : Edge::right;
    if (std::exchange(reportedLimit_, edge) != edge) listener({.limitReached = edge});
}

void ScrollViewObject::updateBar() {
    if (!bar_) return;
    bar_->isVisible = finger_ || velocity_ != Point{};
    if (!bar_->isVisible) return;
    const Bounds range = limits();
    // The bar is to the view as the view is to the whole extent: a height of 400 with 600 to
    // scroll gives 400 * 400 / 1000 = 160.
    const double length = options_.height * options_.height / (options_.height + range.height());
    // Runs from 0 at the top to 1 at the bottom; the clamp keeps the bar inside the view while the
    // content is past a limit.
    const double share = range.height() > 0 ? std::clamp((range.yMax - content_->y) / range.height(), 0.0, 1.0) : 0;
    bar_->setHeight(range.height() > 0 ? length : 0);
    // Places the bar's centre relative to the view's: at the top, (400 - 160) * -0.5 = -120, which
    // puts its upper end at -200, the edge of the view.
    bar_->y = (options_.height - length) * (share - 0.5);
}

ScrollView newScrollView(const ScrollViewOptions& options) {
    return display::make<ScrollViewObject>(options.parent, options);
}

}  // namespace widget
