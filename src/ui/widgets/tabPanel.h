#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/board.h"
#include "ui/widgets/tabSet.h"

namespace tabPanel {

/// The middle of the left edge of tab `id` in a full-screen panel.
Point tabPlace(int id);

/// The tabs' pictures.
enum class TabFrames { usual = 1, small = 2 };
/// What lies behind the row of tabs.
enum class TabBacking { strip = 0, secondBar = 1 };

struct TabPanelOptions {
    Group parent;
    std::vector<TabEntry> tabCfg;
    /// A frame of the "text" sheet `textPackIndex`.
    std::string titleImg;
    int textPackIndex = 1;
    std::string bgImgPath = "assets/unpack/bg/scene_bg_0.jpg";
    std::string titleBgPath = "assets/unpack/bg/scene_tab_top_0.jpg";
    /// No strip under the tabs.
    bool isNotTopBg = false;
    TabFrames btnType = TabFrames::usual;
    TabBacking topType = TabBacking::strip;
    /// Moves the tabs down.
    double btnAddH = 0;
    bool isHideTab = false;
    /// Closing runs the exit effect first.
    bool isCloseEffect = false;
    /// Absent: `gameUiMod::slideOverlayAway`.
    std::function<void()> closeListener;
};

struct PictureTabPanelOptions {
    Group parent;
    std::vector<PictureTabEntry> tabCfg;
    /// A picture file.
    std::string titleImg;
    /// Empty for the board's own.
    std::string bgImgPath;
    std::function<void()> closeListener;
};

/// A full-screen board with a title, a close button and tabs. Its coordinates are the screen's.
class TabPanelObject : public TabSet {
public:
    Board board;

    void build(const TabPanelOptions& options);
    void build(const PictureTabPanelOptions& options);

    /// What the close button does: tells every content, then calls `closeListener`.
    void close();
    /// The title bar drops in, then the tabs and the shown list fly in.
    void enterEffect(myWidget::ViewEffect effect = {});
    void exitEffect(myWidget::ViewEffect effect = {});

private:
    void flyTabsIn(const myWidget::ViewEffect& effect);

    bool hasCloseEffect_ = false;
};

}  // namespace tabPanel

using TabPanel = Shared<tabPanel::TabPanelObject>;

namespace tabPanel {

TabPanel createTabPanel(const TabPanelOptions& options);
/// The same with pictures for tabs.
TabPanel createNewTabPanel(const PictureTabPanelOptions& options);

}  // namespace tabPanel
