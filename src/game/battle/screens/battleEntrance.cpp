/*
 * Plays the two stages before the fight: the armies' drop, then the versus panel. The drop is a
 * set of staggered animations, and the last shadow to appear calls onEnd. In the panel two boxes
 * slide in, side B's arrival starts a timer, the pointer swings and stops, and announce shows the
 * badge, fades the panel and hands over. A touch on the mask skips the rest by way of cutShort,
 * which cancels whatever carries introTag.
 */
#include "game/battle/screens/battleEntrance.h"

#include <fmt/format.h>

#include "base/random.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/maskLayer.h"

using battle::Side;

namespace battleEntrance {
namespace {

constexpr auto introTag = "battle_vs";
constexpr Millis dropTime = 150ms;
constexpr double barLength = 391;
// The bar is centred on the screen, reaching 195.5 to either side.
constexpr double barLeft = HALF_W - barLength / 2;
constexpr double barRight = HALF_W + barLength / 2;
// Keeps the pointer off the ends of a segment, so that it does not stop on the dividing line.
constexpr double pointerMargin = 3;
constexpr Millis swingTime = 250ms;
constexpr std::int64_t defaultPointerSeed = 99999;

class VersusPanel : public display::GroupObject {
public:
    void build(const Versus& versus) {
        handOver_ = versus.handOver;
        addMask();
        addSideBox(Side::A, versus.sides.A, versus.startSide == "A");
        addSideBox(Side::B, versus.sides.B, versus.startSide == "B");

        const auto powerA = static_cast<double>(versus.sides.A.power);
        const double total = powerA + static_cast<double>(versus.sides.B.power);
        // The bar is divided by share of power: 300 against 100 puts the split at 0.75 of 391, or
        // 293.25 from the left. The clamp leaves the weaker side at least 3.91, and two powers of
        // zero share the bar equally.
        split_ = barLeft + barLength * (total > 0 ? std::clamp(powerA / total, 0.01, 0.99) : 0.5);
        isAttackerFirst_ = versus.startSide == "B";
        pointerSeed_ = versus.randomSeed.value_or(defaultPointerSeed);
        // Seed and powers belong to the fight, so their sum is the same at each showing. The sum
        // is unsigned, so a large one wraps round.
        for (const Side side : battle::bothSides) pointerSeed_ += static_cast<std::uint64_t>(versus.sides[side].power);
        addPowerBar();
    }

private:
    void addMask() {
        const auto mask = uiMod::createMaskLayer({.parent = this,
                                                  .width = SCREEN_W + 10,
                                                  .height = SCREEN_H + 10,
                                                  .alpha = 0.5,
                                                  .maskListener = [this](const TouchEvent&) { cutShort(); }});
        // The fade-in starts from alpha 0, and a touch has to work even then.
        mask->isHitTestable = true;
        tween::from(mask, {.time = 300ms, .delay = 100ms, .alpha = 0, .tag = introTag});
    }

    void addSideBox(Side side, const Contender& contender, bool isFirst) {
        // Each box comes from its own edge, and overshoots the middle.
        const int heading = side == Side::A ? 1 : -1;
        // Side A's box sits above the middle and side B's below it.
        const Group box = display::newGroup(this, {HALF_W + 60 * heading, HALF_H - 200 * heading});
        const Image band = imageMod::create(box, "box", 1, "box_tips");
        band->setScale(0.85 * heading, 0.85);

        const Group texts = display::newGroup(box, {10 * heading, -18});
        const Anchor anchor = side == Side::A ? Anchor::right : Anchor::left;
        uiMod::plainText(
            {.parent = texts, .str = contender.name, .size = 30, .color = 2, .anchor = anchor, .isBold = true});
        const auto power = fmt::format("战力 : {}", contender.power);
        uiMod::plainText({.parent = texts, .y = 35, .str = power, .size = 24, .color = 1, .anchor = anchor});
        if (isFirst) {
            // The badge goes to the outer side of the box, left for A and right for B, and stays
            // hidden until the pointer has stopped. Only the starting side's box sets first_.
            first_ = imageMod::create(box, "battle", 1, "first", {-heading * (band->contentWidth() / 4 + 5), 0});
            first_->isVisible = false;
        }

        const auto arrive = [this, side] {
            // Both boxes take 600 ms, so one of them is enough to start the pointer. The handle is
            // kept because the timer has no tag for cutShort to cancel.
            if (side == Side::B) pointerTimer_ = timer::after(this, 250ms, [this] { swingPointer(); });
        };
        animations::apply21(box, {.time = 600ms, .xSimbol = -heading, .tag = introTag, .listener = arrive});
        // The texts wait until the box has arrived, then drift on in the same direction.
        tween::to(
            texts,
            {.time = 230ms, .delay = 600ms, .x = texts->x + 70 * heading, .easing = easing::inQuart, .tag = introTag});
    }

    // Needs split_, which build works out beforehand. The bar stays hidden until swingPointer.
    void addPowerBar() {
        bar_ = display::newGroup(this, {0, HALF_H});
        bar_->isVisible = false;
        imageMod::create(bar_, "box", 2, "power_bar_bg", {HALF_W, 0});
        const Image segmentA = addSegment("power_bar_1", barLeft, split_);
        addSegment("power_bar_2", split_, barRight);
        // One corner picture serves all four corners: it is flipped so that it always extends back
        // towards the middle of the bar.
        for (const Point outward : {Point{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            const Point corner{HALF_W + 208 * outward.x, 35 * outward.y};
            uiMod::anchored(imageMod::create(bar_, "other", 1, "corner_bg", corner), Anchor::topLeft)
                ->setScale(-outward.x, -outward.y);
        }
        pointer_ = imageMod::create(bar_, "other", 1, "pointer", {HALF_W, segmentA->boundsInParent().yMin});
    }

    Image addSegment(std::string_view picture, double from, double to) {
        const Image segment = uiMod::anchored(imageMod::create(bar_, "other", 1, picture, {from, -2}), Anchor::left);
        segment->setWidth(to - from);
        return segment;
    }

    /// The same for every showing of a fight.
    double stopPosition() const {
        // The attacker is side B, whose segment lies right of the split; otherwise the pointer
        // stops left of it.
        const double left = isAttackerFirst_ ? split_ : barLeft;
        const double right = isAttackerFirst_ ? barRight : split_;
        // A segment no wider than 6 has no room for both margins. The narrowest, 3.91, is used
        // from end to end.
        const double margin = right - left > 2 * pointerMargin ? pointerMargin : 0;
        // Seeding just before the draw makes the stop repeatable. The generator is seeded from the
        // clock afterwards, so that later draws do not follow from the fight's seed.
        rng::seed(pointerSeed_);
        const int stop = rng::between(static_cast<int>(left + margin), static_cast<int>(right - margin));
        rng::seed(deviceClock::now());
        rng::fraction();
        return stop;
    }

    void swingPointer() {
        const double stop = stopPosition();
        bar_->isVisible = true;
        // The first swing starts from the middle and gets half the time. The last one's time grows
        // with its distance: a stop three quarters along takes 450 ms.
        animations::chain(pointer_,
                          {{.time = swingTime / 2, .delay = 500ms, .x = barRight},
                           {.time = swingTime, .x = barLeft},
                           {.time = swingTime, .x = barRight},
                           {.time = swingTime, .x = barLeft},
                           {.time = 600ms * (stop - barLeft) / barLength, .x = stop, .easing = easing::outQuart}},
                          introTag, [this] { announce(); });
    }

    void announce() {
        // Empty when startSide is neither A nor B.
        if (first_) {
            first_->isVisible = true;
            animations::apply8(first_, {.parent = first_->parent(), .delay = 300ms, .tag = introTag});
        }
        animations::chain(this, {{.time = 400ms, .delay = 1500ms, .alpha = 0}}, introTag, [this] { removeSelf(); });
        // The panel is gone after 1500 + 400 ms, so the hand-over time ends 200 ms before that,
        // during the fade.
        handOver(1700ms);
    }

    void cutShort() {
        // The mask reports each touch event, and only the first may act.
        if (std::exchange(isCutShort_, true)) return;
        tween::cancelTag(introTag);
        timer::cancel(pointerTimer_);
        handOver(200ms);
        // Cancelling the tag also stops the chain that would have removed the panel, so it is
        // removed here, 50 ms before the handed-over delay ends.
        timer::after(this, 150ms, [this] { removeSelf(); });
    }

    void handOver(Millis delay) {
        // The callback is dropped after use, as a touch during the closing fade brings cutShort
        // here after announce.
        handOver_(delay);
        handOver_ = nullptr;
    }

    display::Callback<void(Millis)> handOver_{this};
    Group bar_;
    Image pointer_;
    Image first_;
    timer::Handle pointerTimer_;
    std::uint64_t pointerSeed_ = 0;
    double split_ = 0;
    bool isAttackerFirst_ = false;
    bool isCutShort_ = false;
};

}  // namespace

void battleEntrance_view(const Entrance& entrance) {
    // Without armies there is no last shadow to call onEnd, and the screen would never go on.
    if (entrance.armies.empty()) return entrance.onEnd();
    for (std::size_t index = 0; index < entrance.armies.size(); ++index) {
        const ArmyGroup& army = entrance.armies[index];
        // Armies start at 300, 440, 580 ms and so on. With five, the last starts at 860 ms and
        // onEnd follows at 860 + 150 + 200 = 1210 ms.
        const Millis delay = 300ms + 140ms * index;
        const bool isLast = index + 1 == entrance.armies.size();
        animations::apply8(army, {.parent = entrance.ground,
                                  .delay = delay,
                                  .tag = introTag,
                                  .beginTime = dropTime,
                                  .midListener = index % 2 == 0 ? entrance.onThud : nullptr});
        // The shadow is not part of the drop: it is hidden here and fades in as its army lands.
        army->shadow->alpha = 0;
        tween::to(army->shadow, {.time = 200ms,
                                 .delay = delay + dropTime,
                                 .alpha = 1,
                                 .tag = introTag,
                                 .onComplete = isLast ? entrance.onEnd : nullptr});
    }
}

void battleVersus_view(const Versus& versus) {
    display::make<VersusPanel>(versus.parent, versus);
}

}  // namespace battleEntrance
