/*
 * Runs two lists in which opening a row's detail pushes the rows below it down. The base keeps the
 * rows, moves them and fits the scroll height; `open` and `gap` record which detail is showing and
 * how far it has pushed. Closing takes back that same `gap`, so it must stay unchanged until the
 * rows have been told to return. One list blocks touches while it works and lets a new request
 * replace the pending step. The other chains scroll, move and callback, and needs each chain to
 * finish before the next request.
 */
#include "ui/widgets/accordion.h"

#include "ui/widgets/maskLayer.h"

namespace myWidget {
namespace {

constexpr const char* listTag = "listEffect";

// Takes the listener by value, so it stays alive even if running it clears the entries that held
// it.
void call(const std::function<void()> listener) {
    if (listener) listener();
}

}  // namespace

void AccordionBase::buildView(const AccordionOptions& options) {
    view = widget::newScrollView({.parent = this,
                                  .x = options.x,
                                  .y = options.y,
                                  .width = options.width,
                                  .height = options.height,
                                  .bottomPadding = 30,
                                  .horizontalScrollDisabled = true,
                                  .listener = options.listener});
    // It never scrolls across, so its content need not be measured for a width at every step of a drag.
    view->setScrollWidth(options.width);
    details_ = display::newGroup(view->content());
    headers_ = display::newGroup(view->content());
}

void AccordionBase::insertItems(std::vector<AccordionItem> items) {
    for (auto& item : items) {
        headers_->insert(item.header);
        double difY = 0;
        if (item.detail) {
            details_->insert(item.detail);
            item.detail->isVisible = false;
            // Measured before anything moves, as it later places the detail for any header
            // position: a header at 100 with its detail at 180 gives 80, so a header sent to 300
            // puts the detail at 380.
            difY = item.detail->y - item.header->y;
        }
        entries.push_back({std::move(item), difY});
    }
    fitScrollHeight();
}

void AccordionBase::insertItems(const std::vector<Object>& headers, const std::vector<Object>& details) {
    std::vector<AccordionItem> items;
    for (const auto& header : headers) items.push_back({header, nth(details, std::ssize(items) + 1)});
    insertItems(std::move(items));
}

bool AccordionBase::hasDetail(int index) const {
    return index >= 1 && index <= count() && entries[index - 1].detail;
}

tween::Handle AccordionBase::moveRows(int first, int last, double distance, Millis time,
                                      std::function<void()> onArrival) {
    for (int index = first; index <= last; ++index) {
        auto& row = entry(index);
        // Read before the old motion is cancelled, because `restY` gives the target only while
        // that motion runs. A row stopped at 250 on its way from 200 to 300 and sent back by 100
        // thus returns to 200, not 150.
        row.targetY = row.restY() + distance;
        tween::cancel(row.motion);
        // The details of moving rows are hidden, so they need not be seen to move.
        if (row.detail) row.detail->y = row.targetY + row.difY;
        if (time > 0ms) {
            row.motion = tween::to(row.header, {.time = time, .y = row.targetY, .tag = listTag});
        } else {
            row.header->y = row.targetY;
        }
    }
    // One timer on the list reports the arrival, however many rows move. When there is nothing to
    // wait for, `onArrival` has already run by the time the empty handle is returned.
    if (first <= last && time > 0ms) return tween::to(this, {.time = time, .tag = listTag, .onComplete = onArrival});
    call(onArrival);
    return {};
}

void AccordionBase::fitScrollHeight() {
    if (entries.empty()) return;
    const auto& last = entries.back();
    // Uses where the row will rest, so the height is right while it still moves: a header at 500
    // with its bottom at 540, bound for 700, counts as 740.
    const double headerBottom = last.header->boundsInParent().yMax + last.restY() - last.header->y;
    const double detailHeight = last.detail && last.detail->isVisible ? last.detail->height() : 0;
    view->setScrollHeight(std::max(headerBottom, last.restY() + last.difY + detailHeight));
}

double AccordionBase::positionShowing(int index, double headerY) {
    // Content moves up as its position falls: a header at 240 gives -190, which shows it 50 below
    // the content's origin. The first row goes to the very start.
    return index == 1 ? 0 : 50 - headerY;
}

void AccordionObject::build(const AccordionOptions& options) {
    buildView(options);
    extraRoom_ = options.difY;
    slideOffset_ = options.offsetStartY;
    scrollsBack_ = options.backFlag;
}

void AccordionObject::showSubItem(int index, bool isInstant) {
    if (!hasDetail(index)) return;
    // The pending step may still hold the opening of another row, so it is dropped before a new
    // one begins.
    tween::cancel(step_);
    setBusy(true);
    if (open == 0) {
        openDetail(index, isInstant);
    } else if (open == index) {
        closeOpenDetail(index, [this] { finishClosing(); });
    } else {
        closeOpenDetail(index, [this, index, isInstant] { openDetail(index, isInstant); });
    }
}

void AccordionObject::closeOpenDetail(int next, std::function<void()> onClosed) {
    const int closing = std::exchange(open, 0);
    entry(closing).detail->isVisible = false;
    call(entry(closing).closeListener);
    // The listener may have removed the list, and `release` empties the entries used below.
    if (isRemoved()) return;

    // Worked out before `moveRows`, after which `restY` would already lack the gap. A header at
    // 900 with a gap of 300 will rest at 600, so the view scrolls to -550.
    if (closing < next) view->scrollToPosition({.y = positionShowing(next, entry(next).restY() - gap), .time = 250ms});
    // With no rows below, `onClosed` has already run and may have put the opening's timer in
    // `step_`; an empty handle must not overwrite it.
    if (const auto moving = moveRows(closing + 1, count(), -gap, 200ms, std::move(onClosed))) step_ = moving;
}

void AccordionObject::finishClosing() {
    setBusy(false);
    fitScrollHeight();
    if (scrollsBack_) view->scrollToPosition({.y = preY});
}

void AccordionObject::openDetail(int index, bool isInstant) {
    const auto& row = entry(index);
    const double place = row.restY() + row.difY;
    row.detail->isVisible = true;
    row.detail->y = place + slideOffset_;
    tween::to(row.detail, {.time = 250ms, .y = place, .tag = listTag, .onComplete = row.openListener});

    open = index;
    gap = row.detail->height() + extraRoom_;
    moveRows(index + 1, count(), gap, isInstant ? 0ms : 100ms);
    step_ = tween::to(this, {.time = 200ms, .tag = listTag, .onComplete = [this] { setBusy(false); }});
    // Comes after the rows have their targets and before the scroll, so the view knows the longer
    // content when it is sent to the header.
    fitScrollHeight();
    view->scrollToPosition({.y = positionShowing(index, row.restY())});
}

void AccordionObject::setBusy(bool isBusy) {
    display::remove(blocker_);
    if (isBusy) blocker_ = uiMod::createTouchBlocker(this, contentToLocal(SCREEN_CENTER));
}

void FixedAccordionObject::showSubItem(int index, std::function<void()> done) {
    if (!hasDetail(index)) {
        call(done);
    } else if (open == 0) {
        scrollAndOpen(index, done);
    } else if (index == open) {
        closeAndScrollBack(done);
    } else if (index > open) {
        switchDownTo(index, done);
    } else {
        // Closing a lower detail does not move the rows above it, so the chosen header's place
        // holds and the two steps can simply follow each other.
        closeDetail([this, index, done] { scrollAndOpen(index, done); });
    }
}

// Timed on the list, because a finger that stops the scrolling must not keep the next step from running.
void FixedAccordionObject::scrollThen(double position, std::function<void()> next) {
    constexpr Millis scrollTime = 250ms;
    view->scrollToPosition({.y = position, .time = scrollTime});
    tween::to(this, {.time = scrollTime, .tag = listTag, .onComplete = std::move(next)});
}

void FixedAccordionObject::scrollAndOpen(int index, std::function<void()> done) {
    positionToReturnTo_ = view->contentPosition().y;
    scrollThen(positionShowing(index, entry(index).restY()), [this, index, done] { openDetail(index, done); });
}

void FixedAccordionObject::openDetail(int index, std::function<void()> done) {
    open = index;
    entry(index).detail->isVisible = true;
    gap = entry(index).detail->height();
    moveRows(index + 1, count(), gap, 250ms, [this, done] {
        // Noted once the opening has ended, so that closing can tell whether the list has been
        // scrolled since.
        positionWhenOpened_ = view->contentPosition().y;
        fitScrollHeight();
        call(done);
    });
}

void FixedAccordionObject::closeDetail(std::function<void()> next) {
    entry(open).detail->isVisible = false;
    moveRows(open + 1, count(), -gap, 100ms, [this, next] {
        open = 0;
        fitScrollHeight();
        call(next);
    });
}

void FixedAccordionObject::closeAndScrollBack(std::function<void()> done) {
    // Returns to the earlier position only if the view has not moved since the opening, and not
    // for the last row.
    if (view->contentPosition().y != positionWhenOpened_ || open == count()) return closeDetail(done);
    // A position noted while the content was pulled below its start is brought back to 0: 12
    // becomes 0, while -300 stays.
    closeDetail([this, done] { scrollThen(std::min(positionToReturnTo_, 0.0), done); });
}

// The rows above close the gap, so that the chosen header stays where it is on the screen.
void FixedAccordionObject::switchDownTo(int index, std::function<void()> done) {
    // Allows for the gap that is about to go: at -700 with a gap of 300, the same rows will be
    // seen at -400.
    positionToReturnTo_ = view->contentPosition().y + gap;
    const auto reopen = [this, index, done] {
        // Rows and view jump together, so nothing shifts on the screen. With a gap of 300, a
        // header at 900 seen from -850 becomes one at 600 seen from -550, at 50 both times. It
        // must precede `openDetail`, which replaces `gap`.
        moveRows(1, count(), -gap, 0ms);
        view->scrollToPosition({.y = positionShowing(index, entry(index).restY()), .time = 0ms});
        openDetail(index, done);
    };
    scrollThen(positionShowing(index, entry(index).restY()), [this, reopen] {
        entry(open).detail->isVisible = false;
        moveRows(1, open, gap, 100ms, reopen);
    });
}

Accordion newListView(const AccordionOptions& options) {
    return display::make<AccordionObject>(options.parent, options);
}

FixedAccordion newListView1(const AccordionOptions& options) {
    return display::make<FixedAccordionObject>(options.parent, options);
}

}  // namespace myWidget
