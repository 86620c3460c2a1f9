#pragma once

#include "base/record.h"
#include "game/common/buildingPanel.h"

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
