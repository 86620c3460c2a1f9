#pragma once

#include "game/shop/model/rechargeMod.h"
#include "ui/widgets/tabSet.h"

namespace orderListDialog {

inline constexpr int ordersTab = 3;

/// Has the badge of the tab count the orders that await verification.
void updateBadge(tabPanel::TabSet& panel, const Rows<Order>& orders);

/// The tab of the orders, in which one that was never credited can be verified again.
class OrderList : public tabPanel::TabContent {
public:
    void build(Rows<Order> orders);
    /// The list as it came when the panel opened; it is not asked for again while the panel is open.
    void show(Rows<Order> orders);

private:
    void addOrder(const Group& row, const Row<Order>& order);

    Rows<Order> orders_;
    Group emptyTip_;
};

}  // namespace orderListDialog
