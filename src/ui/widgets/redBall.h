#pragma once

#include <cstdint>

#include "platform/text.h"

namespace gameUiMod {

/// The count that shows a red ball without a number.
inline constexpr std::int64_t bareRedBall = 100001;

struct RedBallOptions {
    Group parent;
    double x = 0;
    double y = 0;
    std::int64_t num = 0;
    double numDeltaX = 0;
    double numDeltaY = 0;
};

/// The red count badge.
class RedBallObject : public display::GroupObject {
public:
    std::int64_t num = 0;

    void build(const RedBallOptions& options);
    /// Hidden at 0 or less, "N" above 99, bare from `bareRedBall` on.
    void resetNum(std::int64_t count);
    /// Shows the ball if it has anything to count.
    void show() { isVisible = num > 0; }

private:
    Text label_;
};

}  // namespace gameUiMod

using RedBall = Shared<gameUiMod::RedBallObject>;

namespace gameUiMod {

RedBall createRedBallGroup(const RedBallOptions& options);

}  // namespace gameUiMod
