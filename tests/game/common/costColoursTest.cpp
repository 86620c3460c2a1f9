// The dialogs that weigh a cost against what the player holds colour the figure green from exactly the cost and red one
// short.
#include "core/runtime/runtime.h"
#include "game/common/costDialog.h"
#include "game/common/resourceBox.h"
#include "game/common/valueItemViews.h"
#include "game/rules/resourceOrder.h"
#include "platform/inspect.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

namespace {

using CostColours = CommonScreenTest;

struct Case {
    std::int64_t held;
    int colour;
};
constexpr Case enough{50, uiMod::palette::darkGreen};
constexpr Case short_{49, uiMod::palette::deepRed};

/// The fills of the shown texts of that name.
std::vector<Color> fillsOf(std::string_view name) {
    std::vector<Color> fills;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) fills.push_back(item.object->fill);
    }
    return fills;
}

// The gold-cost confirmation writes the price in green whatever the balance, and the ingots held in red while short.
TEST_F(CostColours, TheGoldCostConfirmationColoursTheIngotsHeld) {
    for (const auto& [held, colour] : {enough, short_}) {
        SCOPED_TRACE(held);
        runtime::data::Role.GameGold = held;
        globalGroup()->removeChildren();
        gameUiMod::showCostGameGoldDialog({.costNum = 50});
        wait(10ms);
        const auto green = uiMod::getNewColorParams(uiMod::palette::darkGreen);
        if (held == 50) {
            EXPECT_EQ(fillsOf("50"), (std::vector<Color>{green, green}));
        } else {
            EXPECT_EQ(fillsOf("50"), std::vector<Color>{green});
            EXPECT_EQ(fillsOf("49"), std::vector<Color>{uiMod::getNewColorParams(colour)});
        }
    }
}

// Buying and using an item not owned colours its price against the ingots held.
TEST_F(CostColours, TheValueItemsPurchaseColoursItsPrice) {
    for (const auto& [held, colour] : {enough, short_}) {
        SCOPED_TRACE(held);
        runtime::data::Role.GameGold = held;
        globalGroup()->removeChildren();
        valueItems::showUseBox({.item = {.ItemId = 9001, .Name = "铁矿", .Price = 50}, .isPurchase = true});
        wait(10ms);
        EXPECT_EQ(fillsOf("50"), std::vector<Color>{uiMod::getNewColorParams(colour)});
    }
}

// The resource box colours the amount needed against the amount of the resource held.
TEST_F(CostColours, TheResourceBoxColoursTheNeedAgainstTheAmountHeld) {
    for (const auto& [held, colour] : {enough, short_}) {
        SCOPED_TRACE(held);
        runtime::data::Role.Iron = held;
        globalGroup()->removeChildren();
        gameUiMod2::getResourceBox(resourceType::iron, 50, [] {});
        wait(10ms);
        EXPECT_EQ(fillsOf("50"), std::vector<Color>{uiMod::getNewColorParams(colour)});
    }
}

}  // namespace
