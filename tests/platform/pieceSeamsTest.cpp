// A picture shown a texel a pixel meets the stretched piece below it without a free row, in the window and in a shot.
#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/engine.h"
#include "platform/render/batch.h"
#include "platform/window.h"

namespace {

class PieceSeams : public testing::Test {
protected:
    void SetUp() override { engine::shutDown(); }
    void TearDown() override {
        engine::shutDown();
        files::removeTree(folder);
    }

    std::string writePicture(const std::string& name, Color color) const {
        display::Pixels pixels{64, 32};
        for (int index = 0; index < 64 * 32; ++index) {
            for (const double channel : {color.r, color.g, color.b}) pixels.bytes.push_back(channel * 255);
            pixels.bytes.push_back(255);
        }
        const std::string file = folder + "/" + name + ".png";
        pixels.savePng(file);
        return file;
    }

    const std::string folder = files::createTemporaryFolder().value();
};

// As the rows of a framed box: a corner's row shown as it is, from half a pixel down, and the stretched middle row
// under it, from where the first ends. Either may take the pixel centred on their seam, but one of them does, upright
// or mirrored.
TEST_F(PieceSeams, APixelCentredOnASeamIsCovered) {
    ASSERT_TRUE(window::ensureContext());
    constexpr Color red{1, 0, 0};
    constexpr Color blue{0, 0, 1};
    for (const double xScale : {1.0, -1.0}) {
        const auto box = display::newGroup({}, {200, 0});
        box->xScale = xScale;
        display::newImage(box, writePicture("corner", red), {0, 100.5 + 16});
        const auto middle = display::newImage(box, writePicture("middle", blue), {0, 132.5 + 7.5});
        middle->setSize({64, 15});
        engine::step();
        engine::draw();
        const auto shown = render::windowPixels();
        const auto shot = engine::capture().value();
        for (const auto* pixels : {&shown, &shot}) {
            const Color seam = pixels->at(200, 132);
            EXPECT_TRUE(seam == red || seam == blue)
                << (pixels == &shown ? "window" : "shot") << ", x scale " << xScale;
        }
        box->removeSelf();
    }
}

}  // namespace
