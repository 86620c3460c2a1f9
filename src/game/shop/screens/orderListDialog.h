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
    /// `listedAt`: the count of verified orders when the list was asked for.
    void build(Rows<Order> orders, int listedAt);
    void show(Rows<Order> orders, int listedAt);
    /// A purchase since the list was asked for has added an order to it, so it is asked for again.
    void preShowTab() override;

private:
    void addOrder(const Group& row, const Row<Order>& order);

    Rows<Order> orders_;
    int listedAt_ = 0;
    Group emptyTip_;
};

}  // namespace orderListDialog
