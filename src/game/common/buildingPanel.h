#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/tabSet.h"

namespace tabPanel {

/// A second base of the home map scene, through which a building's panel reaches it.
class BuildingPanelHost {
public:
    virtual ~BuildingPanelHost() = default;
    /// Hides the top and left of the HUD.
    virtual void onBuildingPanelOpened() = 0;
    /// Shows them again, zooms the map back and restores the plots' build hints.
    virtual void onBuildingPanelClosed() = 0;
};

struct BuildingPanelOptions {
    Group parent;
    std::vector<TabEntry> tabCfg;
    int position = 0;
    /// 0: no title.
    int buildingType = 0;
    /// A frame of the "text" sheet; empty for that of the building type.
    std::string titleImg;
    std::string bgImgPath = "assets/unpack/bg/shade_bg_1.png";
    /// Absent: the overlay fades out.
    std::function<void()> closeListener;
};

/// The panel over the home map while a building is open. Its tabs are never seen; code switches them. The back button
/// and the contents close it through `closeListener`.
class BuildingPanelObject : public TabSet {
public:
    void build(const BuildingPanelOptions& options);

    /// By place, from 1: shade, back frame, back button, title (if there is one), level. No list hides them all.
    void hideBgElement(const std::vector<int>& places);
    void hideBgElement();

private:
    void close(const std::function<void()>& listener);

    std::vector<Object> tBgElement_;
    bool isClosing_ = false;
};

}  // namespace tabPanel

using BuildingPanel = Shared<tabPanel::BuildingPanelObject>;

namespace tabPanel {

BuildingPanel createHideTabPanel(const BuildingPanelOptions& options);

/// The frame and the button in the top left corner, for a content that draws a background of its own.
std::array<Object, 2> addBackButton(const Group& parent, std::function<void()> onRelease);

}  // namespace tabPanel
