#include "game/shop/model/goodsMod.h"
#include "game/shop/screens/vipDialog.h"
#include "game/shop/screens/vipItemDialog.h"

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

// The item panel's cards wrap their descriptions at 300 points.
TEST_F(VipScreen, AnItemCardWrapsItsDescriptionAt300) {
    table("TcItemNumeric", R"([{"ItemId": 41, "Type": 102, "Name": "VIP点数", "Desc": "使用后获得十点VIP经验"}])");
    goodsMod::updateItemNum(enums::goodsType::VALUE_ITEM, 41, 2);
    vipItemDialog::new_view({});
    wait(500ms);

    const auto description = shown("使用后获得十点VIP经验");
    ASSERT_EQ(description.size(), 1U);
    EXPECT_EQ(textOf(description[0])->width(), 300);
}

// The points bar counts toward the next level's need, and reads "已满级" from the need on and at the top level.
TEST_F(VipScreen, ThePointsBarIsFullFromTheNextLevelsNeed) {
    table("TcVip", R"([{"VipLv": 0, "NeedPoint": 0}, {"VipLv": 1, "NeedPoint": 100}, {"VipLv": 2, "NeedPoint": 300},
                       {"VipLv": 10, "NeedPoint": 9000}])");
    const struct {
        int level;
        int points;
        const char* text;
    } cases[] = {{0, 0, "0/100"}, {0, 99, "99/100"}, {0, 100, "已满级"}, {1, 299, "299/300"}, {10, 0, "已满级"}};
    for (const auto& [level, points, text] : cases) {
        role.VipLv = level;
        role.VipExp = points;
        const Group screen = vipDialog::create(globalGroup());
        wait(100ms);
        EXPECT_TRUE(isShown(text)) << level << " " << points << ": " << text;
        display::remove(screen);
    }
}

// The panel lists an item that the bag holds or the shop sells; one sold for nothing is offered greyed.
TEST_F(VipScreen, TheItemPanelListsWhatTheBagHoldsOrTheShopSells) {
    table("TcItemNumeric",
          R"([{"ItemId": 41, "Type": 102, "Name": "十点经验"}, {"ItemId": 42, "Type": 102, "Name": "百点经验"},
                               {"ItemId": 43, "Type": 102, "Name": "千点经验", "Price": 0},
                               {"ItemId": 44, "Type": 102, "Name": "万点经验", "Price": 50}])");
    table("TcShopGoods", R"([{"ItemType": 7, "ItemId": 43, "IsShow": 1}, {"ItemType": 7, "ItemId": 44, "IsShow": 0}])");
    goodsMod::updateItemNum(enums::goodsType::VALUE_ITEM, 41, 2);
    vipItemDialog::new_view({});
    wait(500ms);

    EXPECT_TRUE(isShown("十点经验")) << "held";
    EXPECT_FALSE(isShown("百点经验")) << "neither held nor sold";
    EXPECT_TRUE(isShown("千点经验")) << "sold for nothing";
    EXPECT_FALSE(isShown("万点经验")) << "priced, but not shown in the shop";
    EXPECT_FALSE(isShown("购买使用")) << "nothing here is bought";
}

}  // namespace
