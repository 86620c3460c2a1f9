#include "game/common/smallWidgets.h"
#include "game/common/tabbedOverlay.h"
#include "game/shop/sceneNames.h"
#include "game/shop/screens/bagDialog.h"
#include "game/shop/screens/shopDialog.h"
#include "platform/scene.h"
#include "ui/widgets/tabPanel.h"

namespace {

constexpr int bagTab = 1;
constexpr int shopTab = 2;

class BagShopScene : public scenes::SceneWith<shopScenes::BagShopParams>, public convertMod::TabbedOverlay {
    void create() override {
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"背   包"}, {"商   店"}},
                                                     .titleImg = "text_title_item",
                                                     .isCloseEffect = true});
        const int smallTab = params.showSmallTab;
        panel->addCreateFunc(bagTab, [smallTab](const Group& parent) { return bagDialog::create(parent, smallTab); });
        panel->addCreateFunc(shopTab, [smallTab](const Group& parent) { return shopDialog::create(parent, smallTab); });
        panel->showTabContent(params.showTabId == shopTab ? shopTab : bagTab);
        panel->enterEffect();
        tabPanelGroup = panel;
    }

    void willHide() override {
        gameUiMod::mainUiGroupEffect(false);
        gameUiMod2::cancelViewEffect();
    }
};

const scenes::Entry<BagShopScene> entry{shopScenes::bagShop};

}  // namespace
