/*
 * Opens the rewards bubble of the first level offered, CarType 2, and checks the title and the
 * colour of its texts.
 */
#include "game/inn/model/expressMod.h"
#include "game/inn/screens/escortDialogs.h"
#include "platform/inspect.h"
#include "tests/game/inn/cartChangeTest.h"
#include "ui/widgets/colors.h"

namespace {

using CartRewardsBubble = CartChangeTest;

// A level's rewards bubble is titled "镖车详情"; "奖励 :" and each reward's name stand in the eleventh colour.
TEST_F(CartRewardsBubble, TheHeadingAndTheNamesStandInTheEleventhColour) {
    table("TcChargeDartCarCfg", R"([{"CarType": 2, "Comment": [[203, 1, 5], [203, 2, 6]]}])");
    ASSERT_NO_FATAL_FAILURE(openFirstLevelsRewards());
    const auto items = inspect::visibleItems();
    EXPECT_NE(std::ranges::find(items, std::string("镖车详情"), &inspect::Item::name), items.end());
    int lines = 0;
    for (const auto& item : items) {
        if (item.name != "奖励 :" && item.name != "木材") continue;
        SCOPED_TRACE(item.name);
        ++lines;
        EXPECT_EQ(item.object->fill, uiMod::getNewColorParams(11));
    }
    // One heading and two rewards named "木材" make 3; without this count, a bubble showing none of
    // them would pass the colour check.
    EXPECT_EQ(lines, 3);
    expressMod::resetExpressData();
}

}  // namespace
