/*
 * Checks the tab panels, the small tab groups and the building panel through a tab content that
 * writes each of its callbacks to a shared log. One string then shows which contents were made, in
 * what order the callbacks came and which tab each belonged to. Taps go to labels by name or to
 * fixed points, so the layout is tested along with the switching.
 */
#include "game/common/buildingPanel.h"
#include "ui/widgets/smallTabPanel.h"
#include "ui/widgets/tabPanel.h"
#include "widgetTest.h"

namespace {

class LoggingTab : public tabPanel::TabContent {
public:
    // Must run before the other callbacks, which write through log_. It logs no tab number, unlike
    // the steps that go through note().
    void build(std::string* log) {
        log_ = log;
        *log_ += "make ";
    }
    void preShowTab() override { note("pre"); }
    void afterShowTab() override { note("show"); }
    void afterHideTab() override { note("hide"); }
    void removeTab() override { note("remove"); }

private:
    void note(std::string_view step) const { *log_ += fmt::format("{}{} ", step, tabId()); }

    std::string* log_ = nullptr;
};

class Tabs : public WidgetTest {
protected:
    void fill(const Shared<tabPanel::TabSet>& tabs) {
        // Only registers the contents: the logs show "make" when a tab is first shown, not here.
        for (int id = 1; id <= tabs->tabCount(); ++id) tabs->addTab<LoggingTab>(id, &log);
        tabs->showTabContent(1);
    }

    const std::vector<tabPanel::TabEntry> entries{{"甲"}, {"乙"}, {"丙"}};
    std::string log;
};

TEST_F(Tabs, ContentsAreMadeOnceAndToldOfEveryChange) {
    fill(tabPanel::createTabPanel(
        {.parent = view, .tabCfg = entries, .isCloseEffect = true, .closeListener = counter()}));
    tap("乙");
    tap("甲");
    tap("btn_rect_close");
    // The new tab is prepared and shown before the old one is told that it is hidden. Closing
    // removes tabs 1 and 2 only, as tab 3 was never shown and so never made.
    EXPECT_EQ(log, "make pre1 show1 make pre2 show2 hide1 pre1 show1 hide2 remove1 remove2 ");
    EXPECT_EQ(calls, 1);
}

TEST_F(Tabs, ATabThatHasDisappearedStaysOutOfReach) {
    const auto panel = tabPanel::createTabPanel({.parent = view, .tabCfg = entries});
    fill(panel);
    // Taken while the tab is still visible; afterwards its label cannot be found by name.
    const Point third = find("丙")->bounds.center();
    panel->disappearTabContent(1);
    panel->disappearTabContent(3);
    // The effect brings in the tabs, and must not bring back the two that have disappeared.
    panel->enterEffect({.listener = counter()});
    wait(1100ms);
    tap("乙");
    tap(third);
    EXPECT_EQ(panel->getShowTabId(), 2);
    EXPECT_EQ(calls, 1);
    panel->appearTabContent(3);
    tap("丙");
    EXPECT_EQ(panel->getShowTabId(), 3);
    EXPECT_EQ(panel->tab(3).button->contentBounds().xMin, 325);
}

// The row lies four levels down: panel, outer content, small tab group, inner content with its
// list. The effect has to reach it there, hiding it at 490 ms and showing it by 710.
TEST_F(Tabs, TheEnterEffectReachesTheListUnderSmallTabs) {
    const auto panel = tabPanel::createTabPanel({.parent = view, .tabCfg = entries});
    const auto outer = display::make<tabPanel::TabContent>(panel);
    outer->smallTabPanel = smallTabPanel::createSmallTabGroup({.parent = outer, .tabCfg = {{"子"}}});
    const auto inner = display::make<tabPanel::TabContent>(outer->smallTabPanel);
    inner->scrollView = myWidget::customScrollView({.parent = inner, .x = HALF_W, .y = HALF_H});
    uiMod::plainText({.parent = inner->scrollView->newRow({HALF_W, 400}), .str = "行"});
    outer->smallTabPanel->addTabContent(1, inner);
    outer->smallTabPanel->showTabContent(1);
    panel->addTabContent(1, outer);
    panel->showTabContent(1);

    panel->enterEffect();
    wait(490ms);
    EXPECT_FALSE(sees("行") || sees("丙"));
    wait(220ms);
    EXPECT_TRUE(sees("行") && sees("丙"));
    EXPECT_FALSE(sees("甲"));
}

TEST_F(Tabs, OnlyASecondTapOnASmallTabIsADoubleClick) {
    const auto tabs =
        smallTabPanel::createSmallTabGroup({.parent = view, .tabCfg = entries, .dblclickListener = counter()});
    fill(tabs);
    tap("乙");
    EXPECT_EQ(calls, 0);
    // Tab 2 is already selected, so this tap counts as the double click and runs no tab callbacks
    // again.
    tap("乙");
    EXPECT_EQ(calls, 1);
    // No hide1 appears when tab 2 takes over, unlike in the panel with isCloseEffect.
    EXPECT_EQ(log, "make pre1 show1 make pre2 show2 ");
    EXPECT_EQ(tabs->tab(1).label->y, 182);
    EXPECT_EQ(tabs->tab(2).label->y, 178);
}

TEST_F(Tabs, PictureTabsStandApartInAPanelAndOverlapInAGroup) {
    // The pictures are 120 wide.
    const tabPanel::PictureTabEntry entry{"assets/unpack/icon/frame/top_bg_1.png",
                                          "assets/unpack/icon/frame/top_bg_5.png"};
    const Shared<tabPanel::TabSet> panel = tabPanel::createNewTabPanel({.parent = view, .tabCfg = {entry, entry}});
    fill(panel);
    tap({176, 100});
    const auto group = smallTabPanel::createNewSmallTabGroup({.parent = view, .tabCfg = {entry, entry}});
    fill(group);
    // The second picture spans 140 to 260, so x = 200 is its middle.
    tap({200, 175});
    EXPECT_EQ(group->tab(2).selectedImage->contentBounds().xMin, 140);
    EXPECT_EQ(log, "make pre1 show1 make pre2 show2 make pre1 show1 make pre2 show2 ");
}

TEST_F(Tabs, ABuildingPanelNeedsNeitherABuildingNorTheHomeMap) {
    const auto panel = tabPanel::createHideTabPanel({.parent = view, .tabCfg = entries, .closeListener = counter()});
    fill(panel);
    EXPECT_TRUE(sees("当前等级: 0"));
    EXPECT_FALSE(sees("甲"));
    tap("btn_big_back_1");
    // The panel is closed already by the tap; calling its listener again must neither remove the
    // content twice nor count a second time.
    panel->closeListener();
    EXPECT_EQ(log, "make pre1 show1 remove1 ");
    EXPECT_EQ(calls, 1);
}

}  // namespace
