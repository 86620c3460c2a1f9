/*
 * Assembles the panel shared by the building overlays and registers makers for its first two tabs.
 * No tab is shown here, which leaves the caller time to add or register further makers first.
 */
#include "game/city/sceneNames.h"

#include "game/city/screens/buildDetails.h"
#include "game/city/screens/levelUpDialog.h"

namespace buildingOverlay {

BuildingPanel createPanel(const Group& parent, const Params& params, std::vector<tabPanel::TabEntry> tabCfg,
                          std::function<void()> closeListener) {
    const auto panel = tabPanel::createHideTabPanel({.parent = parent,
                                                     .tabCfg = std::move(tabCfg),
                                                     .position = params.position,
                                                     .buildingType = params.buildingType,
                                                     .closeListener = std::move(closeListener)});
    // The makers run after this function has returned, so they hold their own copy of the
    // parameters, which came in by reference.
    panel->addCreateFunc(detailsTab, [params](const Group& tabs) {
        return buildDetails::newDetailView(
            {.parent = tabs, .position = params.position, .buildingType = params.buildingType});
    });
    panel->addCreateFunc(levelUpTab, [params](const Group& tabs) -> Group {
        return levelUpDialog::newLevelUpDialog(
            {.parent = tabs, .position = params.position, .buildingType = params.buildingType});
    });
    return panel;
}

}  // namespace buildingOverlay
