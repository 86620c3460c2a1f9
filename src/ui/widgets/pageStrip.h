#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/tween.h"

namespace myWidget {

struct PageStripOptions {
    Group parent;
    /// The focus.
    double x = 0;
    double y = 0;
    std::vector<Object> objects;
    double increaseX = 150;
    double touchWith = SCREEN_W;
    double touchHeight = 300;
    /// The values at 0, 1, 2… steps from the focus. An empty list leaves that property alone.
    std::vector<double> scaleList{1, 0.7, 0.5};
    std::vector<double> alphaList{1, 0.8, 0.4};
    std::vector<double> yList{0};
    std::string tagName = "slideViewMove";
    bool canTouch = true;
    /// Hears the page that a slide goes to, as it starts.
    std::function<void(int page)> listener;
    std::function<void()> beganListener;
    std::function<void()> endedListener;
};

struct PageSlide {
    Millis time = 400ms;
    bool noEasing = true;
    /// The listener is not told.
    bool isSilent = false;
};

/// A row whose objects shrink and fade with their distance from the focus. Pages count from 1.
class PageStripObject : public display::GroupObject {
public:
    display::Callback<void(int page)> listener{this};

    void build(const PageStripOptions& options);

    void slideToPage(int page, PageSlide slide = {});
    void setShowPage(int page);
    /// Keeps a page opaque, and its scale and height as they are.
    void setLockAlpha(int page, bool lockAlpha);
    /// Stops a slide where it is.
    void clean() { tween::cancel(slide_); }

private:
    struct Page {
        Object object;
        double startX = 0;
        bool lockAlpha = false;
    };

    int pageCount() const { return static_cast<int>(pages_.size()); }
    void handleTouch(const TouchEvent& event);
    void endDrag(double offset);
    void rememberPlaces();
    void shiftBy(double shift);
    void refresh();

    std::vector<Page> pages_;
    std::vector<double> scales_;
    std::vector<double> alphas_;
    std::vector<double> heights_;
    double step_ = 1;
    std::string tag_;
    tween::Handle slide_;
    bool isDragging_ = false;
    display::Callback<void()> beganListener_{this};
    display::Callback<void()> endedListener_{this};
};

}  // namespace myWidget

using PageStrip = Shared<myWidget::PageStripObject>;

namespace myWidget {

PageStrip newSlideView1(const PageStripOptions& options);

}  // namespace myWidget
