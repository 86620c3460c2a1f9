#include "game/shop/model/goodsMod.h"
#include "game/shop/sceneNames.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

using enum enums::goodsType;
class BagScreen : public CommonScreenTest {
protected:
    static double widthOf(std::string_view text) {
        const auto found = shown(text);
        EXPECT_EQ(found.size(), 1U) << text;
        const auto* label = found.empty() ? nullptr : dynamic_cast<const display::TextObject*>(found[0].get());
        return label ? label->width() : 0;
    }
};

// Only an item that can never be used from the bag gives its description the room of the button; one that has no
// button for now, or by its kind, keeps the room free.
TEST_F(BagScreen, ADescriptionTakesTheButtonsRoomOnlyWhenTheItemIsNeverUsedHere) {
    table("TcItemSpecial", R"([{"ItemId": 2, "ItemName": "令牌", "Comment": "不可使用的令牌", "CanUse": 0},
                               {"ItemId": 3, "ItemName": "喇叭", "Comment": "可以使用的喇叭", "CanUse": 1}])");
    table("TcLostSkillPieces", R"([{"PieceId": 1, "Name": "残页", "Desc": "收集残页的说明"}])");
    table("TcItemChip", R"([{"Id": 4, "Name": "秘籍碎片", "Desc": "十片合成一本", "MixCount": 10}])");
    goodsMod::updateItemNum(SPECIAL_ITEM, 2, 1);
    goodsMod::updateItemNum(SPECIAL_ITEM, 3, 1);
    goodsMod::updateItemNum(PIECES, 1, 1);
    goodsMod::updateItemNum(SKILL_PIECES, 4, 3);
    shopScenes::bagShop.show({.showTabId = 1, .showSmallTab = 4});
    wait(1s);

    const double usable = widthOf("可以使用的喇叭");
    EXPECT_GT(widthOf("不可使用的令牌"), usable);
    EXPECT_EQ(widthOf("收集残页的说明"), usable);
    EXPECT_EQ(widthOf("十片合成一本"), usable);
}

}  // namespace
