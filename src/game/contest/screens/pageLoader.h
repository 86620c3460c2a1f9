#pragma once

#include <functional>
#include <optional>

#include "game/contest/model/contestReplies.h"
#include "platform/scrollView.h"
#include "platform/timer.h"

namespace contestPages {

/// Fills a list with notices a page at a time, and asks the next older page when the player pulls its end up far
/// enough. A page whose cursor is empty is the last.
class PageLoader {
public:
    struct Options {
        widget::ScrollView list;
        double rowPitch = 170;
        double firstRow = 80;
        /// Asks a page after `lastId`, or the newest; calls one of the two.
        std::function<void(const std::optional<std::string>& lastId, std::function<void(const ContestNotices&)>,
                           std::function<void()> onFail)>
            askPage;
        std::function<void(const ContestNotice&, double rowY)> addRow;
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
    void addPage(const ContestNotices& page, bool isPulled);
    void stopSpinner();
    double endOfList() const;

    Options options_;
    std::size_t rows_ = 0;
    std::optional<std::string> lastId_;
    bool isLast_ = false;
    bool isLoading_ = false;
    bool limitInDrag_ = false;
    double beganY_ = 0;
    double endedY_ = 0;
    Image spinner_;
    timer::Handle spin_;
};

}  // namespace contestPages
