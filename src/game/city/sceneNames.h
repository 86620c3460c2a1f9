#pragma once

#include "base/record.h"
#include "game/common/buildingPanel.h"
#include "platform/scene.h"

/// What the overlays of all buildings share.
namespace buildingOverlay {

inline constexpr int detailsTab = 1;
inline constexpr int levelUpTab = 2;

/// What the home map opens one with.
struct Params {
    int position = 0;
    int buildingType = 0;
    int showTabId = detailsTab;
    /// The main hall's buff that starts expanded; 0 for none.
    int showBuffId = 0;
};
RECORD(Params, position, buildingType, showTabId, showBuffId)

/// A building panel whose first two tabs are the details and the upgrade. The caller adds the contents of any further
/// entries of `tabCfg`, and then shows a tab.
BuildingPanel createPanel(const Group& parent, const Params& params,
                          std::vector<tabPanel::TabEntry> tabCfg = {{"详   情"}, {"建   造"}},
                          std::function<void()> closeListener = {});

}  // namespace buildingOverlay

/// The city's own overlays.
namespace cityScenes {

struct ResourceInfoParams {
    /// The slot of the resource bar whose items are open at first; 0 for none.
    int showIndex = 0;
};
RECORD(ResourceInfoParams, showIndex)

struct ConstructParams {
    int pointID = 0;
};
RECORD(ConstructParams, pointID)

inline constexpr scenes::Door<ResourceInfoParams> resourceInfo{"scene.mainUi.resourceInfoScene"};
inline constexpr scenes::Door<ConstructParams> construct{"scene.homeMap.constructBuilding"};
inline constexpr scenes::Door<buildingOverlay::Params> levelUp{"scene.homeMap.buildingLevelUpScene"};

}  // namespace cityScenes

namespace homeMapScene {
/// Resource icons fly from every resource building to the HUD.
void showCollectAllEffect();
}  // namespace homeMapScene
