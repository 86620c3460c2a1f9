#include "game/city/screens/homeMapActions.h"

#include <map>

#include "game/city/model/dailyAwards.h"
#include "game/city/screens/homeMapScene.h"
#include "game/city/screens/signInDialog.h"
#include "game/contest/model/innMod.h"
#include "game/tasks/model/guideMod.h"
#include "ui/widgets/toast.h"

namespace homeMapActions {
namespace {

constexpr auto storeScene = "scene.homeMap.resourceBuilding.resourceBuildingScene";
constexpr auto recruitScene = "scene.homeMap.recruitBuilding.recruitBuildingScene";

struct BuildingScreen {
    const char* scene;
    int type;
};

const std::map<int, BuildingScreen> buildingScreens{
    {102, {storeScene, 14}},
    {103, {"scene.homeMap.hospitalBuilding.hospitalScene", 15}},
    {105, {"scene.homeMap.mainBuilding.mainBuildingScene", 1}},
    {106, {"scene.homeMap.allianceBuilding.embassyScene", 9}},
    {107, {"scene.homeMap.techBuilding.techBuildingScene", 2}},
    {108, {"scene.homeMap.yanWuBuilding.yanWuScene", 11}},
    {114, {recruitScene, 12}},
    {115, {recruitScene, 16}},
    {116, {recruitScene, 17}},
    {117, {recruitScene, 18}},
    {118, {"scene.homeMap.academyBuilding.academyBuildingScene", 19}},
    {200, {storeScene, 3}},
};

void raiseOverlay(std::string_view name) {
    openOverlay(name, {.effect = scenes::Effect::fromBottom, .time = 400ms});
}

/// The objects that open a ring have an entry too, so that they count as open.
const std::map<int, void (*)()> specialActions{
    {specialPos::inn, [] { innMod::gotoHegemonyScene(); }},
    {specialPos::cargoBoat, buildingMod::getOnlineAward},
    {specialPos::eventsHub, [] { raiseOverlay(eventsHubScene); }},
    {specialPos::lostSkillHall, openLostSkills},
    {specialPos::levyOffice, homeMapScene::collectAllHarvest},
    {specialPos::signInBoard, getSignInInfo},
    {specialPos::gate, [] {}},
    {specialPos::altar, [] {}},
    {specialPos::guardCamp, [] { raiseOverlay("scene.disciple.discipleScene"); }},
    {specialPos::petHall, [] {}},
};

bool openPanel(std::string_view name, Value params) {
    return openOverlay(name, {std::move(params), scenes::Effect::fade, 300ms});
}

Value panelParams(int position, int type, std::optional<int> tabId) {
    return {{"position", position}, {"buildingType", type}, {"showTabId", tabId ? Value(*tabId) : Value()}};
}

void excuse() {
    gameUiMod::showMsgPopup("尚未开放!");
}

}  // namespace

bool hasAction(int position) {
    return buildingScreens.contains(position) || specialActions.contains(position);
}

bool run(int position, std::optional<int> tabId) {
    if (!hasAction(position)) {
        excuse();
        return false;
    }
    guideMod::buildingGudie(std::to_string(position), tabId.value_or(0));
    if (const auto screen = buildingScreens.find(position); screen != buildingScreens.end()) {
        return openPanel(screen->second.scene, panelParams(position, screen->second.type, tabId));
    }
    specialActions.at(position)();
    return false;
}

bool openPlot(int position, int type, std::optional<int> tabId) {
    if (type == 0) return openPanel("scene.homeMap.constructBuilding", {{"pointID", position}});
    return openPanel("scene.homeMap.buildingLevelUpScene", panelParams(position, type, tabId));
}

bool openOverlay(std::string_view name, scenes::Change change) {
    if (!scenes::isDefined(name)) {
        excuse();
        return false;
    }
    scenes::showOverlay(name, std::move(change));
    return true;
}

void openLostSkills() {
    raiseOverlay("scene.uniqueSkill.uniqueSkillScene");
}

void getSignInInfo() {
    buildingMod::getSignInInfo([](const SignInStateReply& reply) {
        signInDialog::create(
            {.itemList = reply.AwardList, .signInNum = reply.SignTimes, .todayIsSign = reply.SignToday});
    });
}

}  // namespace homeMapActions
