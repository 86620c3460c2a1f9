/*
 * Shows value items as list rows and in a box for using them. A row builds its controls once and
 * `updateStatus` picks the visible one from the owned count; a press reports through `onPress`
 * whether the item must be bought. The use box has two forms, chosen when it is built: a slider
 * over the owned items, or a price when there are none. Whether `slider_` exists then decides the
 * question asked and what confirming does.
 */
#include "game/common/valueItemViews.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/rules/prices.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace valueItems {
namespace {

using namespace dialogParts;

FramedIcon addIcon(const Group& parent, const ItemRow& item, Point center, double size) {
    return headMod::newItemIcon({.parent = parent,
                                 .x = center.x,
                                 .y = center.y,
                                 .itemType = enums::goodsType::VALUE_ITEM,
                                 .itemId = item.ItemId,
                                 .count = ownedCount(item),
                                 .width = size,
                                 .height = size});
}

class UseBox : public display::GroupObject {
public:
    void build(const UseBoxOptions& options) {
        item_ = options.item;
        onUsed_ = options.onUsed;
        // The balance shown beside the price is the one from the moment the box was built.
        ingots_ = runtime::data::Role.GameGold;
        // Over another box this one sits 50 lower and its backdrop is almost clear, so the box
        // behind is not darkened.
        const double middle = HALF_H + (options.isOverBox ? 50 : 0);
        box_ = gameUiMod::createPopupBoxBg({.parent = this,
                                            .y = middle,
                                            .height = 500,
                                            .titleText = options.isPurchase ? "购买并使用" : "批量使用",
                                            .alpha = options.isOverBox ? 0.01 : 0.7,
                                            .closeListener = options.closeListener});
        addIcon(this, item_, {HALF_W, middle - 150}, 130);
        addCaption(this, {HALF_W, middle - 62}, item_.Name, 26, headingColor);

        // The owned count alone selects the form; `isPurchase` affects just the title. This must
        // precede the question below, which tests `slider_`.
        if (const auto count = ownedCount(item_); count > 0) {
            addSlider(middle, count, options.onPreview);
        } else {
            addPrice(middle);
        }
        addDivider(this, {HALF_W, middle + 62});
        addCaption(this, {HALF_W, middle + 103}, slider_ ? "是否使用？" : "是否购买并使用？");
        addButtonPair({.parent = this,
                       .y = middle + 180,
                       .onLeft = [this] { box_->removeGroup(); },
                       .onConfirm = [this] { confirm(); }});
    }

private:
    void addPrice(double lineY) {
        // The pieces are created without a place because `lineUp` sets them side by side around
        // the given point. The price's colour tells whether the player can afford it.
        lineUp({addCaption(this, {}, "花费: "), addIngot(this),
                addCaption(this, {}, item_.Price, 26, canPay() ? enoughColor : shortColor),
                addCaption(this, {}, fmt::format("/{}", ingots_))},
               {HALF_W, lineY}, 0.5, 0);
    }

    void addSlider(double middle, std::int64_t count, const std::function<void(double)>& onPreview) {
        const auto label = addSliderLabel(this, middle - 20);
        // Runs when the slider reports a number, long after `addSlider` has returned, hence the
        // copies. With 10 owned items of 500 each, the number 3 shows "3/10" and previews 1500.
        // The preview callback is optional and is tested first.
        const auto show = [label, count, onPreview, each = static_cast<double>(item_.Num)](std::int64_t number) {
            label->setText(fmt::format("{}/{}", number, count));
            if (onPreview) onPreview(each * number);
        };
        slider_ = gameUiMod::createMySlider(
            {.parent = this, .x = HALF_W, .y = middle + 20, .maxValue = count, .updateUi = show});
    }

    void confirm() {
        // Both ways of confirming end here with the number of items used. `onUsed_` runs while the
        // box still exists, and the box goes afterwards.
        const auto finish = owned(this, [this](std::int64_t count) {
            onUsed_(count);
            box_->removeGroup();
        });
        if (slider_) return use(item_, slider_->getValue(), finish);
        // Affordability is checked again at the press, as the balance may have changed since the
        // price was drawn. A refusal leaves the box open.
        if (!canPay()) return gameUiMod::showMsgPopup("元宝不足");
        buyAndUse(item_, finish);
    }

    bool canPay() const { return logicMod::canPay(Price::ingots(item_.Price)); }

    display::Callback<void(std::int64_t)> onUsed_{this};
    ItemRow item_;
    std::int64_t ingots_ = 0;
    PopupBox box_;
    /// Empty in the purchase form.
    Slider slider_;
};

}  // namespace

// Coordinates are relative to the row's centre. For a width of 500 the icon stands at -195, the
// texts start at -135 and the buttons are centred at 165.
void RowObject::build(const ItemRow& item, Point position, double width, double descWidth) {
    item_ = item;
    setPosition(position);
    const double left = -width / 2;
    icon_ = addIcon(this, item, {left + 55, 0}, 100);
    addLabel(this, {left + 115, -32}, item.Name, 24, headingColor);
    uiMod::plainText({.parent = this,
                      .x = left + 115,
                      .y = -10,
                      .str = item.Desc,
                      .size = 19,
                      .color = bodyColor,
                      .anchor = Anchor::topLeft,
                      .width = descWidth});

    const double buttonX = width / 2 - 85;
    // The lambda is called only during `build`, so it may capture by reference. The release
    // handler lives on and therefore copies `state`, from which it tells `onPress` whether a
    // purchase is needed.
    const auto addButton = [&](const Group& parent, double buttonY, const char* text, State state) {
        return myWidget::textButton({.parent = parent,
                                     .x = buttonX,
                                     .y = buttonY,
                                     .text = text,
                                     .isRed = state == State::buyable,
                                     .scaleNum = 2,
                                     .isGray = state == State::unavailable,
                                     .onRelease = [this, state] { onPress(state == State::buyable); }});
    };
    useButton_ = addButton(this, 0, "使   用", State::usable);
    grayButton_ = addButton(this, 0, "使   用", State::unavailable);
    // Price and purchase button share a group so that one flag shows or hides both.
    purchase_ = display::newGroup(this);
    addButton(purchase_, 20, "购买使用", State::buyable);
    lineUp({addIngot(purchase_), addCaption(purchase_, {}, item.Price, 22)}, {buttonX, -33}, 0.5);
    // Comes last because it writes to the icon and to all the controls created above.
    updateStatus(ownedCount(item));
}

// Can be called again whenever the owned count changes. The controls overlap, and comparing one
// state with three different values keeps more than one from showing.
void RowObject::updateStatus(std::int64_t count) {
    const State state = stateOf(item_, count);
    icon_->setItemCount(count);
    useButton_->isVisible = state == State::usable;
    purchase_->isVisible = state == State::buyable;
    grayButton_->isVisible = state == State::unavailable;
}

// The box is attached to the global group, so the caller needs to keep no handle to it.
void showUseBox(const UseBoxOptions& options) {
    display::make<UseBox>(globalGroup(), options);
}

}  // namespace valueItems
