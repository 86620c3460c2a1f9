#include "game/shop/screens/goodsTabs.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

namespace {

using CostLines = CommonScreenTest;
using Coloured = goodsTabs::CostLine::Coloured;

std::optional<Color> colourOf(std::string_view text) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == text) return item.object->fill;
    }
    return std::nullopt;
}

// The shop's batch purchase colours the cost alone; the VIP item's purchase colours the cost and the ingots owned.
TEST_F(CostLines, ColourTheFiguresThatTheirScreenNames) {
    runtime::data::Role.GameGold = 500;
    const Color body = uiMod::getNewColorParams(uiMod::palette::body);
    const Color short_ = uiMod::getNewColorParams(uiMod::palette::deepRed);
    const Color enough = uiMod::getNewColorParams(uiMod::palette::darkGreen);

    const auto alone = display::make<goodsTabs::CostLine>(display::newGroup(), 610, 600, Coloured::costAlone);
    EXPECT_EQ(colourOf("600"), short_);
    EXPECT_EQ(colourOf("/500"), body);
    alone->setCost(500);
    EXPECT_EQ(colourOf("500"), enough);
    EXPECT_EQ(colourOf("/500"), body);
    const auto cost = shown("500").at(0)->boundsInParent();
    const auto owned = shown("/500").at(0)->boundsInParent();
    EXPECT_NEAR(owned.xMin, cost.xMax, 1);
    alone->removeSelf();

    const auto both = display::make<goodsTabs::CostLine>(display::newGroup(), 610, 600);
    EXPECT_EQ(colourOf("600/500"), short_);
    both->setCost(400);
    EXPECT_EQ(colourOf("400/500"), enough);
}

// The cost is compared with the ingots shown, those owned when the dialog opened, whatever comes in meanwhile.
TEST_F(CostLines, CompareWithTheIngotsOwnedWhenTheyOpened) {
    runtime::data::Role.GameGold = 500;
    const auto line = display::make<goodsTabs::CostLine>(display::newGroup(), 610, 600, Coloured::costAlone);
    runtime::data::Role.GameGold = 1000;
    line->setCost(600);
    EXPECT_TRUE(line->isShort());
    EXPECT_EQ(colourOf("600"), uiMod::getNewColorParams(uiMod::palette::deepRed));
    runtime::data::Role.GameGold = 100;
    line->setCost(500);
    EXPECT_FALSE(line->isShort());
}

// Either way, the cost is short from one ingot above the ingots owned and met at exactly them.
TEST_F(CostLines, TurnRedOneIngotAboveTheIngotsOwned) {
    runtime::data::Role.GameGold = 500;
    const struct {
        Coloured coloured;
        std::int64_t cost;
        const char* figure;
        int colour;
    } cases[] = {
        {Coloured::costAlone, 500, "500", uiMod::palette::darkGreen},
        {Coloured::costAlone, 501, "501", uiMod::palette::deepRed},
        {Coloured::costAndOwned, 500, "500/500", uiMod::palette::darkGreen},
        {Coloured::costAndOwned, 501, "501/500", uiMod::palette::deepRed},
    };
    for (const auto& [coloured, cost, figure, colour] : cases) {
        SCOPED_TRACE(figure);
        const auto line = display::make<goodsTabs::CostLine>(display::newGroup(), 610, 1, coloured);
        line->setCost(cost);
        EXPECT_EQ(colourOf(figure), uiMod::getNewColorParams(colour));
        line->removeSelf();
    }
}

}  // namespace
