#pragma once

#include <array>
#include <string>

#include "platform/display.h"
#include "ui/widgets/placement.h"

namespace uiMod {

/// The pictures that most boxes are cut from.
inline constexpr const char* popupBoxPath = "assets/unpack/box/box_popup_1.png";
inline constexpr const char* contentBox1Path = "assets/unpack/box/box_popup_content_1.png";
inline constexpr const char* contentBox2Path = "assets/unpack/box/box_popup_content_2.png";

struct NinePatchOptions {
    Group parent;
    double x = 0;
    double y = 0;
    std::string imgPath;
    double width = SCREEN_W;
    double height = SCREEN_H;
    /// The widths of the nine slices, row by row, and the heights of the three rows.
    std::array<double, 9> tWidth{};
    std::array<double, 3> tHeight{};
    Anchor anchor;
};

/// A box of any size whose corners keep theirs. Its origin is its centre, whatever its anchor.
class NinePatchObject : public display::GroupObject {
public:
    void build(const NinePatchOptions& options);
    /// Keeps the width and the anchor's place.
    void resetHeight(double height);

protected:
    Point anchorPoint() const override;

private:
    void layOut();

    std::array<Image, 9> slices_;
    std::array<double, 9> widths_{};
    std::array<double, 3> heights_{};
    Size size_;
};

}  // namespace uiMod

using NinePatch = Shared<uiMod::NinePatchObject>;

namespace uiMod {

NinePatch createNinePatchImage(const NinePatchOptions& options);

struct RegularNinePatchOptions {
    Group parent;
    double x = 0;
    double y = 0;
    std::string imgPath = contentBox1Path;
    double width = SCREEN_W;
    double height = SCREEN_H;
    double cornerWidth = 35;
    double cornerHeight = 35;
    Anchor anchor;
};

/// A box with four equal corners. The picture's size is read from its file.
NinePatch createRegularNinePatchImage(const RegularNinePatchOptions& options);

}  // namespace uiMod
