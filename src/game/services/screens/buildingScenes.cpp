// The overlays through which the service buildings are worked.
#include "game/city/sceneNames.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/buildingRecords.h"
#include "game/services/sceneNames.h"
#include "game/services/screens/buffInfoScene.h"
#include "game/services/screens/recruitDialog.h"
#include "game/services/screens/techNewResearchDialog.h"
#include "game/services/screens/towerManageDialog.h"
#include "platform/scene.h"

namespace {

using tabPanel::TabEntry;

// Tab numbers count from 1, and addPanel puts the details and the upgrade first, so a building's
// own tabs start at 3. These constants must follow the order of the services passed to addPanel.
constexpr int serviceTab = 3;
constexpr int recruitingTab = 4;

void hide() {
    scenes::hideOverlay(scenes::Effect::fade, 100ms);
}

// The closing routine for buildings whose overlay may have changed the fight power; the shown
// figure is updated before the overlay starts to fade.
void refreshPowerAndHide() {
    fightPowerMod::updateTxtFightPower();
    hide();
}

// Shared frame of the building overlays. A subclass calls addPanel first, because that sets panel,
// then registers a builder for each of its own tabs, and shows the wanted tab last so that its
// builder is already known.
class ServiceScene : public scenes::SceneWith<buildingOverlay::Params> {
protected:
    /// The details and the upgrade, followed by the building's own tabs.
    void addPanel(std::function<void()> closeListener, const std::vector<TabEntry>& services = {},
                  const char* levelUpLabel = "建   造") {
        std::vector<TabEntry> tabs{{"详   情"}, {levelUpLabel}};
        tabs.insert(tabs.end(), services.begin(), services.end());
        // A tab the building does not have falls back to the details: with three tabs, both 0 and
        // 4 do. The corrected number is written back to params, so later comparisons and
        // showWantedTab use it too.
        if (params.showTabId < 1 || params.showTabId > std::ssize(tabs)) params.showTabId = buildingOverlay::detailsTab;
        panel = buildingOverlay::createPanel(this, params, tabs, std::move(closeListener));
    }

    void showWantedTab() { panel->showTabContent(params.showTabId); }

    // Goes through the panel's listener instead of calling hide directly, so a service tab closes
    // the overlay with whatever routine its scene gave to addPanel.
    std::function<void()> closeRoutine() {
        return owned(this, [this] { panel->closeListener(); });
    }

    BuildingPanel panel;
};

class MainHallScene : public ServiceScene {
    void create() override {
        addPanel(hide, {{"说   明"}});
        panel->addCreateFunc(serviceTab, [this](const Group& tabs) {
            return buffInfoScene::create(tabs, params.showBuffId, closeRoutine());
        });
        showWantedTab();
    }
};

class ResearchHallScene : public ServiceScene {
    void create() override {
        addPanel(refreshPowerAndHide, {{"研   究"}});
        panel->addCreateFunc(serviceTab,
                             [this](const Group& tabs) { return techNewResearchDialog::create(tabs, closeRoutine()); });
        showWantedTab();
    }
};

class AllianceHallScene : public ServiceScene {
    void create() override {
        // Position and type are fixed here, whatever the caller passed, and must be set before
        // addPanel hands params to the panel.
        params.position = buildingPos::allianceHall;
        params.buildingType = buildingType::allianceHall;
        addPanel(refreshPowerAndHide);
        showWantedTab();
    }
};

class DrillHallScene : public ServiceScene {
    void create() override {
        addPanel(refreshPowerAndHide);
        showWantedTab();
    }
};

class RecruitHallScene : public ServiceScene {
    void create() override {
        addPanel(refreshPowerAndHide, {{"招   募"}, {"招募中"}});
        panel->addCreateFunc(serviceTab, [this](const Group& tabs) {
            return recruitDialog::create(tabs, params.position, params.buildingType);
        });
        panel->addCreateFunc(recruitingTab, [this](const Group& tabs) {
            return recruitingListDialog::create(tabs, params.position, params.buildingType);
        });
        // The building's own tabs, 3 and 4, are shown during creation, while 1 and 2 wait for
        // didShow. The two conditions are exact opposites, so changing one alone would show a tab
        // twice or not at all.
        if (params.showTabId >= serviceTab) showWantedTab();
    }

    void didShow() override {
        if (params.showTabId < serviceTab) showWantedTab();
    }
};

class HospitalScene : public ServiceScene {
    void create() override {
        addPanel(refreshPowerAndHide, {{"治   疗"}});
        panel->addCreateFunc(serviceTab,
                             [this](const Group& tabs) { return hospitalListDialog::create(tabs, closeRoutine()); });
        showWantedTab();
    }
};

class AcademyScene : public ServiceScene {
    void create() override {
        // Reads the flag when it runs, not when it is made, so the tower tab can decide at closing
        // time whether the overlay stays.
        const auto hideUnlessNeeded = [this] {
            if (!isNeeded_) hide();
        };
        addPanel(hideUnlessNeeded, {{"哨   塔"}}, "升   级");
        const auto close = [this](bool needOverlay) {
            // Must be set before closeListener runs, since that is where the flag is tested.
            // Passing true keeps the overlay open; passing false hides it.
            isNeeded_ = needOverlay;
            panel->closeListener();
        };
        panel->addCreateFunc(serviceTab, [close](const Group& tabs) { return towerManageDialog::create(tabs, close); });
        showWantedTab();
    }

    bool isNeeded_ = false;
};

/// The storehouse and the crystal workshop, whose upgrade tab is built as the overlay opens.
class StoreScene : public ServiceScene {
    void create() override {
        addPanel(hide);
        // The upgrade tab is shown first and the wanted one last, so the wanted one is what stays
        // in view. The check avoids showing the upgrade tab twice when it is itself the wanted
        // one.
        if (params.showTabId != buildingOverlay::levelUpTab) panel->showTabContent(buildingOverlay::levelUpTab);
        showWantedTab();
    }
};

// Each object pairs a scene class with its name in serviceScenes. Nothing else here refers to the
// classes, so a new scene needs a line of its own.
const scenes::Entry<MainHallScene> mainHall{serviceScenes::mainHall};
const scenes::Entry<ResearchHallScene> researchHall{serviceScenes::researchHall};
const scenes::Entry<AllianceHallScene> allianceHall{serviceScenes::allianceHall};
const scenes::Entry<DrillHallScene> drillHall{serviceScenes::drillHall};
const scenes::Entry<RecruitHallScene> recruitHall{serviceScenes::recruitHall};
const scenes::Entry<HospitalScene> hospital{serviceScenes::hospital};
const scenes::Entry<AcademyScene> academy{serviceScenes::academy};
const scenes::Entry<StoreScene> store{serviceScenes::store};

}  // namespace
