/*
 * Shows the task screen as a panel of three tabs: daily, home and achievement. create() registers
 * a creator for each tab, sets the count badges, opens the first tab and then listens for task
 * events that refresh the badges. willHide() undoes this: it stops the home tab's lights and the
 * listening before it removes the tabs' contents.
 */
#include "core/event/listening.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/common/smallWidgets.h"
#include "game/common/tabbedOverlay.h"
#include "game/tasks/model/events.h"
#include "game/tasks/sceneNames.h"
#include "game/tasks/screens/missionTabs.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/tabPanel.h"

namespace missionScene {
namespace {

using enums::taskBusinessType;

// Tab numbers start at 1 and follow the order of tabCfg. The range check in create() and the loop
// in willHide() need them to stay consecutive.
constexpr int dailyTab = 1;
constexpr int homeTab = 2;
constexpr int achievementTab = 3;

class MissionScene : public scenes::SceneWith<taskScenes::MissionParams>, public convertMod::TabbedOverlay {
    void create() override {
        // A showTabId outside 1 to 3, such as 0 or 4, opens the daily tab.
        const int firstTab =
            params.showTabId >= dailyTab && params.showTabId <= achievementTab ? params.showTabId : dailyTab;
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        panel_ = tabPanel::createTabPanel({.parent = this,
                                           .tabCfg = {{"日   常"}, {"主   城"}, {"成   就"}},
                                           .titleImg = "text_title_task",
                                           .isCloseEffect = true});
        panel_->addCreateFunc(dailyTab, [](const Group& parent) { return dailyMissionDialog::create(parent); });
        // Unlike the other creators, this one keeps what it makes, so that willHide() can reach
        // its lights.
        panel_->addCreateFunc(homeTab, [this](const Group& parent) -> Group {
            homeTasks_ = factionMissionDialog::create(parent);
            return homeTasks_;
        });
        panel_->addCreateFunc(achievementTab, [](const Group& parent) { return achievementDialog::create(parent); });
        refreshRedBall(dailyTab);
        refreshRedBall(homeTab);
        refreshRedBall(achievementTab);
        panel_->showTabContent(firstTab);
        panel_->enterEffect();
        tabPanelGroup = panel_;

        using eventManager::addEventListener;
        // A change of any other task type leaves the badges alone.
        const auto byKind = [this](const events::TaskChange& event) {
            if (event.taskType == taskBusinessType::DAILY) refreshRedBall(dailyTab);
            if (event.taskType == taskBusinessType::HOME) refreshRedBall(homeTab);
        };
        // One owner serves all four listeners, so a single stop() ends them together.
        const Owner owner = listening_.start(this);
        addEventListener(events::taskGetAward, owner, byKind);
        addEventListener(events::taskAchieve, owner, byKind);
        addEventListener(events::achievementGetAward, owner, [this] { refreshRedBall(achievementTab); });
        addEventListener(events::achievementAchieve, owner, [this] { refreshRedBall(achievementTab); });
    }

    void willHide() override {
        gameUiMod::mainUiGroupEffect(false);
        gameUiMod2::cancelViewEffect();
        // The city is refreshed only when the current scene is the home map.
        if (scenes::currentName() == mapScenes::home) show::refreshCity();
        // Null if the home tab's creator has not run.
        if (homeTasks_) homeTasks_->cancelTimer();
        listening_.stop();
        for (int tab = dailyTab; tab <= achievementTab; ++tab) {
            // Tabs that have no group are skipped.
            if (panel_->tabGroup(tab)) panel_->removeTabContent(tab);
        }
    }

    // The daily count is the `total` of a larger result, while the other two calls give the number
    // directly. Any tab but daily and home falls to the achievement count.
    void refreshRedBall(int tab) {
        switch (tab) {
            case dailyTab:
                return panel_->setRoundNum(tab, taskMod::getDailyTaskFinishNum().total);
            case homeTab:
                return panel_->setRoundNum(tab, taskMod::getHomeTaskFinisNum());
            default:
                return panel_->setRoundNum(tab, taskMod::getAchievementFinishNum());
        }
    }

    TabPanel panel_;
    Shared<factionMissionDialog::HomeTasksTab> homeTasks_;
    eventManager::Listening listening_;
};

const scenes::Entry<MissionScene> entry{taskScenes::mission};

}  // namespace
}  // namespace missionScene
