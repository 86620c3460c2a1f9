/*
 * Draws progress bars whose fill picture keeps its size while `showRatio` uncovers it from the
 * left. Depending on the bar, a black cover shrinks towards the right end, a mask is stretched
 * along the fill, or a cover stays still while its own mask slides. Each `build` creates these
 * parts before the first ratio is shown, since `showRatio` works on them.
 */
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/particleMod.h"
#include "ui/widgets/progressBars.h"

// The bars whose fill stays whole, while a cover or a mask hides what is not yet reached.
namespace gameUiMod {
namespace {

Image addLeftAligned(const Group& parent, std::string_view frame, Point leftEdge = {}) {
    return uiMod::anchored(imageMod::create(parent, "other", 1, frame, leftEdge), Anchor::left);
}

Shape addCover(const Group& parent, Size size) {
    return uiMod::anchored(display::newRect(parent, {size.width, 0}, size, Color::black()), Anchor::right);
}

class CoveredBar : public ProgressBarObject {
public:
    void build(const TypedBarOptions& options) {
        constexpr std::array lengths{257.0, 370.0, 195.0, 189.0};
        // A type outside 1 to 4 counts as 1. The lengths follow the types in order, so type 3 is
        // 195 wide.
        const int type = options.barType >= 1 && options.barType <= 4 ? options.barType : 1;
        inside = addLeftAligned(this, options.barName.empty() ? "bar_blue" : options.barName);
        inside->setWidth(nth(lengths, type));
        if (type == 4) {
            inside->setMask("assets/unpack/other/bar_mask.png");
        } else {
            cover_ = addCover(this, {inside->width(), inside->height() + 2});
            addFrame(type);
        }
        showRatio(1);
        setPosition(options.x, options.y);
        if (options.anchor) uiMod::setAnchor(this, *options.anchor);
    }

protected:
    void showRatio(double ratio) override {
        if (cover_) {
            cover_->isVisible = ratio < 1;
            // The cover hangs from its right end: at a ratio of 0.25 it keeps 0.75 of its length
            // and leaves the left quarter open.
            if (ratio < 1) cover_->xScale = 1 - ratio;
            return;
        }
        // For the 189 long fill `half` is 84.5, which puts `maskX` at -10 for a ratio of 1 and at
        // -52.25 for 0.5. At 0 it goes 5 further left, to -99.5, with the scale held just above 0.
        const double half = (inside->width() - 20) / 2;
        inside->maskScaleX = std::max(ratio, 0.000001);
        inside->maskX = ratio > 0 ? -10 - half + half * ratio : -15 - half;
    }

private:
    // Type 4 has a mask instead and never comes here, so three edges are enough.
    void addFrame(int type) {
        constexpr std::array leftEdges{-7.0, -9.0, -5.0};
        const auto frame = addLeftAligned(this, type == 2 ? "bar_bg_long" : "bar_bg_short", {nth(leftEdges, type), 2});
        if (type == 3) frame->setWidth(230);
    }

    Shape cover_;
};

class LoadingBar : public ProgressBarObject {
public:
    void build(const LoadingBarOptions& options) {
        setPosition(options.x, options.y);
        const auto bar = display::newGroup(this);
        inside = addLeftAligned(bar, "loading_bar");
        cover_ = addCover(bar, {inside->width(), inside->height()});
        bar->setMask("assets/unpack/other/loading_bar_mask.png");
        bar->maskX = inside->width() / 2;

        // The light stays outside the masked group, and the group for it exists even with
        // `hideLight` set, because `showRatio` moves it.
        light_ = display::newGroup(this);
        if (!options.hideLight) {
            particleMod::create(light_, particleMod::Kind::loadingBarLight)->setScale(0.9);
            imageMod::create(light_, "other", 1, "loading_bar_high_light")->setAnchor(0.8, 0.5);
        }
        setBarScale(0);
    }

protected:
    void showRatio(double ratio) override {
        const double length = inside->width();
        // With a length of 400, a ratio of 0.5 gives a cover of 200 and the light at 200; at 1 the
        // cover keeps 0.4 and the light stops at 375.
        cover_->setWidth(length * std::max(1 - ratio, 0.001));
        light_->x = std::min(length - cover_->width(), length - 25);
    }

private:
    Shape cover_;
    Group light_;
};

class SceneLoadingBar : public ProgressBarObject {
public:
    void build(Point place) {
        setPosition(place);
        inside = addLeftAligned(this, "scene_loading_bar");
        cover_ = addCover(this, {inside->width(), inside->height()});
        cover_->setMask("assets/unpack/other/scene_loading_top_mask.png");
        setMask("assets/unpack/other/scene_loading_bar_mask.png");
        maskX = inside->width() / 2;
        setBarScale(0);
    }

protected:
    // For a cover 400 wide, `maskX` runs from -400 at 0 through -224 at 0.5 to -48 at 1.
    void showRatio(double ratio) override { cover_->maskX = -cover_->width() + ratio * (cover_->width() - 48); }

private:
    Shape cover_;
};

}  // namespace

ProgressBar createNewProgressBar(const TypedBarOptions& options) {
    return display::make<CoveredBar>(options.parent, options);
}

ProgressBar createMaskProgressBar(const LoadingBarOptions& options) {
    return display::make<LoadingBar>(options.parent, options);
}

ProgressBar createSceneLoadingBar(const Group& parent, Point position) {
    return display::make<SceneLoadingBar>(parent, position);
}

}  // namespace gameUiMod
