/*
 * Shows the building panel with an upgrade tab that refreshes itself every five seconds while it
 * is registered. The tab's maker is added after the shared ones and before the first tab is shown.
 */
#include "core/groupUpdateTask.h"
#include "game/city/sceneNames.h"
#include "game/city/screens/levelUpDialog.h"
#include "platform/scene.h"

namespace {

/// The panel of a built resource plot.
class BuildingLevelUpScene : public scenes::SceneWith<buildingOverlay::Params> {
public:
    void create() override {
        const auto panel = buildingOverlay::createPanel(this, params);
        panel->addCreateFunc(buildingOverlay::levelUpTab, [plot = params](const Group& tabs) -> Group {
            const auto tab = levelUpDialog::newLevelUpDialog(
                {.parent = tabs, .position = plot.position, .buildingType = plot.buildingType});
            // The callback holds a plain pointer and is tied to the tab through owned.
            const auto refresh = owned(tab, [shown = tab.get()] { shown->updateElement(); });
            groupUpdateTask::registerNewUiElement({.ui = tab, .updateElement = refresh, .interval = 5s});
            return tab;
        });
        panel->showTabContent(params.showTabId);
    }
};

// Constructing this at program start enters the scene under its name.
const scenes::Entry<BuildingLevelUpScene> entry{cityScenes::levelUp};

}  // namespace
