#include "game/contest/screens/manorItem.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

class ContestBuffIcons : public RequestTest {};

// Each notice event draws its buff's icon on the round frame: the guards' and the takings' 2, an income doubled 1,
// halved 3, the attack bonus 4, and a fall or an accusation 5.
TEST_F(ContestBuffIcons, EachEventTypeDrawsItsIconOnTheRoundFrame) {
    const std::pair<int, std::string> cases[] = {
        {0, "hegemonybuff_icon_2"}, {1, "hegemonybuff_icon_2"}, {2, "hegemonybuff_icon_2"}, {3, "hegemonybuff_icon_5"},
        {4, "hegemonybuff_icon_1"}, {5, "hegemonybuff_icon_3"}, {6, "hegemonybuff_icon_4"}, {7, "hegemonybuff_icon_5"},
    };
    for (const auto& [eventType, icon] : cases) {
        const auto group = pvpUi::createIcon(globalGroup(), eventType);
        std::vector<std::string> names;
        for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
        EXPECT_THAT(names, testing::ElementsAre("assets/unpack/icon/frame/box_round_bg_1.png", icon)) << eventType;
        display::remove(group);
    }
}

}  // namespace
