/*
 * Draws a badge with a count and hides it when there is nothing to count; `build` sets the first
 * count and `resetNum` later ones.
 */
#include "ui/widgets/redBall.h"

#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"

namespace gameUiMod {

void RedBallObject::build(const RedBallOptions& options) {
    setPosition(options.x, options.y);
    num = options.num;
    imageMod::create(this, "other", 1, "num_red_point");
    label_ = uiMod::plainText({.parent = this, .x = options.numDeltaX, .y = options.numDeltaY, .str = num});
    show();
}

void RedBallObject::resetNum(std::int64_t count) {
    num = count;
    // Tested first, since such a count is also above 99 and would otherwise read "N".
    if (count >= bareRedBall) {
        label_->setText("");
    } else {
        label_->setText(count > 99 ? "N" : std::to_string(count));
    }
    show();
}

RedBall createRedBallGroup(const RedBallOptions& options) {
    return display::make<RedBallObject>(options.parent, options);
}

}  // namespace gameUiMod
