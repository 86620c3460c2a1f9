// The pet hall: summons, the pets, their pieces and their items.
#include "game/common/smallWidgets.h"
#include "game/pets/sceneNames.h"
#include "game/pets/screens/petListTabs.h"
#include "game/pets/screens/petSummonDialog.h"
#include "platform/scene.h"
#include "ui/widgets/tabPanel.h"

namespace {

// Joins four separately written pages into one tabbed scene; the scene itself only builds the
// panel.
class PetBuildingScene : public scenes::Scene {
    void create() override {
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"召   唤"}, {"灵   兽"}, {"灵兽碎片"}, {"灵兽道具"}},
                                                     .titleImg = "text_title_pet_building",
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                                     .isNotTopBg = true});
        // The numbers count the labels of tabCfg from 1, so a label that is moved or inserted
        // needs its page's number changed with it. The pages are registered before the first tab
        // is shown, since showing a tab needs its page.
        panel->addCreateFunc(1, petSummonDialog::create);
        panel->addCreateFunc(2, petListDialog::create);
        panel->addCreateFunc(3, petPieceDialog::create);
        panel->addCreateFunc(4, petItemDialog::create);
        panel->showTabContent(1);
    }

    void willHide() override { gameUiMod::mainUiGroupEffect(false); }
};

// Ties the class to the door that other code uses to open the scene.
const scenes::Entry<PetBuildingScene> entry{petScenes::petBuilding};

}  // namespace
