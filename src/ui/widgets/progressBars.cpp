/*
 * Builds progress bars from pictures and shows how full they are by the width of the fill. The
 * `create` functions choose pictures and measures, and the classes lay them out at full width.
 * `setBarScale` clamps a ratio, keeps it and hands it to `showRatio`, which each class turns into
 * a width. A sliced bar also hides its fill's ends when empty; a building bar's fill is a single
 * slice, so its width alone is enough.
 */
#include "ui/widgets/progressBars.h"

#include "ui/media/imageMod.h"

namespace gameUiMod {
namespace {

constexpr std::array cutBarWidths{285.0, 348.0, 173.0, 115.0, 235.0, 418.0, 278.0, 264.0, 378.0, 79.0, 138.0};
// In the order of `cutBarWidths`. For types 1 to 10 both kinds are equally long with their ends:
// type 1 is 285 + 9 + 13 = 307 or 267 + 25 + 15 = 307. `createTypedBar` takes arrays of exactly
// 11, so a new type needs an entry in both and a new size there.
constexpr std::array sliderBarWidths{267.0, 330.0, 155.0, 97.0, 217.0, 400.0, 260.0, 246.0, 360.0, 61.0, 280.0};

struct Slicing {
    Size picture;
    double leftWidth = 0;
    double rightWidth = 0;

    Bounds left() const { return {0, 0, leftWidth, picture.height}; }
    // A picture 230 wide with ends of 26 has its middle from 26 to 204.
    Bounds middle() const { return {leftWidth, 0, picture.width - rightWidth, picture.height}; }
    Bounds right() const { return {picture.width - rightWidth, 0, picture.width, picture.height}; }
};

Image addSlice(const Group& parent, const display::Frame& frame, Point leftEdge, Size size) {
    const auto slice = uiMod::anchored(display::newImage(parent, frame, leftEdge), Anchor::left);
    slice->setSize(size);
    return slice;
}

/// One picture as two ends and a stretched middle.
class SlicedLayer : public display::GroupObject {
public:
    void build(const std::string& path, const Slicing& slicing, Size middle) {
        const auto frame = display::Frame::ofFile(path);
        left_ = addSlice(this, frame.cut(slicing.left()), {}, {slicing.leftWidth, middle.height});
        middle_ = addSlice(this, frame.cut(slicing.middle()), {slicing.leftWidth, 0}, middle);
        // Starts at 0 like the left end; `setMiddleWidth` then moves it to the middle's right
        // edge.
        right_ = addSlice(this, frame.cut(slicing.right()), {}, {slicing.rightWidth, middle.height});
        setMiddleWidth(middle.width);
    }

    void setMiddleWidth(double middleWidth) {
        middle_->setWidth(middleWidth);
        right_->x = middle_->x + middleWidth;
    }

    void showEnds(bool areShown) { left_->isVisible = right_->isVisible = areShown; }

private:
    Image left_;
    Image middle_;
    Image right_;
};

class SlicedBar : public ProgressBarObject {
public:
    void build(const MyProgressBarOptions& options) {
        const Slicing slicing{{options.width, options.height},
                              options.leftWidth.value_or(options.cornerWidth),
                              options.rightWidth.value_or(options.cornerWidth)};
        const Size middle{options.barWidth, options.barHeight};
        if (!options.cancelBgBar) display::make<SlicedLayer>(this, options.barBgPath, slicing, middle);
        // `inside` and `fill_` are one object, so `setBarInsideVisible` hides the ends along with
        // the middle. `showRatio` touches just the slices within, so a hidden fill stays hidden
        // when the ratio changes.
        inside = fill_ = display::make<SlicedLayer>(this, options.imgBarPath, slicing, middle);
        if (!options.barFramePath.empty()) display::make<SlicedLayer>(this, options.barFramePath, slicing, middle);

        fullWidth_ = options.barWidth;
        full_ = Bounds{0, -middle.height / 2, slicing.leftWidth + middle.width + slicing.rightWidth, middle.height / 2};
        setPosition(options.x, options.y);
        if (options.anchor) uiMod::setAnchor(this, *options.anchor);
    }

protected:
    void showRatio(double ratio) override {
        fill_->setMiddleWidth(fullWidth_ * ratio);
        // At 0 the middle has no width, but the ends would still show, 9 + 13 = 22 wide on a cut
        // bar.
        fill_->showEnds(ratio > 0);
    }

    // Measured when full, or an anchored bar without a background would wander as it empties.
    Point anchorPoint() const override {
        if (!anchorChildren) return {};
        // A cut bar of type 1 is 307 by 22, with y from -11 to 11, so an anchor of 0.5, 0.5 gives
        // the point 153.5, 0.
        return {anchorX * full_.width(), full_.yMin + anchorY * full_.height()};
    }

private:
    Shared<SlicedLayer> fill_;
    double fullWidth_ = 0;
    Bounds full_;
};

class BuildingBar : public ProgressBarObject {
public:
    void build(const MainProgressBarOptions& options) {
        constexpr double naturalBarWidth = 130;
        const Slicing slicing{{options.width, options.height}, options.cornerWidth, options.cornerWidth};
        // The background grows with the bar: the default middle of 230 - 2 * 80 = 70 stays 70 at a
        // bar width of 130 and becomes 140 at 200. Below a bar width of 60 it would turn negative,
        // hence the floor.
        const double backWidth = std::max(0.0, slicing.middle().width() + options.barWidth - naturalBarWidth);
        fullWidth_ = options.barWidth;

        display::make<SlicedLayer>(this, options.barBgPath, slicing, Size{backWidth, options.height});
        inside = addSlice(this, display::Frame::ofFile(options.imgBarPath).cut(slicing.middle()),
                          {options.barX, options.barY}, {options.barWidth, options.barHeight});
        if (!options.buttonName.empty()) {
            imageMod::create(this, "button", 1, options.buttonName, {0.6 * options.cornerWidth, -5})->setScale(0.74);
        }
        display::make<SlicedLayer>(this, options.barFramePath, slicing, Size{options.barWidth, options.height});

        setPosition(options.x, options.y);
        if (options.anchor) uiMod::setAnchor(this, *options.anchor);
    }

protected:
    void showRatio(double ratio) override { inside->setWidth(fullWidth_ * ratio); }

private:
    double fullWidth_ = 0;
};

std::string barPath(std::string_view name) {
    return fmt::format("assets/unpack/progress_bar/{}.png", name);
}

ProgressBar createTypedBar(const TypedBarOptions& options, std::string_view usualFill, std::string_view background,
                           const Slicing& slicing, const std::array<double, 11>& widths) {
    return createMyProgressBar({
        .parent = options.parent,
        .x = options.x,
        .y = options.y,
        .width = slicing.picture.width,
        .height = slicing.picture.height,
        .imgBarPath = barPath(options.barName.empty() ? usualFill : options.barName),
        .barBgPath = barPath(background),
        .barWidth = nth(widths, options.barType, widths.front()),
        .barHeight = slicing.picture.height,
        .leftWidth = slicing.leftWidth,
        .rightWidth = slicing.rightWidth,
        .cancelBgBar = options.cancelBgBar,
        .anchor = options.anchor,
    });
}

}  // namespace

void ProgressBarObject::setBarScale(double ratio) {
    // Not a number fails the comparison and so becomes 0, where `std::clamp` would let it through.
    // 150 out of 100 arrives as 1.5 and is kept as 1.
    ratio_ = ratio > 0 ? std::min(ratio, 1.0) : 0;
    showRatio(ratio_);
}

ProgressBar createMyProgressBar(const MyProgressBarOptions& options) {
    return display::make<SlicedBar>(options.parent, options);
}

ProgressBar createCutProgressBar(const TypedBarOptions& options) {
    return createTypedBar(options, "bar_blue", "bar_normal_bg", {{244, 22}, 9, 13}, cutBarWidths);
}

ProgressBar createSliderBar(const TypedBarOptions& options) {
    return createTypedBar(options, "bar_slider_1", "bar_select_bg", {{327, 19}, 25, 15}, sliderBarWidths);
}

ProgressBar createMainProgressBar(const MainProgressBarOptions& options) {
    return display::make<BuildingBar>(options.parent, options);
}

}  // namespace gameUiMod
