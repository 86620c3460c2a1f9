#include "game/inn/model/expressMod.h"
#include "game/inn/screens/escortDialogs.h"
#include "platform/inspect.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

namespace {

using CartRewardsBubble = CommonScreenTest;

// A level's rewards bubble is titled "镖车详情"; "奖励 :" and each reward's name stand in the eleventh colour.
TEST_F(CartRewardsBubble, TheHeadingAndTheNamesStandInTheEleventhColour) {
    table("TcChargeDartCarCfg", R"([{"CarType": 2, "Comment": [[203, 1, 5], [203, 2, 6]]}])");
    escortDialogs::openChangeCar();
    wait(500ms);
    std::vector<inspect::Item> infos;
    for (const auto& item : inspect::visibleItems())
        if (item.name == "btn_info") infos.push_back(item);
    ASSERT_EQ(infos.size(), 4U);
    std::ranges::sort(infos, {}, [](const inspect::Item& item) { return item.bounds.yMin; });
    const auto centre = infos[0].bounds.center();
    touch(centre, centre);
    wait(500ms);
    const auto items = inspect::visibleItems();
    EXPECT_NE(std::ranges::find(items, std::string("镖车详情"), &inspect::Item::name), items.end());
    int lines = 0;
    for (const auto& item : items) {
        if (item.name != "奖励 :" && item.name != "木材") continue;
        SCOPED_TRACE(item.name);
        ++lines;
        EXPECT_EQ(item.object->fill, uiMod::getNewColorParams(11));
    }
    EXPECT_EQ(lines, 3);
    expressMod::resetExpressData();
}

}  // namespace
