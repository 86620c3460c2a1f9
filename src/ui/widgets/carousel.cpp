/*
 * Lays pages out in a row around `HALF_W` and derives the height, scale and alpha of a page from
 * its distance to that middle. A drag passes through `handleTouch`: `rememberPlaces` notes where
 * the pages start, `moveBy` shifts the row from there, and `settle` picks a page and glides it to
 * the middle. The next and previous calls reach the same `glide` through `turn`, while
 * `slideToPage` replays many small drags. `current_` follows the most central page during a drag
 * or slide, so it can change before the finger lifts.
 */
#include "ui/widgets/carousel.h"

#include "core/globals.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/paging.h"

namespace myWidget {
namespace {

constexpr const char* carouselTag = "slideView";
/// How much smaller the pages beside the current one are.
constexpr double sideShrink = 0.2;

}  // namespace

void CarouselObject::build(const CarouselOptions& options) {
    setPosition(options.x, options.y);
    finishListener = options.finishListener;
    step_ = options.deltaWidth.value_or(options.showWidth / (options.showNum + 1) + 20);
    restY_ = options.height / 2;
    midY_ = options.midY;
    maxScale_ = options.maxScale;
    nextAlpha_ = options.nextAlpha;

    const Size area{options.width, options.touchHeight.value_or(options.height)};
    display::newTouchArea(this, {area.width / 2, area.height / 2}, area);
    // Each insertion lays out the whole row, so the step, rest height, scale and alpha must be set
    // by now.
    for (const auto& object : options.objects) insertNew(object);
    onTouch([this](const TouchEvent& event) { handleTouch(event); });
    onTap([] {});
}

void CarouselObject::insertNew(const Object& object) {
    insert(object);
    pages_.push_back({.object = object});
    showPage(current_);
}

void CarouselObject::setLock(int page, bool isLock) {
    if (hasPage(page)) pageAt(page).isLock = isLock;
}

void CarouselObject::setLockAlpha(int page, bool isLockAlpha) {
    if (!hasPage(page)) return;
    pageAt(page).isLockAlpha = isLockAlpha;
    place(pageAt(page), pageAt(page).object->x);
}

// The look blends linearly over the first step from the middle: half a step out, with `maxScale_`
// 1 and `nextAlpha_` 0.6, the scale is 0.9 and the alpha 0.8. Over the second step the alpha falls
// on to 0, so at 1.5 steps it is 0.3.
void CarouselObject::place(Page& page, double pageX) const {
    const double steps = std::abs(pageX - HALF_W) / step_;
    page.object->x = pageX;
    if (steps < 1) {
        page.object->y = restY_ + midY_ * (1 - steps);
        page.object->setScale(maxScale_ - sideShrink * steps);
        page.object->alpha = 1 - (1 - nextAlpha_) * steps;
    } else {
        page.object->y = restY_;
        page.object->setScale(maxScale_ - sideShrink);
        // Beyond two steps a page keeps the alpha that it has.
        if (steps <= 2) page.object->alpha = nextAlpha_ * (2 - steps);
    }
    if (page.isLockAlpha) page.object->alpha = 1;
}

CarouselObject::Look CarouselObject::lookOf(int page, int current) const {
    const bool isCurrent = page == current;
    const bool isBeside = std::abs(page - current) == 1;
    const double alpha = isCurrent || pageAt(page).isLockAlpha ? 1 : isBeside ? nextAlpha_ : 0;
    return {.y = isCurrent ? restY_ + midY_ : restY_,
            .scale = isCurrent ? maxScale_ : maxScale_ - sideShrink,
            .alpha = alpha};
}

void CarouselObject::showPage(int page) {
    if (!hasPage(page)) return;
    cancelGlide();
    current_ = page;
    for (int other = 1; other <= pageCount(); ++other) {
        const Object& object = pageAt(other).object;
        const Look look = lookOf(other, page);
        object->setPosition(HALF_W + (other - page) * step_, look.y);
        object->setScale(look.scale);
        object->alpha = look.alpha;
    }
}

void CarouselObject::cancelGlide() {
    for (const auto handle : glides_) tween::cancel(handle);
    glides_.clear();
}

void CarouselObject::slideToPage(int page) {
    constexpr int movesToAPage = 10;
    if (page == current_ || !hasPage(page)) return;
    cancelGlide();

    const int moves = movesToAPage * std::abs(page - current_);
    const double stride = (page > current_ ? step_ : -step_) / movesToAPage;
    // `made` outlives each call, so a late update catches up: from page 2 to 4 there are 20 moves,
    // and at a share of 0.5 the loop runs until 10 are done. Remembering the places before each
    // move makes the stride count from where the row now stands.
    const auto advance = [this, moves, stride, made = 0](double share) mutable {
        for (; made < std::lround(share * moves); ++made) {
            rememberPlaces();
            moveBy(stride);
        }
    };
    const auto blocker = uiMod::createTouchBlocker(globalGroup());
    // `moveBy` refuses to bring an end page right onto the middle, so `settle` covers what is left
    // and reports the page.
    const auto arrive = [blocker, settleHere = owned(this, [this] { settle(0); })]() mutable {
        blocker->removeSelf();
        settleHere();
    };
    tween::to(blocker, {.time = moves * 10ms, .onUpdate = owned(this, advance), .onComplete = arrive});
}

void CarouselObject::goNextPage() {
    if (!isNextLocked_) turn(1);
}

void CarouselObject::goPreviousPage() {
    if (!isPreviousLocked_) turn(-1);
}

void CarouselObject::turn(int direction) {
    const int page = current_ + direction;
    if (hasPage(page) && !pageAt(page).isLock) {
        glide(page, -direction * step_, 800ms, [this, page] { finishListener(page); });
    }
}

void CarouselObject::handleTouch(const TouchEvent& event) {
    if (pages_.empty()) return;
    if (event.phase == TouchPhase::began) {
        tween::cancelTag(carouselTag);
        // A touch can stop a glide halfway, when a page other than `current_` may be nearest the
        // middle.
        findCurrent();
        rememberPlaces();
        input::setFocus(this, event.id);
        isDragging_ = true;
        moveBy(0);
    } else if (isDragging_ && event.isOver()) {
        isDragging_ = false;
        input::clearFocus(event.id);
        settle(-event.travel().x);
    } else if (isDragging_) {
        moveBy(-event.travel().x);
    }
}

// Exactly between two pages both qualify and the lower one wins; with none in range `current_`
// stays.
void CarouselObject::findCurrent() {
    const auto isCentral = [this](const Page& page) { return std::abs(page.object->x - HALF_W) <= step_ / 2; };
    const auto central = std::ranges::find_if(pages_, isCentral);
    if (central != pages_.end()) current_ = static_cast<int>(central - pages_.begin()) + 1;
}

void CarouselObject::rememberPlaces() {
    for (auto& page : pages_) page.startX = page.object->x;
}

// Both comparisons are strict, so a single page cannot be dragged at all.
bool CarouselObject::staysWithinEnds(double offset) const {
    return pages_.back().startX - offset > HALF_W && pages_.front().startX - offset < HALF_W;
}

// `offset` is the whole distance since `rememberPlaces`, positive towards higher pages. With a
// step of 100, an offset of 60 puts the next page 40 from the middle, and `findCurrent` makes it
// current. A refused offset leaves the row where the last accepted one put it.
void CarouselObject::moveBy(double offset) {
    const double currentX = pageAt(current_).startX - offset;
    const auto isLocked = [this](int page) { return hasPage(page) && pageAt(page).isLock; };
    if ((currentX <= HALF_W && isLocked(current_ + 1)) || (currentX >= HALF_W && isLocked(current_ - 1))) return;
    if (!staysWithinEnds(offset)) return;

    for (auto& page : pages_) place(page, page.startX - offset);
    findCurrent();
}

void CarouselObject::settle(double offset) {
    const int flickedTo = current_ + paging::flick(offset, step_);
    if (hasPage(flickedTo) && staysWithinEnds(offset)) current_ = flickedTo;

    const double shift = HALF_W - pageAt(current_).object->x;
    // The listener hears of the page before the glide starts, whereas `turn` reports on arrival,
    // and it is called even if the page has not changed.
    finishListener(current_);
    if (shift != 0) glide(current_, shift, paging::glideTime(shift, step_));
}

void CarouselObject::glide(int page, double shift, Millis time, std::function<void()> onArrival) {
    cancelGlide();
    // All the tweens last equally long, so the last page's completion stands for the whole row.
    // `showPage` sets `current_` before the callback, which can thus read the new page.
    const auto arrive = [this, page, onArrival] {
        glides_.clear();
        showPage(page);
        if (onArrival) onArrival();
    };
    for (int each = 1; each <= pageCount(); ++each) {
        const Object& object = pageAt(each).object;
        const Look look = lookOf(each, page);
        const bool isLast = each == pageCount();
        glides_.push_back(tween::to(object, {.time = time,
                                             .x = object->x + shift,
                                             .y = look.y,
                                             .scale = look.scale,
                                             .alpha = look.alpha,
                                             .easing = easing::outBack,
                                             .tag = carouselTag,
                                             .onComplete = isLast ? owned(this, arrive) : std::function<void()>{}}));
    }
}

Carousel newSlideView(const CarouselOptions& options) {
    return display::make<CarouselObject>(options.parent, options);
}

}  // namespace myWidget
