/*
 * Loads contest notices into a scroll view page by page. The list's touch events end in pull,
 * which checks that the player has dragged far enough at the end of the list, shows a spinner and
 * asks for the page after the last cursor. The answer comes back to addPage, which appends the
 * rows and, for a pulled page, clears the loading state again.
 */
#include "game/contest/screens/pageLoader.h"

#include "ui/widgets/toast.h"

namespace contestPages {
namespace {

constexpr std::size_t rowsToPull = 5;
constexpr double pullDistance = 300;
constexpr double viewReach = 850;

}  // namespace

PageLoader::PageLoader(Options options) : options_(std::move(options)) {
    // The listener holds a bare pointer to the loader, so the loader must stay where it is while
    // the list sends events.
    options_.list->listener = [this](const widget::ScrollEvent& event) { onScroll(event); };
}

PageLoader::~PageLoader() {
    timer::cancel(spin_);
}

void PageLoader::loadFirst() {
    options_.askPage(
        {}, [this](const ContestNotices& page) { addPage(page, false); }, [] {});
}

double PageLoader::endOfList() const {
    // For 10 rows at a pitch of 170 this gives 200 + 9 * 170 = 1730.
    return 200 + (double(rows_) - 1) * options_.rowPitch;
}

void PageLoader::onScroll(const widget::ScrollEvent& event) {
    if (rows_ < rowsToPull) return;
    if (event.phase == TouchPhase::began) {
        beganY_ = event.point.y;
        limitInDrag_ = false;
    } else if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
        endedY_ = event.point.y;
        if (limitInDrag_) pull();
    } else if (event.limitReached == widget::Edge::bottom) {
        limitInDrag_ = true;
        if (endedY_ != 0) pull();
    }
}

void PageLoader::pull() {
    // With the end at 1730 the content has to be scrolled above -880 before the end counts as in
    // view.
    const bool isEndInView = endOfList() - viewReach + options_.list->content()->y < 0;
    const bool isFarEnough = beganY_ - endedY_ > pullDistance;
    if (!isEndInView || !isFarEnough || isLoading_) return;
    endedY_ = 0;
    if (isLast_) return gameUiMod::showMsgPopup("没有更早的记录了");
    isLoading_ = true;
    const double spinnerY = endOfList() + options_.spinnerGap - 120;
    spinner_ =
        display::newImage(options_.list->content(), "assets/unpack/sprites/common/loading.png", {HALF_W, spinnerY});
    spinner_->setScale(0.5);
    options_.list->scrollToPosition({.y = -(spinnerY - 900), .time = 500ms});
    spin_ = timer::every(spinner_, 100ms, [spinner = spinner_] { spinner->rotation += 50; });
    options_.askPage(
        lastId_, [this](const ContestNotices& page) { addPage(page, true); },
        // A refused page must not leave the list waiting for ever.
        [this] { stopSpinner(); });
}

void PageLoader::addPage(const ContestNotices& page, bool isPulled) {
    if (page.LastId.empty()) {
        isLast_ = true;
    } else {
        lastId_ = page.LastId;
    }
    for (const auto& notice : page.Message) {
        options_.addRow(notice, options_.firstRow + double(rows_) * options_.rowPitch);
        ++rows_;
    }
    if (isPulled) {
        if (page.Message.empty()) gameUiMod::showMsgPopup("没有更早的记录了");
        options_.list->scrollTo(widget::Edge::bottom, 1000ms);
        stopSpinner();
    }
    options_.onCount(rows_);
}

// Also lifts the loading flag, without which pull would turn down every further page.
void PageLoader::stopSpinner() {
    timer::cancel(spin_);
    display::remove(spinner_);
    spinner_ = nullptr;
    isLoading_ = false;
}

}  // namespace contestPages
