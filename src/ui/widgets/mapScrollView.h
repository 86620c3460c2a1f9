#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/widgets/mapGroup.h"

namespace myWidget {

/// An object outside the view that stands at (the view's position + offset) × factor.
struct Follower {
    Object object;
    double factor = 1;
    Point offset;
};

struct MapScrollOptions {
    Group parent;
    std::optional<Size> mapSize;
    /// The `min` limits are the largest position and the `max` limits the smallest. An absent one is worked out so
    /// that the map covers the screen, `offsetMaxLimitY` being added to y.
    double minLimitX = 0;
    std::optional<double> maxLimitX;
    double minLimitY = 0;
    std::optional<double> maxLimitY;
    double offsetMaxLimitY = 0;
    std::vector<Follower> following;
    /// Two fingers zoom.
    bool zoom = false;
    double maxScale = 1.4;
    bool verticalScrollDisabled = false;
    double friction = 0.9;
    std::function<void(const TouchEvent&)> scrollListener;
    std::function<void()> enterFrameListener;
};

struct MapScrollTarget {
    double x = 0;
    double y = 0;
    Millis time{};
    std::optional<double> scaleNum;
    std::function<void()> onComplete;
};

struct MapFlight {
    /// The point of the map, unscaled.
    double xTarget = 0;
    double yTarget = 0;
    /// Where on the screen it goes.
    double x = HALF_W - 110;
    double y = SCREEN_H * 0.28 - 60;
    double scaleNum = 1;
    Millis time = 400ms;
    std::function<void()> listener;
};

/// A map that is dragged, flung and pinched. Put the map's objects into it; its position is that of the map's top left
/// corner at all times.
class MapScrollViewObject : public MapGroup {
public:
    double minLimitX = 0;
    std::optional<double> maxLimitX;
    double minLimitY = 0;
    std::optional<double> maxLimitY;
    double offsetMaxLimitY = 0;
    std::vector<Follower> following;
    double maxScale = 1.4;
    bool verticalScrollDisabled = false;
    double friction = 0.9;
    /// The glide, in points per frame.
    double velocityX = 0;
    double velocityY = 0;
    /// Touches pass through, and `scrollAndScale` does nothing.
    bool notTouch = false;
    /// Where `rScrollAndScale` returns to.
    double scrollPreX = 0;
    double scrollPreY = 0;
    double scrollPreScale = 1;

    void build(const MapScrollOptions& options);

    Point getContentPosition() const { return position(); }
    bool isFocus() const { return !touchEvents_.empty(); }
    /// Glides there, or as near as the limits allow.
    void scrollToPosition(MapScrollTarget target);
    void setIsLocked(bool ignoresTouches, bool ignoresLimits);
    /// Flies a point of the map to a point of the screen. The view stays locked until `rScrollAndScale`.
    void scrollAndScale(MapFlight flight);
    void rScrollAndScale(Millis time = 300ms);
    /// Stops the view for good. Removal does so too.
    void clean();

protected:
    void release() override;

private:
    struct Pinch {
        double distance;
        /// From the view's position.
        Point center;
        double preScale;
        double minScale;
    };

    bool handleTouch(const TouchEvent& event);
    bool beginTouch(const TouchEvent& event);
    void moveTouch(const TouchEvent& event);
    void endTouch(const TouchEvent& event);
    void letGo();
    Point otherFinger(int id) const;
    void onFrame();
    void placeFollowers();
    void glide();
    Point limited(Point wanted);
    void clamp();
    void forgetLowerLimits();

    bool canZoom_ = false;
    std::map<int, Point> touchEvents_;
    std::optional<Pinch> pinch_;
    Point prePosition_;
    Millis beginTime_{};
    timer::Handle frameCallback_;
    tween::Handle motion_;
    display::Callback<void(const TouchEvent&)> scrollListener_{this};
    display::Callback<void()> enterFrameListener_{this};
};

}  // namespace myWidget

using MapScrollView = Shared<myWidget::MapScrollViewObject>;

namespace myWidget {

MapScrollView newScrollView(const MapScrollOptions& options);

}  // namespace myWidget
