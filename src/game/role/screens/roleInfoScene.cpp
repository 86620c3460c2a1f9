/*
 * Defines the lord's scene as a panel of four tabs and registers it under roleScenes::roleInfo.
 * The first tab's content is built at once, while the others are handed over as functions for the
 * panel to call.
 */
#include "base/record.h"
#include "game/common/tabbedOverlay.h"
#include "game/role/sceneNames.h"
#include "game/role/screens/activateSkillListDialog.h"
#include "game/role/screens/roleDetailDialog.h"
#include "game/role/screens/roleLabelDialog.h"
#include "game/role/screens/roleNewSkillDialog.h"
#include "platform/scene.h"
#include "ui/widgets/tabPanel.h"

namespace {

class RoleInfoScene : public scenes::SceneWith<roleScenes::RoleInfoParams>, public convertMod::TabbedOverlay {
    void create() override {
        tabPanelGroup = tabPanel::createTabPanel({.parent = this,
                                                  .tabCfg = {{"详   情"}, {"天   赋"}, {"技   能"}, {"设   置"}},
                                                  .titleImg = "text_title_role_info"});
        tabPanelGroup->addTabContent(1, roleDetailDialog::create(tabPanelGroup));
        tabPanelGroup->addCreateFunc(2, roleNewSkillDialog::new_view);
        tabPanelGroup->addCreateFunc(3, activateSkillListDialog::create);
        tabPanelGroup->addCreateFunc(4, roleLabelDialog::create);
        // Runs after all four tabs have their content or create function. The clamp keeps a
        // caller's number within the panel: 0 opens tab 1, and 9 opens the last tab.
        tabPanelGroup->showTabContent(std::clamp(params.showTabId, 1, tabPanelGroup->tabCount()));
    }
};

// Constructed during static initialisation, so the scene needs no explicit call to register it.
const scenes::Entry<RoleInfoScene> entry{roleScenes::roleInfo};

}  // namespace
