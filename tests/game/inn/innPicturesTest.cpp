#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/media/imageMod.h"
#include "ui/widgets/colors.h"

namespace {

/// A pixel of a frame, in the frame's own untrimmed pixels.
Color pixelOf(const display::Frame& frame, Point at) {
    const Point inTexture = Point{frame.rect.xMin, frame.rect.yMin} - frame.offset + at;
    return frame.texture->pixels().at(static_cast<int>(inTexture.x), static_cast<int>(inTexture.y));
}

double luminance(Color color) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// From 1, the same, to 21, black on white.
double contrast(Color one, Color other) {
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

// The toast of a changed cart stands over the start dialog's own cart, which must not show through its box.
TEST(InnPictures, TheCartToastsBoxHidesWhatLiesBehindIt) {
    const auto box = imageMod::frame({"box", 2, "prompt_bg_box"});
    ASSERT_TRUE(box.texture);
    for (const double share : {0.25, 0.5, 0.75}) {
        EXPECT_EQ(pixelOf(box, {box.size.width * share, box.size.height / 2}).a, 1) << share;
    }
}

// The champion's words are in palette colour 14, which reads only on a dark ground.
TEST(InnPictures, TheChampionsWordsReadOnTheirBubble) {
    const auto bubble = imageMod::frame({"box", 1, "hegemony_worship_tip_bg"});
    ASSERT_TRUE(bubble.texture);
    const Color ground = pixelOf(bubble, {bubble.size.width / 2, bubble.size.height * 0.4});
    EXPECT_GE(contrast(ground, uiMod::getNewColorParams(uiMod::palette::paper)), 4.5);
}

}  // namespace
