#pragma once

#include "platform/timer.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

/// What the VIP screen and the panel of VIP items both show.
namespace vipParts {

/// The VIP picture and a level in its digits, centred.
Group addLevelMark(const Group& parent, Point center, int level);

/// The lord's level, and where they are asked for, the activation time and the points.
class Standing : public display::GroupObject {
public:
    struct Layout {
        Point mark;
        std::optional<Point> clock;
        std::optional<Point> bar;
    };

    void build(const Layout& layout);
    /// Redraws all from the role, and restarts the countdown.
    void refresh();

private:
    void updateImgVipLv();
    void updateProgressBar();
    void createTimer();
    /// Whether the activation runs.
    bool updateTime();

    Point markPlace_;
    Group mark_;
    StrokeText time_;
    ProgressBar bar_;
    StrokeText points_;
    timer::Handle countdown_;
};

}  // namespace vipParts
