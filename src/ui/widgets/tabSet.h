#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/redBall.h"

namespace tabPanel {

class TabSet;

/// The content of a tab. A plain group serves too, if it needs none of this.
class TabContent : public display::GroupObject {
public:
    /// The list that flies in with the panel, or the small tabs whose shown content has it.
    EffectScrollView scrollView;
    Shared<TabSet> smallTabPanel;

    virtual void preShowTab() {}
    virtual void afterShowTab() {}
    /// Only the standard panel calls it.
    virtual void afterHideTab() {}
    /// The panel is closing.
    virtual void removeTab() {}

    /// The tabs that hold this content; known from `build` on, and empty after removal.
    Shared<TabSet> panel() const;
    /// 0 until the content has been added.
    int tabId() const;

    /// Makes `scrollView` the tab's list: the screen's width, from `top` to just above the board's foot, scrolling
    /// only up and down, with `bottomPadding` of room below its last row.
    void addList(double top, double bottomPadding = 0);
};

/// Makes a tab's content inside `parent`.
using CreateFunc = std::function<Group(const Group& parent)>;

struct TabEntry {
    std::string decTxt = "默认";
    /// The label's, in the standard panel.
    double size = 25;
};

/// A tab that is a picture file, and another while it is selected.
struct PictureTabEntry {
    std::string imgPath;
    std::string overImgPath;
};

/// What a tab shows in the row. Kinds without labels or red balls leave those empty.
struct Tab {
    Group group;
    Object button;
    Image selectedImage;
    Text shadow;
    StrokeText label;
    RedBall redBall;
    bool hasDisappeared = false;
};

/// A row of tabs with contents that are made when first shown, and then kept. Tab ids count from 1.
class TabSet : public display::GroupObject {
public:
    /// Closes the panel that these tabs are, without telling the contents. The building panel's does tell them.
    display::Callback<void()> closeListener{this};

    void addCreateFunc(int id, CreateFunc create);
    /// Lets tab `id` be a `Content`, built from copies of the arguments.
    template <class Content, class... Arguments>
    void addTab(int id, Arguments... arguments) {
        addCreateFunc(id, [=](const Group& parent) -> Group { return display::make<Content>(parent, arguments...); });
    }
    void addTabContent(int id, const Group& content);
    void showTabContent(int id);
    /// Calls the content's `removeTab`. The content itself stays.
    void removeTabContent(int id);
    void removeAllTabContents();

    void appearTabContent(int id);
    /// Takes a tab out of the player's reach, unless it is the shown one.
    void disappearTabContent(int id);
    void setRoundNum(int id, std::int64_t count);
    void setTabText(int id, const std::string& text);

    /// 0 before the first showing.
    int getShowTabId() const { return showTabId_; }
    int tabCount() const { return static_cast<int>(tabs_.size()); }
    const Tab& tab(int id) const { return tabs_.at(id - 1); }
    /// Empty until it is made.
    Group tabGroup(int id) const;
    /// The list of the shown content, if it has one.
    EffectScrollView shownList() const;

    /// How the labels lie, from the centre of their tab.
    struct LabelStyle {
        int color = uiMod::palette::tan;
        double y = 5;
        double shadowY = 9;
        double selectedY = 0;
        double selectedShadowY = 4;
    };

protected:
    /// A tab of "button" frames whose left edge is at `place`.
    Tab& addFrameTab(Point place, const std::string& frame, const std::string& selectedFrame, int audioIndex);
    Tab& addPictureTab(Point place, const PictureTabEntry& entry);
    void addLabel(Tab& tab, const std::string& text, double size, double shadowSize);
    /// `inset` is from the tab's top right corner.
    static void addRedBall(Tab& tab, Point inset, Point numberShift = {});
    /// Shows the tab's group unless the tab or the whole row is hidden.
    void revealTab(int id);
    void release() override;

    LabelStyle labelStyle;
    bool hidesTabs = false;
    bool tellsHiddenContent = false;
    /// Whether `getShowTabId` has changed by the time of `preShowTab`.
    bool switchesIdFirst = false;

private:
    friend class TabContent;
    Shared<TabContent> contentOf(int id) const { return tabGroup(id).as<TabContent>(); }
    Tab& addTabGroup();
    void showSelected(int id, bool isSelected);

    std::vector<Tab> tabs_;
    std::map<int, Group> tabGroups_;
    std::map<int, CreateFunc> tabCreateFunc_;
    int showTabId_ = 0;
};

}  // namespace tabPanel
