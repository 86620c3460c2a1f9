#include <gtest/gtest.h>

#include "core/groupUpdateTask.h"
#include "core/runtime/runtime.h"
#include "game/common/mainUiMod.h"
#include "platform/inspect.h"
#include "tests/game/common/screenTest.h"

namespace {

class HudTopBarVip : public CommonScreenTest {};

/// The frames of the VIP digits that are shown, and whether the first of them is drawn grey.
std::pair<std::vector<std::string>, bool> vipDigits() {
    std::vector<std::string> frames;
    bool isGrey = false;
    for (const auto& item : inspect::visibleItems()) {
        if (!item.name.starts_with("num_vip_")) continue;
        if (frames.empty()) {
            for (Object object = item.object; object; object = object->parent()) {
                isGrey = isGrey || object->effect == display::Effect::grayscale;
            }
        }
        frames.push_back(item.name);
    }
    return {frames, isGrey};
}

/// The top bar's part of the one-second update.
void tick() {
    const auto update = groupUpdateTask::getUiElement("mainUiGroup.topGroup");
    ASSERT_TRUE(update);
    update->updateElement();
}

// Built, and at each tick of the one-second update, the top bar draws the VIP level anew once it has changed, and
// greys the mark while VIP is not active.
TEST_F(HudTopBarVip, TheVipLevelIsRedrawnWhenItChangesAndGreyWhileInactive) {
    auto& role = runtime::data::Role;
    role.VipLv = 3;
    role.VipEndTime = in(3600);
    const auto hud = mainUiMod::createMainUi({.parent = display::newGroup()});
    hud->child(1)->isVisible = true;
    wait(1100ms);
    EXPECT_EQ(vipDigits(), std::make_pair(std::vector<std::string>{"num_vip_3"}, false));

    role.VipLv = 12;
    tick();
    EXPECT_EQ(vipDigits(), std::make_pair(std::vector<std::string>{"num_vip_1", "num_vip_2"}, false));

    role.VipEndTime = in(-1);
    tick();
    EXPECT_EQ(vipDigits(), std::make_pair(std::vector<std::string>{"num_vip_1", "num_vip_2"}, true));
    mainUiMod::clean();
    globalGroup()->removeChildren();
}

}  // namespace
