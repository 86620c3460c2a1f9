/*
 * Builds the three-tab recharge panel, either inside a scene or as a group under a given parent.
 * The orders arrive after the panel is already open: takeOrders() stores them in orders_, updates
 * the badge and fills the orders tab if that has been created. A tab created later takes them from
 * orders_ itself, so both orders of events end with a filled list.
 */
#include "game/shop/sceneNames.h"

#include "game/common/tabbedOverlay.h"
#include "game/shop/sceneNames.h"
#include "game/shop/screens/buyGoldDialog.h"
#include "game/shop/screens/orderListDialog.h"
#include "platform/scene.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/tabPanel.h"

namespace rechargeDialog {
namespace {

using orderListDialog::OrderList;
using orderListDialog::ordersTab;

constexpr int goldTab = 1;
constexpr int giftTab = 2;

class RechargePanel : public display::GroupObject {
public:
    TabPanel tabs;

    void build(const Options& options) {
        uiMod::createTouchBlocker(this);
        // Used only for a dialog; otherwise the panel is given no closeListener. The panel is
        // removed when the slide has ended, as removing it sooner would cut the motion short.
        const std::function<void()> slideAway = [this] {
            tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
        };
        tabs = tabPanel::createTabPanel({.parent = this,
                                         .tabCfg = {{"充   值"}, {"礼   包"}, {"订   单"}},
                                         .titleImg = "text_title_recharge",
                                         .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                         .isNotTopBg = true,
                                         .closeListener = options.isDialog ? slideAway : nullptr});
        tabs->addCreateFunc(goldTab, buyGoldDialog::create);
        tabs->addCreateFunc(giftTab, buyGiftDialog::create);
        // orders_ is read when the tab is created, not here. Before the answer has come it is
        // empty, and takeOrders() fills the list afterwards.
        tabs->addCreateFunc(ordersTab,
                            [this](const Group& parent) -> Group { return display::make<OrderList>(parent, orders_); });
        // Keeps the tab within 1 to 3, so 0 opens the gold tab and 9 the orders. The create
        // functions are registered before this, since showing a tab can call for one.
        tabs->showTabContent(std::clamp(options.showTabId, goldTab, ordersTab));
        // Comes after tabs is set, because takeOrders() uses it.
        rechargeMod::getOrders(owned(this, [this](const Rows<Order>& orders) { takeOrders(orders); }));
    }

private:
    void takeOrders(const Rows<Order>& orders) {
        orders_ = orders;
        orderListDialog::updateBadge(*tabs, orders_);
        // A panel opened on its orders, as the order guide opens it, would otherwise list none of them.
        if (const auto list = tabs->tabGroup(ordersTab).as<OrderList>()) list->show(orders_);
    }

    Rows<Order> orders_;
};

class RechargeScene : public scenes::SceneWith<shopScenes::RechargeParams>, public convertMod::TabbedOverlay {
    void create() override {
        const Options options{.showTabId = params.showTabId, .isDialog = params.isDialog};
        tabPanelGroup = display::make<RechargePanel>(this, options)->tabs;
    }
};

const scenes::Entry<RechargeScene> entry{shopScenes::recharge};

}  // namespace

Group create(const Options& options) {
    return display::make<RechargePanel>(options.parent, options);
}

}  // namespace rechargeDialog
