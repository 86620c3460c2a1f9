/*
 * Lets the player pick a whole number by dragging a thumb along a track or by tapping the step
 * buttons. Steps, drags and direct settings all end in `apply`, which clamps the value, moves the
 * thumb, fills the bar, writes the label and tells `updateUi`. The track's travel, `left_` to
 * `right_`, is measured once in `build`, and `placeOf` turns a value into a place on it. `needX_`
 * caches the place of the need value, where a drag stops.
 */
#include "ui/widgets/slider.h"

#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"

namespace gameUiMod {

void SliderObject::build(const SliderOptions& options) {
    setPosition(options.x, options.y);
    updateUi = options.updateUi;
    minimum_ = options.minNum;
    maximum_ = std::max<std::int64_t>(options.maxValue, 0);
    multiple_ = options.showNumMultiple;
    hasBubble_ = options.showNum;
    hasLabel_ = options.haveSliderTxt;

    bar_ = createSliderBar({.parent = this, .barType = options.barType, .anchor = Anchor::center});
    const double end = bar_->width() / 2;
    // The thumb stops 10 short of either end of the bar: a bar 300 wide gives a travel from -140
    // to 140.
    left_ = -end + 10;
    right_ = end - 10;
    addStepButton("btn_minus", {-end - 35, 3}, -1);
    addStepButton("btn_add", {end + 35, 0}, 1);
    addThumb();
    valueLabel_ = uiMod::strokeText({.parent = this, .color1 = 1, .color2 = 12});
    valueLabel_->isVisible = hasLabel_;

    // These come last: the need place is worked out from the travel and the maximum, and `apply`
    // touches the bar, the thumb and the label.
    setNeedValue(options.needValue.value_or(maximum_));
    setCurValue(minimum_);
}

void SliderObject::addStepButton(std::string_view frame, Point position, int step) {
    imageMod::create(this, "button", 1, frame, position);
    const auto area = display::newTouchArea(this, position, {60, 60});
    area->onTap([] {});
    area->onTouch([this, step](const TouchEvent& event) {
        if (event.phase != TouchPhase::ended) return;
        musicMod::play(sounds::commonClick);
        // Minus stops at the minimum, plus at the smaller of maximum and need: with 100 and 30,
        // plus does nothing at 30. The click sounds even at a limit.
        if (step < 0 ? value_ > minimum_ : value_ < std::min(maximum_, need_)) setCurValue(value_ + step);
    });
}

void SliderObject::addThumb() {
    thumb_ = display::newGroup(this);
    imageMod::create(thumb_, "button", 1, "btn_slider2");
    thumb_->onTouch([this](const TouchEvent& event) { touchThumb(event); });
    thumb_->onTap([] {});

    bubble_ = display::newGroup(thumb_, {0, -25});
    bubble_->isVisible = false;
    const auto picture = uiMod::anchored(imageMod::create(bubble_, "other", 1, "progressbar_num_bg3"), Anchor::bottom);
    bubbleText_ = uiMod::strokeText(
        {.parent = bubble_, .x = 1, .y = 5 - picture->height(), .color1 = 1, .color2 = 12, .anchor = Anchor::top});
}

void SliderObject::setCurValue(std::optional<std::int64_t> value) {
    apply(value.value_or(maximum_), {}, false);
}

void SliderObject::setMaxValue(std::int64_t maximum) {
    maximum_ = std::max<std::int64_t>(maximum, 0);
    setCurValue(maximum_ >= minimum_ ? minimum_ : 0);
}

void SliderObject::setNeedValue(std::int64_t need) {
    need_ = need;
    // Clamped because a need above the maximum would lie beyond the track, and `dragTo` needs a
    // place no less than `left_`.
    needX_ = std::clamp(placeOf(need), left_, right_);
}

double SliderObject::placeOf(std::int64_t value) const {
    // A maximum of 0 would divide by zero, so everything sits at the left. With a travel from -140
    // to 140 and a maximum of 100, 25 lies at -70.
    return maximum_ == 0 ? left_ : left_ + (right_ - left_) * value / maximum_;
}

void SliderObject::touchThumb(const TouchEvent& event) {
    const double fingerX = contentToLocal(event.point()).x;
    if (event.phase == TouchPhase::began) {
        // Keeps the thumb from jumping to the finger: thumb at 10 and finger at 12 give -2, so a
        // finger at 50 puts the thumb at 48.
        grip_ = thumb_->x - fingerX;
        input::setFocus(thumb_, event.id);
        // Steps and direct settings do not write the bubble, so its text is renewed before it
        // shows.
        refreshBubble();
    } else if (grip_ && event.isOver()) {
        grip_.reset();
        input::clearFocus(event.id);
    } else if (grip_) {
        dragTo(fingerX + *grip_);
    }
    bubble_->isVisible = hasBubble_ && grip_;
    valueLabel_->isVisible = hasLabel_ && !grip_;
}

void SliderObject::dragTo(double thumbX) {
    thumb_->x = std::clamp(thumbX, left_, needX_);
    if (thumbX >= needX_) {
        apply(need_, {}, true);
    } else if (thumbX < left_) {
        apply(minimum_, {}, true);
    } else {
        // Rounds up, so 0.253 of 100 gives 26. The exact left end counts as slightly more than
        // nothing, which gives 1 there.
        const double ratio = thumbX == left_ ? 0.001 : (thumbX - left_) / (right_ - left_);
        apply(std::max(minimum_, static_cast<std::int64_t>(std::ceil(ratio * maximum_))), ratio, true);
    }
    refreshBubble();
}

void SliderObject::apply(std::int64_t value, std::optional<double> ratio, bool isDrag) {
    value_ = std::clamp<std::int64_t>(value, 0, maximum_);
    // In a drag above the minimum the thumb stays where `dragTo` put it, since snapping to whole
    // values would make it jerk when the maximum is small.
    const bool followsFinger = isDrag && value_ > minimum_;
    if (!followsFinger) thumb_->x = placeOf(value_);
    if (followsFinger && ratio) {
        bar_->setBarScale(*ratio);
    } else {
        bar_->setProgress(value_, maximum_);
    }
    valueLabel_->setText(value_ * multiple_);
    // Called even when the value has not changed, and after `value_` is set, so a listener that
    // asks `getValue` gets the new one.
    updateUi(value_);
}

void SliderObject::refreshBubble() {
    bubbleText_->setText(fmt::format("{}/{}", value_ * multiple_, maximum_ * multiple_));
}

Slider createMySlider(const SliderOptions& options) {
    return display::make<SliderObject>(options.parent, options);
}

}  // namespace gameUiMod
