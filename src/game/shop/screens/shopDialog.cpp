/*
 * Sells items for ingots in a list for each small tab. A row's button opens askHowMany(), whose
 * slider picks the number; confirmPurchase() then shows the total cost, and only its confirmation
 * sends the purchase. The unit price is read when the row is filled and handed on by value, so the
 * later steps multiply the same price that the row shows.
 */
#include "game/shop/screens/shopDialog.h"

#include <fmt/format.h>

#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/itemRequests.h"
#include "game/shop/screens/goodsTabs.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace shopDialog {
namespace {

// A fixed limit of the slider, which takes no account of how many the player can pay for.
constexpr int mostPerPurchase = 100;

void confirmPurchase(const Award& goods, std::int64_t number, std::int64_t cost) {
    // Holds its own copy of the goods, because it runs after this function has returned.
    const auto report = [goods] {
        gameUiMod::showMsgPopup(fmt::format("成功购买{}!", goodsMod::getNewGoodsName(goods)));
    };
    gameUiMod::showCostGameGoldDialog({.costNum = cost, .title = "购   买", .okListener = [=] {
                                           itemRequests::buy(goods.Type, goods.Id, number, report);
                                       }});
}

void askHowMany(const Award& goods, std::int64_t price) {
    const Group content = display::newGroup();
    goodsTabs::addGoodsHeading(content, 410, goods);
    const auto cost = display::make<goodsTabs::CostLine>(content, 610, price, goodsTabs::CostLine::Coloured::costAlone);
    const auto label = dialogParts::addSliderLabel(content, 508);
    // With a price of 30 and 4 chosen, the label reads 4/100 and the cost line shows 120.
    const auto showChoice = [label, cost, price](std::int64_t number) {
        label->setText(fmt::format("{}/{}", number, mostPerPurchase));
        cost->setCost(price * number);
    };
    const auto slider = gameUiMod::createMySlider(
        {.parent = content, .x = HALF_W, .y = 552, .maxValue = mostPerPurchase, .updateUi = showChoice});
    dialogParts::addCaption(content, {HALF_W, 670}, "是否购买?");
    // The slider is read when the player confirms, so the number and the cost both follow its last
    // position.
    const auto confirm = [=] { confirmPurchase(goods, slider->getValue(), price * slider->getValue()); };
    gameUiMod::showConfirmDialog({.title = "批量购买", .showG = content, .height = 570, .okListener = confirm});
}

class ShopList : public goodsTabs::GoodsList {
public:
    void build(int tab) {
        // Must be filled before showRows(), since fillRow() looks its goods up here by index.
        onSale_ = logicMod::getShopTabItemList(tab);
        showRows(static_cast<int>(onSale_.size()));
    }

private:
    void fillRow(const Group& row, int index) override {
        const Award goods{onSale_.at(index)->ItemType, onSale_.at(index)->ItemId};
        // An item with a price of zero or less stays in the list, but with no price shown and with
        // a grey button.
        const int price = goodsMod::getItemCfg(goods.Type, goods.Id).Price;
        goodsTabs::addGoodsRow(row, goods);
        if (price > 0) goodsTabs::addPrice(row, -36, price);
        goodsTabs::addRowButton(
            row, 22, "购   买", [=] { askHowMany(goods, price); }, /*isGray=*/price <= 0);
    }

    std::vector<Ref<const ShopGoodsRow>> onSale_;
};

}  // namespace

Group create(const Group& parent, int showSmallTab) {
    const auto makeList = [](const Group& tabs, int tab) -> Group { return display::make<ShopList>(tabs, tab); };
    return display::make<goodsTabs::CategoryTabs>(parent, showSmallTab, makeList);
}

}  // namespace shopDialog
