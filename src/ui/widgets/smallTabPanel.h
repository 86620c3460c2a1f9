#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/widgets/tabSet.h"

namespace smallTabPanel {

struct TabFrames {
    std::string default_;
    std::string over;
};

struct SmallTabOptions {
    Group parent;
    std::vector<tabPanel::TabEntry> tabCfg;
    /// The first tab's left edge, the row's centre line, and the step from tab to tab.
    double leftPadding = 30;
    double topPadding = 175;
    double tabPadding = 146;
    /// Frames of the "button" sheet; `tabImgCfg` replaces them for single tabs, by id.
    std::string defaultTabImg = "btn_stab";
    std::string overTabImg = "btn_stab_over";
    std::map<int, TabFrames> tabImgCfg;
    /// Of the labels that are not selected.
    int defaultColor = uiMod::palette::dullBrown;
    double txtSize = 25;
    double txtYShift = 7;
    double yShawOffset = 4;
    /// The selected label does not move up.
    bool txtNoUp = false;
    bool isNotShadow = false;
    /// A tap on the tab that is already selected.
    std::function<void()> dblclickListener;
};

struct PictureTabOptions {
    Group parent;
    std::vector<tabPanel::PictureTabEntry> tabCfg;
};

/// Tabs without a frame, for inside a dialog or another tab.
class SmallTabGroupObject : public tabPanel::TabSet {
public:
    void build(const SmallTabOptions& options);
    void build(const PictureTabOptions& options);
};

}  // namespace smallTabPanel

using SmallTabGroup = Shared<smallTabPanel::SmallTabGroupObject>;

namespace smallTabPanel {

SmallTabGroup createSmallTabGroup(const SmallTabOptions& options);
/// The same with pictures for tabs, edge to edge.
SmallTabGroup createNewSmallTabGroup(const PictureTabOptions& options);

}  // namespace smallTabPanel
