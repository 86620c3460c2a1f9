#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/tween.h"

namespace myWidget {

struct CarouselOptions {
    Group parent;
    /// The top left corner of the row, whose middle is `HALF_W` further right.
    double x = 0;
    double y = 0;
    std::vector<Object> objects;
    double width = SCREEN_W;
    double height = 300;
    std::optional<double> touchHeight;
    /// The step between neighbours; absent, `showWidth` / (`showNum` + 1) + 20.
    std::optional<double> deltaWidth;
    int showNum = 5;
    double showWidth = SCREEN_W;
    double maxScale = 1;
    /// How much lower the current page stands.
    double midY = 0;
    double nextAlpha = 0.6;
    std::function<void(int page)> finishListener;
};

/// One object large in the middle, its neighbours small and faint. Pages count from 1.
class CarouselObject : public display::GroupObject {
public:
    display::Callback<void(int page)> finishListener{this};

    void build(const CarouselOptions& options);

    int getCurPageId() const { return current_; }
    /// At once, and without telling the listener.
    void showPage(int page);
    void slideToPage(int page);
    void goNextPage();
    void goPreviousPage();
    void setLockNext(bool isLocked) { isNextLocked_ = isLocked; }
    void setLockPrevious(bool isLocked) { isPreviousLocked_ = isLocked; }
    /// A locked page cannot be dragged or turned to.
    void setLock(int page, bool isLock);
    /// Keeps a page opaque wherever it stands.
    void setLockAlpha(int page, bool isLockAlpha);
    void insertNew(const Object& object);

private:
    struct Page {
        Object object;
        double startX = 0;
        bool isLock = false;
        bool isLockAlpha = false;
    };

    int pageCount() const { return static_cast<int>(pages_.size()); }
    bool hasPage(int page) const { return page >= 1 && page <= pageCount(); }
    Page& pageAt(int page) { return pages_.at(page - 1); }
    const Page& pageAt(int page) const { return pages_.at(page - 1); }
    void handleTouch(const TouchEvent& event);
    void findCurrent();
    void rememberPlaces();
    bool staysWithinEnds(double offset) const;
    void place(Page& page, double pageX) const;
    void moveBy(double offset);
    void settle(double offset);
    void turn(int direction);
    /// Moves every page by `shift`, and tweens each to how it looks with `page` current.
    void glide(int page, double shift, Millis time, std::function<void()> onArrival = {});
    void cancelGlide();

    struct Look {
        double y = 0;
        double scale = 1;
        double alpha = 1;
    };
    /// How a page stands at rest with `current` in the middle.
    Look lookOf(int page, int current) const;

    std::vector<Page> pages_;
    std::vector<tween::Handle> glides_;
    int current_ = 1;
    double step_ = 1;
    double restY_ = 0;
    double midY_ = 0;
    double maxScale_ = 1;
    double nextAlpha_ = 1;
    bool isDragging_ = false;
    bool isNextLocked_ = false;
    bool isPreviousLocked_ = false;
};

}  // namespace myWidget

using Carousel = Shared<myWidget::CarouselObject>;

namespace myWidget {

Carousel newSlideView(const CarouselOptions& options);

}  // namespace myWidget
