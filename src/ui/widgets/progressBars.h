#pragma once

#include <optional>
#include <string>

#include "platform/display.h"
#include "ui/widgets/placement.h"

namespace gameUiMod {

/// A bar's origin is the middle of its left end, unless it is given an anchor. A new bar is full.
class ProgressBarObject : public display::GroupObject {
public:
    /// Clamped to 0..1; what is not a number, such as 0.0 / 0, counts as 0.
    void setBarScale(double ratio);
    /// `current` out of `total`; empty when the total is 0.
    void setProgress(double current, double total) { setBarScale(total > 0 ? current / total : 0); }
    void setBarInsideVisible(bool isShown) { inside->isVisible = isShown; }
    /// How full the bar is, 0..1.
    double barScale() const { return ratio_; }

protected:
    virtual void showRatio(double ratio) = 0;

    /// The filled part.
    Object inside;

private:
    double ratio_ = 1;
};

}  // namespace gameUiMod

using ProgressBar = Shared<gameUiMod::ProgressBarObject>;

namespace gameUiMod {

struct MyProgressBarOptions {
    Group parent;
    double x = 0;
    double y = 0;
    /// The size of the pictures.
    double width = 230;
    double height = 64;
    std::string imgBarPath = "assets/unpack/progress_bar/bar_building1.png";
    std::string barBgPath = "assets/unpack/progress_bar/bar_building_bg1.png";
    std::string barFramePath;
    /// The size of the middle slice when full.
    double barWidth = 130;
    double barHeight = 13;
    double cornerWidth = 26;
    std::optional<double> leftWidth;
    std::optional<double> rightWidth;
    bool cancelBgBar = false;
    std::optional<Anchor> anchor;
};

/// Background, fill and frame, each cut into two ends and a stretched middle.
ProgressBar createMyProgressBar(const MyProgressBarOptions& options);

struct TypedBarOptions {
    Group parent;
    double x = 0;
    double y = 0;
    /// Picks the length.
    int barType = 1;
    /// Empty for the kind's usual fill.
    std::string barName;
    bool cancelBgBar = false;
    std::optional<Anchor> anchor;
};

/// The usual bar: "bar_blue", "bar_green", "bar_red" or "bar_orange". Types 1 to 11 are 285, 348, 173, 115, 235, 418,
/// 278, 264, 378, 79 and 138 long, plus 22 for the ends.
ProgressBar createCutProgressBar(const TypedBarOptions& options);
/// The track of a slider.
ProgressBar createSliderBar(const TypedBarOptions& options);
/// A bar of types 1 to 4 whose fill, a frame of the "other" sheet, is covered or masked instead of cut.
ProgressBar createNewProgressBar(const TypedBarOptions& options);

struct MainProgressBarOptions {
    Group parent;
    double x = 0;
    double y = 0;
    double barWidth = 130;
    /// The job's icon, a frame of the "button" sheet.
    std::string buttonName;
    double width = 230;
    double height = 64;
    std::string imgBarPath = "assets/unpack/progress_bar/bar_building1.png";
    std::string barBgPath = "assets/unpack/progress_bar/bar_building_bg1.png";
    std::string barFramePath = "assets/unpack/progress_bar/bar_building_frame1.png";
    double barHeight = 13;
    double barX = 63;
    double barY = 2;
    double cornerWidth = 80;
    std::optional<Anchor> anchor;
};

/// The bar over a building at work.
ProgressBar createMainProgressBar(const MainProgressBarOptions& options);

struct LoadingBarOptions {
    Group parent;
    double x = 0;
    double y = 0;
    bool hideLight = false;
};

/// The loading scene's bar, with a light at its tip. These two start empty.
ProgressBar createMaskProgressBar(const LoadingBarOptions& options);
ProgressBar createSceneLoadingBar(const Group& parent, Point position = {});

}  // namespace gameUiMod
