/*
 * Loads pages of any reply type that has a Message list and a LastId cursor, and appends their
 * entries to a scroll view. The loader keeps the cursor, the row count and the state of the drag,
 * while the owner supplies the request and the drawing through Options. loadFirst starts the list;
 * after that the scroll listener watches for a pull at the bottom, and each answer passes through
 * addPage. The callbacks it hands out point back to the loader, so the owner has to keep it alive
 * for them.
 */
#pragma once

#include <functional>
#include <optional>

#include "game/contest/model/contestReplies.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/widgets/toast.h"

namespace contestPages {

/// Fills a list with notices a page at a time, and asks the next older page when the player pulls its end up far
/// enough. A page whose cursor is empty is the last.
template <class Page>
class PageLoader {
public:
    using Entry = typename decltype(Page::Message)::value_type;

    struct Options {
        widget::ScrollView list;
        double rowPitch = 170;
        double firstRow = 80;
        /// Asks a page after `lastId`, or the newest; calls one of the two.
        std::function<void(const std::optional<WireId>& lastId, std::function<void(const Page&)>,
                           std::function<void()> onFail)>
            askPage;
        std::function<void(const Entry&, double rowY)> addRow;
        // Called after each page with the total so far, also when that is 0, so the owner can show
        // its empty hint.
        std::function<void(std::size_t rows)> onCount;
        /// Where the spinner goes below the last row.
        double spinnerGap = 120;
    };

    explicit PageLoader(Options options);
    ~PageLoader();

    void loadFirst();
    std::size_t rows() const { return rows_; }
    bool isLoading() const { return isLoading_; }

private:
    void onScroll(const widget::ScrollEvent& event);
    void pull();
    void addPage(const Page& page, bool isPulled);
    void stopSpinner();
    double endOfList() const;

    Options options_;
    std::size_t rows_ = 0;
    // The last cursor that was not empty; the next request asks for what comes after it.
    std::optional<WireId> lastId_;
    bool isLast_ = false;
    bool isLoading_ = false;
    // Whether the bottom was reached while the finger was still down in the current drag.
    bool limitInDrag_ = false;
    double beganY_ = 0;
    // Where the finger was lifted; 0 stands for no release to act on.
    double endedY_ = 0;
    Image spinner_;
    timer::Handle spin_;
};

inline constexpr std::size_t rowsToPull = 5;
inline constexpr double pullDistance = 300;
inline constexpr double viewReach = 850;

template <class Page>
PageLoader<Page>::PageLoader(Options options) : options_(std::move(options)) {
    options_.list->listener = [this](const widget::ScrollEvent& event) { onScroll(event); };
}

template <class Page>
PageLoader<Page>::~PageLoader() {
    timer::cancel(spin_);
}

template <class Page>
void PageLoader<Page>::loadFirst() {
    options_.askPage(
        {}, [this](const Page& page) { addPage(page, false); }, [] {});
}

template <class Page>
double PageLoader<Page>::endOfList() const {
    return 200 + (double(rows_) - 1) * options_.rowPitch;
}

template <class Page>
void PageLoader<Page>::onScroll(const widget::ScrollEvent& event) {
    // A list of fewer than five rows takes no pulls at all.
    if (rows_ < rowsToPull) return;
    if (event.phase == TouchPhase::began) {
        beganY_ = event.point.y;
        limitInDrag_ = false;
    } else if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
        endedY_ = event.point.y;
        if (limitInDrag_) pull();
    } else if (event.limitReached == widget::Edge::bottom) {
        limitInDrag_ = true;
        // A fling can reach the bottom after the finger has left, so the pull is tried here too.
        // If the bottom came first, the release above does it.
        if (endedY_ != 0) pull();
    }
}

template <class Page>
void PageLoader<Page>::pull() {
    const bool isEndInView = endOfList() - viewReach + options_.list->content()->y < 0;
    // Pulling up makes y smaller: from 900 to 550 is 350 and enough, from 900 to 650 is 250 and
    // not.
    const bool isFarEnough = beganY_ - endedY_ > pullDistance;
    if (!isEndInView || !isFarEnough || isLoading_) return;
    // Uses up the release, so another bottom event from the same fling does not pull again.
    endedY_ = 0;
    if (isLast_) return gameUiMod::showMsgPopup("没有更早的记录了");
    isLoading_ = true;
    const double spinnerY = endOfList() + options_.spinnerGap - 120;
    spinner_ =
        display::newImage(options_.list->content(), "assets/unpack/sprites/common/loading.png", {HALF_W, spinnerY});
    spinner_->setScale(0.5);
    // Brings the spinner to 900 below the top of the list: with 10 rows and the default gap it
    // sits at 1730, and the content moves to -830.
    options_.list->scrollToPosition({.y = -(spinnerY - 900), .time = 500ms});
    spin_ = timer::every(spinner_, 100ms, [spinner = spinner_] { spinner->rotation += 50; });
    // A refused page leaves the spinner turning and the list loading: no further page is asked until it is opened
    // again.
    options_.askPage(
        lastId_, [this](const Page& page) { addPage(page, true); }, [] {});
}

template <class Page>
void PageLoader<Page>::addPage(const Page& page, bool isPulled) {
    if (page.LastId.text().empty()) {
        isLast_ = true;
    } else {
        lastId_ = page.LastId;
    }
    for (const auto& notice : page.Message) {
        // Numbering runs on across pages: after a first page of 10 rows the next one goes to 80 +
        // 10 * 170 = 1780.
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

template <class Page>
void PageLoader<Page>::stopSpinner() {
    timer::cancel(spin_);
    display::remove(spinner_);
    spinner_ = nullptr;
    isLoading_ = false;
}

}  // namespace contestPages
