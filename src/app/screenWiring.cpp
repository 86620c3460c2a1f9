#include "app/wiring.h"
#include "core/hooks.h"
#include "game/account/model/accountView.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/accountUi.h"
#include "game/account/screens/midScene.h"
#include "game/battle/model/battleView.h"
#include "game/city/screens/homeMapScene.h"
#include "game/city/screens/homemapDynamicMod.h"
#include "game/common/awardBox.h"
#include "game/common/awardGain.h"
#include "game/common/barrageEffect.h"
#include "game/common/battleReplay.h"
#include "game/common/celebrations.h"
#include "game/common/convertMod.h"
#include "game/common/gainEffects.h"
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/common/refreshRedPointMod.h"
#include "game/hud/mainUiMod.h"
#include "game/login/model/modManager.h"
#include "game/role/screens/flyUps.h"
#include "game/role/screens/titleAchieveEffect.h"
#include "game/services/screens/ruinsDialog.h"
#include "game/tasks/screens/achievementBanner.h"
#include "game/world/model/worldMapView.h"
#include "game/world/screens/map/mapElementMod.h"
#include "game/world/screens/map/mapLineMod.h"
#include "game/world/screens/map/mapPopup.h"
#include "game/world/screens/worldMapScene.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "ui/media/spineMod.h"
#include "ui/widgets/noticeMod.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"

namespace app {
namespace {

void wireShow() {
    show::message = [](std::string text) { gameUiMod::showMsgPopup(text); };
    show::messageAt = [](std::string text, double y) { gameUiMod::showMsgPopup({.text = std::move(text), .posy = y}); };
    show::refusal = [](std::string text) { uiMod::prompt(std::move(text)); };
    show::question = [](show::Question question) {
        gameUiMod::showConfirmDialog({.parent = question.inScene ? scenes::current() : Group(),
                                      .title = std::move(question.title),
                                      .content = std::move(question.content),
                                      .haveCancel = question.haveCancel,
                                      .haveClose = question.haveClose,
                                      .okListener = std::move(question.okListener)});
    };
    show::gains = [](Awards awards) { gameUiMod::showNewGettAwardEffect({.itemList = std::move(awards)}); };
    show::chest = [](Awards awards, std::function<void()> closeListener) {
        gameUiMod::show_awardBox({.itemList = std::move(awards), .closeListener = std::move(closeListener)});
    };
    show::badges = refreshRedPointMod::reflashAllRedBall;
    show::activityBadge = refreshRedPointMod::reflashActivityRedBall;
    show::changeMap = [](std::string sceneName, std::any params) {
        gameUiMod::changeEffect(std::move(sceneName), std::move(params));
    };
    show::goTo = convertMod::goto_;
    show::goToTile = [](int x, int y, bool openInfo, std::function<void()> arrived) {
        convertMod::gotoWorldMapPos(x, y, openInfo, std::move(arrived));
    };
    show::goToWorldMap = [] { convertMod::gotoWorldMapPos(); };
    show::goToAllianceHeadquarters = convertMod::gotoAllnHeadquarters;
    show::refreshCity = homeMapScene::resumeHomeMap;
    show::spyEagle = [] { homemapDynamicMod::createHomeDynameic(homemapDynamicMod::WalkerKind::spyEagle); };
    show::offerRestore = ruinsDialog::createRestoreBox;
}

void wireCelebrations() {
    celebrate::roleLevel = [](celebrate::RoleUpgradeOptions options) { gameUiMod::showRoleUpgradeEffect(options); };
    celebrate::vipLevel = [](int oldLevel, int newLevel) { gameUiMod::showVipUpgradeEffect(oldLevel, newLevel); };
    celebrate::recruits = gameUiMod::createWudaoAddNum;
    celebrate::pathLevel = gameUiMod::createNewWudaoLvUp;
    celebrate::experience = levelMod::showExpFlyUp;
    celebrate::power = levelMod::showPowerFlyUp;
    celebrate::allianceGain = [](celebrate::AllianceGain gain) { levelMod::reputationEffect(gain); };
    celebrate::helper = [](int masterId) { animations::barrageEffect({.masterId = masterId}); };
    celebrate::onlineAward = [](Award award) { gameUiMod::onlineAwardEffect(award); };
    celebrate::resources = [](std::array<std::int64_t, 5> amounts) { gameUiMod::showResourceAwardEffect(amounts); };
    celebrate::harvestAll = gameUiMod::showGetAllResHarvestEffect;
    celebrate::newSkills = [](std::vector<celebrate::GainedSkill> skills) {
        gameUiMod2::showGetNewSkillEffect(skills);
    };
    celebrate::cured = gameUiMod2::showCureDicipleSkillEffect;
    celebrate::improvedBuilding = gameUiMod2::showImproveBuildEffect;
    celebrate::reinforced = gameUiMod2::showDiscipleReinforceEffect;
    celebrate::movedNearby = gameUiMod2::showNearbyMoveEffect;
    celebrate::title = titleMod::showTitleAchieveEffect;
    celebrate::achievement = achievementMod::show;
    celebrate::dropAchievements = achievementMod::clean;
    battleView::replay = gameUiMod::playBatlle;
}

void wireWorldMap() {
    using worldMapLogicMod::Occupier;
    worldMapView::isShown = [] { return static_cast<bool>(WorldMapScene::current()); };
    worldMapView::gotoPos = [](int x, int y, bool animate) {
        if (const auto scene = WorldMapScene::current()) scene->gotoPos(x, y, animate);
    };
    worldMapView::updateRoads = mapLineMod::updateRoad;
    worldMapView::drawOthersRoad = mapLineMod::createOthersMarchRoad;
    worldMapView::removeRoad = [](std::string id) { mapLineMod::removeRoadById(id); };
    worldMapView::removeElement = [](int x, int y) {
        mapUiMod::closeInfoGroup();
        mapElementMod::deleteElement(x, y);
    };
    worldMapView::addElement = [](int x, int y, bool showEffect) {
        const auto scene = WorldMapScene::current();
        const auto element = scene ? mapElementMod::getServerPosElement(x, y) : nullptr;
        if (!element) return;
        scene->addMapElement(x, y, element);
        if (showEffect && element->isUse) element->showEffect();
    };
    worldMapView::setWatchTowerStatus = mapElementMod::setWatchTowerStatus;
    worldMapView::setOnFire = mapElementMod::setPlayerOnFire;
    worldMapView::setOnSmoke = mapElementMod::setPlayerOnSmoke;
    worldMapView::setShield = mapElementMod::setPlayerShield;
    worldMapView::setPlayerInBattle = mapElementMod::setPlayerInBattle;
    worldMapView::setMonsterInBattle = mapElementMod::setMonsterInBattle;
    worldMapView::setLifePercent = [](int x, int y, double fraction) {
        mapElementMod::setMonsterLifePercent(x, y, fraction);
        mapElementMod::setPlayerLifePercent(x, y, fraction);
    };
    worldMapView::setOccupier = mapElementMod::setResPosOccupy;
    worldMapView::openHorizon = [](int x, int y, int halfWidth) {
        if (const auto scene = WorldMapScene::current()) scene->openHorizon(x, y, halfWidth);
    };
    worldMapView::closeHorizon = [](int x, int y, int halfWidth) {
        if (const auto scene = WorldMapScene::current()) scene->closeHorizon(x, y, halfWidth);
    };
}

void wireAccount() {
    accountView::setLoading = [](bool shown) { shown ? accountTools::createLoding() : accountTools::cancelLoading(); };
    accountView::alert = accountTools::showEnterAlert;
    accountView::stateInfo = [](std::string text) { accountTools::showStateInfo(text); };
    accountView::createEntry = [] {
        accountUi::create();
        accountUi::addTestAlert();
    };
    accountView::hideEntry = accountUi::hide;
    accountView::addLoginListener = accountUi::addLoginListener;
    accountView::passThrough = midScene::passThrough;
    accountView::setUserProtocol = [](bool shown) {
        shown ? accountUi::showUserProtocol() : accountUi::cancelUserProtocol();
    };
}

void wireLogout() {
    modManager::cleanScreens = [] {
        noticeMod::clean();
        mainUiMod::clean();
        spineMod::clean();
        gameUiMod::cleanChangeEffect();
        tween::cancelAll();
    };
}

}  // namespace

void wireScreens() {
    wireShow();
    wireCelebrations();
    wireWorldMap();
    wireAccount();
    wireLogout();
    hookWiring::wireAll();
}

}  // namespace app
