#pragma once

#include <functional>
#include <optional>

#include "platform/display.h"
#include "platform/tween.h"

namespace widget {

enum class Edge { top, bottom, left, right };

struct ScrollEvent {
    /// The phase of a drag; absent when the event reports a limit.
    std::optional<TouchPhase> phase;
    /// The end of the content that was dragged or flung past.
    std::optional<Edge> limitReached;
    /// The finger, during a drag.
    Point point;
    Point travel;
};

struct ScrollViewOptions {
    Group parent;
    /// The centre of the view, unless `left` and `top` place its corner.
    double x = 0;
    double y = 0;
    std::optional<double> left;
    std::optional<double> top;
    double width = SCREEN_W;
    double height = SCREEN_H;
    /// The least extent of the content. It grows with what is inserted.
    double scrollWidth = 0;
    double scrollHeight = 0;
    double topPadding = 0;
    double bottomPadding = 0;
    double leftPadding = 0;
    double rightPadding = 0;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    bool isBounceEnabled = true;
    /// The share of its speed that a fling keeps each sixtieth of a second.
    double friction = 0.972;
    bool hideScrollBar = true;
    bool hideBackground = true;
    Color backgroundColor;
    std::function<void(const ScrollEvent&)> listener;
};

struct ScrollTarget {
    std::optional<double> x;
    std::optional<double> y;
    Millis time = 400ms;
    std::function<void()> onComplete;
};

/// A window on a larger `content()`, whose origin is the view's top left corner while it is not scrolled.
/// A drag that begins on a button inside it is taken over once it has travelled a little along a free axis.
class ScrollViewObject : public display::GroupObject {
public:
    bool isLocked = false;
    display::Callback<void(const ScrollEvent&)> listener{this};

    void build(const ScrollViewOptions& options);

    /// The parent for whatever scrolls.
    const Group& content() const { return content_; }
    /// Where the content's origin is: scrolling down makes y negative.
    Point contentPosition() const;
    void scrollToPosition(ScrollTarget target);
    void scrollTo(Edge edge, Millis time = 400ms, std::function<void()> onComplete = {});
    /// From here on the content is exactly this high or wide, whatever it holds.
    void setScrollHeight(double height);
    /// Fixes the height at the foot of the content's shown objects: a hidden one, such as a strip that asks for more
    /// rows, leaves no room below the last row.
    void fitHeightToShown();
    void setScrollWidth(double width);
    Size scrollSize() const;
    /// The room kept above the content's origin and below its extent.
    double topPadding() const { return options_.topPadding; }
    double bottomPadding() const { return options_.bottomPadding; }
    void stop();

    /// Takes over a touch that began on something inside, which then hears no more of it.
    void takeFocus(const TouchEvent& event);
    bool interceptDrag(const TouchEvent& event) override;

private:
    /// The content positions between which the view rests.
    Bounds limits() const;
    bool handleTouch(const TouchEvent& event);
    void beginDrag(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void endDrag(const TouchEvent& event);
    void glide(Millis elapsed);
    void settle();
    void reportLimit();
    void updateBar();

    ScrollViewOptions options_;
    Group content_;
    Object bar_;
    std::optional<double> fixedWidth_;
    std::optional<double> fixedHeight_;
    tween::Handle motion_;
    std::optional<int> finger_;
    std::optional<Edge> reportedLimit_;
    Point lastPoint_;
    Millis lastTime_{};
    /// Points per millisecond.
    Point velocity_;
};

using ScrollView = Shared<ScrollViewObject>;

ScrollView newScrollView(const ScrollViewOptions& options);

}  // namespace widget
