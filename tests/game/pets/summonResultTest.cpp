#include <algorithm>

#include "game/pets/screens/petSummonDialog.h"
#include "platform/engine.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

namespace {

using SummonResult = CommonScreenTest;

double luminance(Color colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The caption's pale letters read against the lights behind them however the rays turn: all but a hundredth of the
// ground under the caption stays dark enough for a contrast of four and a half to one.
TEST_F(SummonResult, TheCaptionReadsAgainstTheLightsBehindIt) {
    const Awards awards{{.Type = enums::goodsType::SPECIAL_ITEM, .Id = 12, .Count = 1}};
    petSummonDialog::createCallAward(petSummonDialog::Kind::tokens, awards, 1, {}, {});
    wait(2s);
    std::optional<inspect::Item> caption;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "获得1个小经验果，同时获赠以下物品") caption = item;
    }
    ASSERT_TRUE(caption);
    const double letters = luminance(uiMod::getNewColorParams(2));
    const Bounds& place = caption->bounds;
    double brightestGround = 0;
    for (int look = 0; look < 12; ++look) {
        wait(250ms);
        caption->object->isVisible = false;
        const auto pixels = engine::capture().value();
        caption->object->isVisible = true;
        std::vector<double> ground;
        for (int y = static_cast<int>(place.yMin); y < place.yMax; y += 2) {
            for (int x = static_cast<int>(place.xMin); x < place.xMax; x += 2) {
                ground.push_back(luminance(pixels.at(x * pixels.width / SCREEN_W, y * pixels.height / SCREEN_H)));
            }
        }
        const auto hundredth = ground.begin() + std::ssize(ground) * 99 / 100;
        std::ranges::nth_element(ground, hundredth);
        brightestGround = std::max(brightestGround, *hundredth);
    }
    EXPECT_GE((letters + 0.05) / (brightestGround + 0.05), 4.5) << brightestGround;
}

}  // namespace
