/*
 * Cuts one picture into nine slices and lays them out as a box of any size, where the corners keep
 * their size and the middle column and row take up the rest. The cutting happens once, in `build`;
 * the layout uses only stored sizes, so it can run again when the height changes.
 */
#include "ui/widgets/ninePatch.h"

namespace uiMod {

void NinePatchObject::build(const NinePatchOptions& options) {
    setPosition(options.x, options.y);
    setAnchor(options.anchor.x, options.anchor.y);
    widths_ = options.tWidth;
    heights_ = options.tHeight;
    size_ = {options.width, options.height};

    const auto picture = display::Frame::ofFile(options.imgPath);
    double top = 0;
    for (int row = 0; row < 3; ++row) {
        double left = 0;
        // Slices count row by row from 0 to 8. Each row has its own widths, so `left` starts again
        // at 0 while `top` adds up.
        for (int slice = 3 * row; slice < 3 * row + 3; ++slice) {
            slices_[slice] =
                display::newImage(this, picture.cut({left, top, left + widths_[slice], top + heights_[row]}));
            slices_[slice]->setAnchor(0, 0);
            left += widths_[slice];
        }
        top += heights_[row];
    }
    layOut();
}

void NinePatchObject::resetHeight(double height) {
    size_.height = height;
    layOut();
}

Point NinePatchObject::anchorPoint() const {
    // The anchor becomes an offset from the centre: {0, 0.5} on a box 200 wide gives (-100, 0).
    return {(anchorX - 0.5) * size_.width, (anchorY - 0.5) * size_.height};
}

void NinePatchObject::layOut() {
    // The middle never goes below 0. With outer rows of 35, a height of 100 leaves it 30, and a
    // height of 60 leaves it 0.
    const std::array rowHeights{heights_[0], std::max(0.0, size_.height - heights_[0] - heights_[2]), heights_[2]};
    double top = -size_.height / 2;
    for (int row = 0; row < 3; ++row) {
        const int first = 3 * row;
        const double middle = std::max(0.0, size_.width - widths_[first] - widths_[first + 2]);
        double left = -size_.width / 2;
        for (int slice = first; slice < first + 3; ++slice) {
            const double sliceWidth = slice == first + 1 ? middle : widths_[slice];
            slices_[slice]->setPosition(left, top);
            slices_[slice]->setSize({sliceWidth, rowHeights[row]});
            left += sliceWidth;
        }
        top += rowHeights[row];
    }
}

NinePatch createNinePatchImage(const NinePatchOptions& options) {
    return display::make<NinePatchObject>(options.parent, options);
}

NinePatch createRegularNinePatchImage(const RegularNinePatchOptions& options) {
    const Size picture = display::Frame::ofFile(options.imgPath).size;
    const double side = options.cornerWidth;
    // Both middles are what two corners leave over, so the picture must be larger than two corners
    // each way.
    const double middle = picture.width - 2 * side;
    return createNinePatchImage({
        .parent = options.parent,
        .x = options.x,
        .y = options.y,
        .imgPath = options.imgPath,
        .width = options.width,
        .height = options.height,
        .tWidth = {side, middle, side, side, middle, side, side, middle, side},
        .tHeight = {options.cornerHeight, picture.height - 2 * options.cornerHeight, options.cornerHeight},
        .anchor = options.anchor,
    });
}

}  // namespace uiMod
