/*
 * Decides what a tap on a home map position opens. run() looks first among the building screens
 * and then among the special actions, while openPlot() serves the resource plots by their type.
 * Screens go through openOverlay, whose result tells the caller whether one has really opened.
 */
#include "game/city/screens/homeMapActions.h"

#include <map>

#include "game/city/model/dailyAwards.h"
#include "game/city/sceneNames.h"
#include "game/city/screens/homeMapScene.h"
#include "game/city/screens/signInDialog.h"
#include "game/common/model/show.h"
#include "game/contest/model/innMod.h"
#include "game/contest/sceneNames.h"
#include "game/services/sceneNames.h"
#include "ui/widgets/toast.h"

namespace homeMapActions {
namespace {

struct BuildingScreen {
    const serviceScenes::HallDoor* scene;
    int type;
};

// Keyed by position. One scene can serve several positions with different types: 102 and 200 both
// open the store, with types 14 and 3.
const std::map<int, BuildingScreen> buildingScreens{
    {102, {&serviceScenes::store, 14}},       {103, {&serviceScenes::hospital, 15}},
    {105, {&serviceScenes::mainHall, 1}},     {106, {&serviceScenes::allianceHall, 9}},
    {107, {&serviceScenes::researchHall, 2}}, {108, {&serviceScenes::drillHall, 11}},
    {114, {&serviceScenes::recruitHall, 12}}, {115, {&serviceScenes::recruitHall, 16}},
    {116, {&serviceScenes::recruitHall, 17}}, {117, {&serviceScenes::recruitHall, 18}},
    {118, {&serviceScenes::academy, 19}},     {200, {&serviceScenes::store, 3}},
};

constexpr scenes::Transition rising{.effect = scenes::Effect::fromBottom, .time = 400ms};
constexpr scenes::Transition fading{.effect = scenes::Effect::fade, .time = 300ms};

/// The objects that open a ring have an entry too, so that they count as open.
const std::map<int, void (*)()> specialActions{
    {specialPos::inn, [] { innMod::gotoHegemonyScene(); }},
    {specialPos::cargoBoat, buildingMod::getOnlineAward},
    {specialPos::eventsHub, [] { openOverlay(contestScenes::jianghuzhi, rising); }},
    {specialPos::lostSkillHall, openLostSkills},
    {specialPos::levyOffice, homeMapScene::collectAllHarvest},
    {specialPos::signInBoard, getSignInInfo},
    {specialPos::gate, [] {}},
    {specialPos::altar, [] {}},
    {specialPos::guardCamp, [] { openOverlay(serviceScenes::guards, rising); }},
    {specialPos::petHall, [] {}},
};

buildingOverlay::Params panelParams(int position, int type, std::optional<int> tabId) {
    // Without a chosen tab the panel opens at its details.
    return {.position = position, .buildingType = type, .showTabId = tabId.value_or(buildingOverlay::detailsTab)};
}

void excuse() {
    gameUiMod::showMsgPopup("尚未开放!");
}

}  // namespace

bool hasAction(int position) {
    return buildingScreens.contains(position) || specialActions.contains(position);
}

// Returns true only if a building's screen has opened. Special actions give false even when they
// open an overlay themselves, so a caller must not read false as "nothing happened".
bool run(int position, std::optional<int> tabId) {
    if (!hasAction(position)) {
        excuse();
        return false;
    }
    // Reported before the screen opens, with 0 standing for no chosen tab.
    show::buildingGuide(std::to_string(position), tabId.value_or(0));
    if (const auto screen = buildingScreens.find(position); screen != buildingScreens.end()) {
        return openOverlay(*screen->second.scene, panelParams(position, screen->second.type, tabId), fading);
    }
    // The lookup cannot fail: hasAction found the position, and it is not among the building
    // screens.
    specialActions.at(position)();
    return false;
}

bool openPlot(int position, int type, std::optional<int> tabId) {
    // Type 0 is an empty plot, which first needs a choice of building; any other type goes to its
    // level screen.
    if (type == 0) return openOverlay(cityScenes::construct, {.pointID = position}, fading);
    return openOverlay(cityScenes::levelUp, panelParams(position, type, tabId), fading);
}

bool openOverlay(std::string_view name, scenes::Change change) {
    // A scene name that is not defined brings up the "not yet open" message instead of an overlay,
    // and the false result keeps callers from zooming the map.
    if (!scenes::isDefined(name)) {
        excuse();
        return false;
    }
    scenes::showOverlay(name, std::move(change));
    return true;
}

void openLostSkills() {
    openOverlay("scene.uniqueSkill.uniqueSkillScene", {.effect = scenes::Effect::fromBottom, .time = 400ms});
}

void getSignInInfo() {
    // The dialog is created only when the reply arrives, since its list and counts come from
    // there.
    buildingMod::getSignInInfo([](const SignInStateReply& reply) {
        signInDialog::create(
            {.itemList = reply.AwardList, .signInNum = reply.SignTimes, .todayIsSign = reply.SignToday});
    });
}

}  // namespace homeMapActions
