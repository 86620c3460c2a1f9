/*
 * Lays objects out in a row, one step apart, and moves them past a focus at x = 0. Drags and
 * slides work alike: the places at the start are remembered, every page is moved from there by one
 * common shift, and the look of each page is worked out again from its distance to the focus. A
 * release picks a page and ends in a slide. A new motion first cancels the running slide, which
 * would otherwise go on moving the pages.
 */
#include "ui/widgets/pageStrip.h"

#include "platform/shapes.h"
#include "ui/widgets/paging.h"

namespace myWidget {

void PageStripObject::build(const PageStripOptions& options) {
    setPosition(options.x, options.y);
    listener = options.listener;
    beganListener_ = options.beganListener;
    endedListener_ = options.endedListener;
    scales_ = options.scaleList;
    alphas_ = options.alphaList;
    heights_ = options.yList;
    step_ = options.increaseX;
    tag_ = options.tagName;

    display::newTouchArea(this, {}, {options.touchWith, options.touchHeight});
    for (const auto& object : options.objects) {
        insert(object);
        // The page is not yet in the list, so the first object moves by 0 and the second by one
        // step. An x that the object already has is kept as an offset.
        object->x += pageCount() * step_;
        pages_.push_back({.object = object});
    }
    refresh();
    // An empty strip must not be dragged, since a drag reads the first and the last page.
    onTouch([this, canTouch = options.canTouch && !pages_.empty()](const TouchEvent& event) {
        if (canTouch) handleTouch(event);
    });
    onTap([] {});
}

void PageStripObject::setLockAlpha(int page, bool lockAlpha) {
    pages_.at(page - 1).lockAlpha = lockAlpha;
    refresh();
}

void PageStripObject::setShowPage(int page) {
    clean();
    // For page 3 the first object lands at -2 steps and the third at 0.
    int steps = 1 - page;
    for (auto& each : pages_) each.object->x = steps++ * step_;
    rememberPlaces();
    refresh();
}

void PageStripObject::slideToPage(int page, PageSlide slide) {
    if (pages_.empty()) return;
    clean();
    rememberPlaces();
    // A page that starts at 300 needs a shift of -300 to reach the focus.
    const double shift = -nth(pages_, page, pages_.front()).startX;
    slide_ = tween::to(this, {.time = slide.time,
                              .easing = slide.noEasing ? easing::linear : easing::outBack,
                              .tag = tag_,
                              .onUpdate = [this, shift](double share) { shiftBy(shift * share); }});
    if (!slide.isSilent) listener(page);
}

void PageStripObject::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        clean();
        rememberPlaces();
        input::setFocus(this, event.id);
        isDragging_ = true;
        beganListener_();
    } else if (isDragging_ && event.isOver()) {
        isDragging_ = false;
        input::clearFocus(event.id);
        // Negated because `paging::flick` counts a move to the left as positive.
        endDrag(-event.travel().x);
    } else if (isDragging_) {
        // Neither end of the row can be dragged past the focus: three pages 150 apart, with the
        // first in focus, shift between -300 and 0.
        shiftBy(std::min(std::max(event.travel().x, -pages_.back().startX), -pages_.front().startX));
    }
}

void PageStripObject::endDrag(double offset) {
    const auto nearest =
        std::ranges::min_element(pages_, {}, [](const Page& page) { return std::abs(page.object->x); });
    const int nearestPage = static_cast<int>(nearest - pages_.begin()) + 1;
    // With a step of 150, a drag of 50 leaves the same page nearest and the flick turns one page;
    // after a drag of 90 the next page is already nearest and the flick adds 0. The clamp holds
    // the first and last pages.
    const int page = std::clamp(nearestPage + paging::flick(offset, step_), 1, pageCount());
    slideToPage(page, {.time = paging::glideTime(pages_[page - 1].object->x, step_), .noEasing = false});
    endedListener_();
}

void PageStripObject::rememberPlaces() {
    for (auto& page : pages_) page.startX = page.object->x;
}

void PageStripObject::shiftBy(double shift) {
    for (auto& page : pages_) page.object->x = page.startX + shift;
    refresh();
}

void PageStripObject::refresh() {
    for (const auto& [object, startX, lockAlpha] : pages_) {
        if (lockAlpha) {
            object->alpha = 1;
            continue;
        }
        // A page 225 away at a step of 150 is 1.5 steps off, so scales of 1, 0.7 and 0.5 give it
        // 0.6.
        const double steps = std::abs(object->x) / step_;
        if (!scales_.empty()) object->setScale(paging::valueAt(scales_, steps));
        if (!alphas_.empty()) object->alpha = paging::valueAt(alphas_, steps);
        if (!heights_.empty()) object->y = paging::valueAt(heights_, steps);
    }
}

PageStrip newSlideView1(const PageStripOptions& options) {
    return display::make<PageStripObject>(options.parent, options);
}

}  // namespace myWidget
