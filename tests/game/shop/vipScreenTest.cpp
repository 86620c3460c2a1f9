#include "game/shop/screens/vipDialog.h"

#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

using VipScreen = CommonScreenTest;

const display::TextObject* textOf(const Object& object) {
    return dynamic_cast<const display::TextObject*>(object.get());
}

// A privilege cell captions its text before ";" within 150 points, and writes the value after it outlined.
TEST_F(VipScreen, APrivilegeCellOutlinesItsValue) {
    table("TcVip", R"([{"VipLv": 0, "NeedPoint": 0, "FreeSpeedBuildTime": 0},
                       {"VipLv": 1, "NeedPoint": 100, "FreeSpeedBuildTime": 300}])");
    table("TcVipRightName", R"([{"RightKey": "FreeSpeedBuildTime", "RightName": "免费加速",
                                 "RightDesc": "建筑免费加速时间;{num}秒"}])");
    role.VipLv = 1;
    vipDialog::create(globalGroup());
    wait(500ms);

    const auto caption = shown("建筑免费加速时间");
    ASSERT_EQ(caption.size(), 1U);
    EXPECT_EQ(textOf(caption[0])->width(), 150);
    const auto value = shown("300秒");
    ASSERT_EQ(value.size(), 1U);
    EXPECT_GT(textOf(value[0])->outlineWidth, 0);
}

}  // namespace
