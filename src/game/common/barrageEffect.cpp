/*
 * Sends a bubble with a player's head and a message from the right edge to the left, and wires
 * this up as the celebration helper. `createBubble` must finish first, since `choosePath` needs
 * the final width to work out where the bubble is centred or out of sight. The bubble stays hidden
 * until its first step starts and is removed after its last.
 */
#include "game/common/barrageEffect.h"

#include "base/random.h"
#include "core/globals.h"
#include "core/hooks.h"
#include "core/tables/clientContent.h"
#include "game/common/headCards.h"
#include "game/common/model/celebrate.h"
#include "platform/text.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/colors.h"

namespace animations {
namespace {

/// What the frame needs beyond the width of its message.
constexpr double framePadding = 70;

std::string randomThanks(int masterId) {
    const bool isWoman = masterId == 3 || masterId == 4 || masterId == 7;
    const auto& lines = isWoman ? clientContent->barrageMsg.woman : clientContent->barrageMsg.man;
    // An empty list gives an empty message, because there would be nothing to pick from.
    return lines.empty() ? "" : rng::pick(lines);
}

Object addText(const Group& bubble, const BarrageOptions& options, int boxImgId) {
    // One text colour per frame picture: frame 1 takes 12, frame 2 takes 3 and frame 3 takes 20.
    // Any other frame number falls back to the last.
    constexpr std::array colorIds{12, 3, 20};
    return display::newText({.parent = bubble,
                             .text = options.strMsg ? *options.strMsg : randomThanks(options.masterId),
                             .size = 22 + addTxtSize,
                             .color = uiMod::getNewColorParams(nth(colorIds, boxImgId, colorIds.back()))});
}

Group createBubble(const BarrageOptions& options) {
    const Group bubble = display::newGroup(options.parent ? options.parent : globalGroup());
    const int boxImgId = options.boxImgId.value_or(rng::between(1, 3));
    const Image frame = imageMod::create(bubble, "box", 2, fmt::format("text_bg_{}", boxImgId));
    const Group head = headMod::newRoleHead({.parent = bubble, .masterId = options.masterId});
    // Half the head's size puts its upper left corner at the bubble's origin, and the size is read
    // before the scale below is set.
    head->setPosition(head->width() / 2, head->height() / 2);
    head->setScale(0.8);
    frame->anchorX = 0;
    frame->setPosition(head->position() + Point{15, 20});

    Object message = options.showG;
    // A given text wins over the group, even when it is empty.
    if (options.showG && !options.strMsg) {
        bubble->insert(options.showG);
        options.showG->anchorChildren = true;
        frame->setWidth(message->width() + framePadding);
    } else {
        message = addText(bubble, options, boxImgId);
        // A text widens the frame but does not shrink it: one 40 wide needs 110, so a wider frame
        // keeps its own width. For a group the frame is fitted either way.
        frame->setWidth(std::max(frame->width(), message->width() + framePadding));
    }
    message->setAnchor(0, 0.5);
    message->setPosition(frame->position() + Point{30, 1});
    return bubble;
}

Steps choosePath(double width, const BarrageOptions& options) {
    // A delay drawn here lies between 0 and 5 seconds, in steps of 250 ms.
    const Millis delay = options.delay.value_or(rng::between(0, 20) * 250ms);
    // One bubble in six stops in the middle for a second and then rushes off, unless `noPause` is
    // set. This path has its own times and does not use `options.time`.
    if (rng::between(1, 6) == 6 && !options.noPause) {
        return {{.time = 700ms, .delay = delay + 800ms, .x = HALF_W - width / 2, .easing = easing::outBack},
                {.time = 1s, .delay = 1s, .x = -(width + 50), .easing = easing::outExpo}};
    }
    // The bubble's origin is at its left, so at `-width` it has just left the screen. A drawn time
    // lies between 4.5 and 7 seconds.
    return {{.time = options.time.value_or(rng::between(45, 70) * 100ms), .delay = delay, .x = -width}};
}

}  // namespace

void barrageEffect(const BarrageOptions& options) {
    const Group bubble = createBubble(options);
    bubble->isVisible = false;
    bubble->setPosition(SCREEN_W + 100, rng::between(100, 900));
    Steps path = choosePath(bubble->width(), options);
    // Coming to the front at the start, and not at creation, lays a bubble over those that set off
    // before it, however long it was delayed.
    path.front().onStart = [bubble] {
        bubble->isVisible = true;
        bubble->toFront();
    };
    // On the path without a pause the first and last step are the same one, which then carries
    // both callbacks.
    path.back().onComplete = [bubble] { bubble->removeSelf(); };
    chain(bubble, path, options.tag, options.listener);
}

}  // namespace animations

const hookWiring::Answer answer{[] {
    // Only the head and perhaps the delay are given, so the message, frame, height and path are
    // drawn at random.
    celebrate::helper = [](int masterId, std::optional<Millis> delay) {
        animations::barrageEffect({.masterId = masterId, .delay = delay});
    };
}};
