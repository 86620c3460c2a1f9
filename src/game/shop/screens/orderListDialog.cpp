/*
 * Lists the player's orders in a tab of the recharge panel and lets one that is not verified be
 * checked again. build() makes the scroll list and the empty tip, then show() fills them, so
 * show() can run again when a later list arrives. A successful check updates the order, the global
 * count, the row's widgets and the tab's badge, which is recounted from orders_.
 */
#include "game/shop/screens/orderListDialog.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/common/smallWidgets.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"

namespace orderListDialog {
namespace {

constexpr double listTop = 142;
constexpr double rowPitch = 176;
constexpr int noOrdersTip = 13;

void addField(const Group& row, double y, const char* label, const std::string& text) {
    constexpr double widest = 430;
    dialogParts::addLabel(row, {-272, y}, label, 22, dialogParts::headingColor);
    const auto value = dialogParts::addLabel(row, {-168, y}, text, 22);
    // A text 500 wide gets the scale 0.86 and ends up 430 wide; shorter ones keep their size.
    if (value->width() > widest) value->setScale(widest / value->width());
}

}  // namespace

void updateBadge(tabPanel::TabSet& panel, const Rows<Order>& orders) {
    const auto isOpen = [](const Row<Order>& order) { return order->HasVerify == 0; };
    panel.setRoundNum(ordersTab, std::ranges::count_if(orders, isOpen));
}

void OrderList::build(Rows<Order> orders) {
    addList(listTop);
    emptyTip_ = gameUiMod::createNullViewTips(this, noOrdersTip);
    show(std::move(orders));
}

void OrderList::show(Rows<Order> orders) {
    // From here on the code has to read orders_, since the parameter has been moved from.
    orders_ = std::move(orders);
    emptyTip_->isVisible = orders_.empty();
    // Clearing first makes a second call replace the rows instead of adding to them.
    scrollView->content()->removeChildren();
    // Rows are placed by their centres, at 88, 264 and so on, which puts the top of the first at
    // the top of the content. The background is 8 shorter than the pitch, and that is the gap
    // between rows.
    double rowY = rowPitch / 2;
    for (const auto& order : orders_) {
        addOrder(scrollView->newRow({HALF_W, rowY}), order);
        rowY += rowPitch;
    }
}

void OrderList::addOrder(const Group& row, const Row<Order>& order) {
    constexpr Point statusPlace{196, 4};
    uiMod::createRegularNinePatchImage({.parent = row, .width = 600, .height = rowPitch - 8});
    addField(row, -50, "订单号 :", order->OrderId);
    addField(row, -6, "物    品 :", order->Name);
    addField(row, 38, "金    额 :", fmt::format("{}", order->Amount));
    uiMod::anchored(dialogParts::addCaption(row, {266, 58}, order->Time, 18), Anchor::right);

    const auto completedMark = imageMod::create(row, "other", 2, "order_complete", statusPlace);
    // A verified order keeps its mark and gets no button.
    if (order->HasVerify == 1) return;
    completedMark->isVisible = false;
    const auto button = myWidget::textButton(
        {.parent = row, .x = statusPlace.x, .y = statusPlace.y, .text = "重新验证", .size = 24, .scaleNum = 2});
    // This part touches the list's own widgets and orders_ when the answer arrives, which may be
    // long after the tap, so it is bound to the list by owned(). The order and the global count
    // are updated outside it.
    const std::function<void()> showVerified = owned(this, [this, completedMark, button] {
        completedMark->isVisible = true;
        button->isVisible = false;
        updateBadge(*panel(), orders_);
    });
    button->onRelease = [order, showVerified] {
        rechargeMod::orderCheck(order->OrderId, [order, showVerified](const VerifiedOrder& verified) {
            // Has to be set before showVerified(), because updateBadge() counts by HasVerify.
            order->HasVerify = 1;
            // Never falls below zero: 3 becomes 2, and 0 stays 0.
            runtime::data::UnverifyOrderNum = std::max(runtime::data::UnverifyOrderNum, 1) - 1;
            showVerified();
            rechargeMod::credit(verified, "验证成功");
        });
    };
}

}  // namespace orderListDialog
