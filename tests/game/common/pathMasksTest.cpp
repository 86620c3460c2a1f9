#include <algorithm>

#include "game/common/celebrations.h"
#include "platform/tween.h"
#include "platform/tweenWatch.h"
#include "tests/game/common/screenTest.h"

namespace {

using celebrate::MartialPath;

/// A tween of a mask: where the mask stood as it was made, and its values.
struct MaskSlide {
    Point from;
    tween::Options values;
};

class PathMasks : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool) {
            if (options.maskX || options.maskY) slides.push_back({{object->maskX, object->maskY}, options});
        });
    }

    void TearDown() override {
        tween::setStartListener({});
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    std::vector<MaskSlide> slides;
};

// As the title has slammed in, the spark's mask slides up from 540 to 0 in 400 ms and the level block's mask across
// from -304 to 30 in 300 ms.
TEST_F(PathMasks, TheSparkAndTheLevelBlockAreRevealedAsTheTitleLands) {
    for (const auto path : {MartialPath::wudao, MartialPath::tiandao}) {
        SCOPED_TRACE(static_cast<int>(path));
        slides.clear();
        gameUiMod::createNewWudaoLvUp(4, 5, path);
        wait(1s);
        ASSERT_EQ(slides.size(), 2u);
        const auto spark =
            std::ranges::find_if(slides, [](const auto& slide) { return slide.values.maskY.has_value(); });
        ASSERT_NE(spark, slides.end());
        EXPECT_EQ(spark->from.y, 540);
        EXPECT_EQ(spark->values.maskY, 0);
        EXPECT_EQ(spark->values.time, 400ms);
        const auto block =
            std::ranges::find_if(slides, [](const auto& slide) { return slide.values.maskX.has_value(); });
        ASSERT_NE(block, slides.end());
        EXPECT_EQ(block->from.x, -304);
        EXPECT_EQ(block->values.maskX, 30);
        EXPECT_EQ(block->values.time, 300ms);
        globalGroup()->removeChildren();
        tween::cancelAll();
    }
}

}  // namespace
