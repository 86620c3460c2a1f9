#pragma once

#include <functional>
#include <source_location>

#include "platform/shapes.h"

namespace uiMod {

struct MaskLayerOptions {
    Group parent;
    double x = HALF_W;
    double y = HALF_H;
    double width = SCREEN_W;
    double height = SCREEN_H;
    double alpha = 0.7;
    /// Hears every phase of every touch.
    std::function<void(const TouchEvent&)> maskListener;
    /// Hears only the end of a touch.
    std::function<void()> onRelease;
    /// Where the options were written: the function that opens the dialog, kept to tell one dialog from another.
    std::source_location openedAt = std::source_location::current();
};

/// The dark rectangle under a popup.
class MaskObject : public display::ShapeObject {
public:
    explicit MaskObject(const std::source_location& openedAt);
    /// Where its options were written.
    const std::source_location& openedAt() const { return openedAt_; }

private:
    std::source_location openedAt_;
};

/// An unseen rectangle over the whole screen that keeps touches off what lies beneath.
class TouchBlockerObject : public display::ShapeObject {
public:
    explicit TouchBlockerObject(const std::source_location& openedAt);
    /// Where it was put up.
    const std::source_location& openedAt() const { return openedAt_; }

private:
    std::source_location openedAt_;
};

/// The dark rectangle under a popup. No touch or tap gets past it.
Shape createMaskLayer(const MaskLayerOptions& options = {});

/// The same over the whole screen, but unseen.
Shape createTouchBlocker(const Group& parent = {}, Point center = SCREEN_CENTER,
                         std::source_location openedAt = std::source_location::current());

}  // namespace uiMod
