#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

namespace gameUiMod {

struct SliderOptions {
    Group parent;
    /// The centre of the track.
    double x = 0;
    double y = 0;
    std::int64_t minNum = 1;
    std::int64_t maxValue = 100;
    /// The most that can be chosen; absent, the maximum.
    std::optional<std::int64_t> needValue;
    int barType = 2;
    /// A bubble with the value and the maximum while dragging.
    bool showNum = false;
    /// The bubble and the label show their numbers times this.
    std::int64_t showNumMultiple = 1;
    /// The value on the track while not dragging.
    bool haveSliderTxt = false;
    /// Hears every value that is set, the first one while the slider is still being made.
    std::function<void(std::int64_t)> updateUi;
};

/// Picks an amount with a thumb and minus and plus buttons. It starts at the minimum.
class SliderObject : public display::GroupObject {
public:
    display::Callback<void(std::int64_t)> updateUi{this};

    void build(const SliderOptions& options);

    std::int64_t getValue() const { return value_; }
    /// Clamped to 0..maximum only. Absent: the maximum.
    void setCurValue(std::optional<std::int64_t> value = {});
    /// Puts the value back to the minimum. The need value and its place on the track stay.
    void setMaxValue(std::int64_t maximum);
    void setNeedValue(std::int64_t need);

private:
    void addStepButton(std::string_view frame, Point position, int step);
    void addThumb();
    void touchThumb(const TouchEvent& event);
    void dragTo(double thumbX);
    void apply(std::int64_t value, std::optional<double> ratio, bool isDrag);
    void refreshBubble();
    double placeOf(std::int64_t value) const;

    ProgressBar bar_;
    Group thumb_;
    Group bubble_;
    StrokeText bubbleText_;
    StrokeText valueLabel_;
    std::int64_t value_ = 0;
    std::int64_t minimum_ = 0;
    std::int64_t maximum_ = 0;
    std::int64_t need_ = 0;
    std::int64_t multiple_ = 1;
    double left_ = 0;
    double right_ = 0;
    double needX_ = 0;
    bool hasBubble_ = false;
    bool hasLabel_ = false;
    /// While dragging, from the finger to the thumb.
    std::optional<double> grip_;
};

}  // namespace gameUiMod

using Slider = Shared<gameUiMod::SliderObject>;

namespace gameUiMod {

Slider createMySlider(const SliderOptions& options);

}  // namespace gameUiMod
