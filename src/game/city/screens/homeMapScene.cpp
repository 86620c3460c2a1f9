/*
 * Runs the home city as a scene: a draggable, zoomable map that stacks background tiles, cracks,
 * buildings with their scenery, tags and effects. create() builds these layers, willShow()
 * refreshes the buildings and starts a one-second tick, didShow() starts the weather, the tutorial
 * or greeting and the event listeners, and willHide() stops the tick, the weather and the scenery.
 * Changes reach the screen in two ways: the tick polls harvests and tags, while building events
 * redraw the places they name. The free functions at the end look up the current scene themselves,
 * so callers need no pointer to it.
 */
#include "game/city/screens/homeMapScene.h"

#include <fmt/format.h>

#include <optional>

#include "core/hooks.h"
#include "core/runtime/runtime.h"
#include "game/account/model/sdkConfClass.h"
#include "game/city/model/cityGuide.h"
#include "game/city/model/events.h"
#include "game/city/model/harvest.h"
#include "game/city/screens/actionRing.h"
#include "game/city/screens/cityBuildings.h"
#include "game/city/screens/homeMapActions.h"
#include "game/city/screens/homeMapWidgets.h"
#include "game/city/screens/homemapDynamicMod.h"
#include "game/common/buildingPanel.h"
#include "game/common/mainUiMod.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/common/serverNotice.h"
#include "game/common/weatherMod.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/services/model/events.h"
#include "game/services/model/gateRecords.h"
#include "game/services/sceneNames.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/mapScrollView.h"
#include "ui/widgets/sceneChange.h"

namespace homeMapScene {
namespace {

constexpr double tileSide = 1024;
constexpr int tileColumns = 3;
constexpr int tileRows = 2;
constexpr Size mapSize{tileColumns * tileSide, tileRows* tileSide};
constexpr double bottomBarHeight = 130;
constexpr double topBarHeight = 40;
// Counted in ticks of one second, so the harvest badges are polled every half minute.
constexpr int ticksBetweenHarvestChecks = 30;

/// Starts or resumes the tutorial, unless it is over. One that an older client began counts as over. While the
/// prologue's last dialogs play over the city, the tutorial waits: the prologue's end begins it.
bool isTutorialDone() {
    if (localDungeonMod::checkDungeonIsDoing()) return false;
    return cityGuide::resumeTutorial();
}

// Reads both flags when it runs and not when it is passed on as a callback, so a box opened in the
// meantime is not opened a second time.
void offerSignIn() {
    if (runtime::ui.isSignInToday == 0 && !runtime::ui.hasOpenSignInBox) homeMapActions::getSignInInfo();
}

// After a login with a notice to show, the sign-in offer is handed to the notice as its callback
// instead of being made here. In the other cases, and in debug runs, the offer is made at once.
void greet(bool isFromLogin) {
    const auto& server = sdkConfClass::getServerInfo();
    if (isFromLogin && server.noticestate != 0 && !runtime::isDebug) {
        showServerNotice(server.noticeurl, offerSignIn, NoticeLook::homeCity);
    } else {
        offerSignIn();
    }
}

class HomeMapScene : public scenes::SceneWith<mapScenes::HomeMapParams>,
                     public gameUiMod::MapScene,
                     public tabPanel::BuildingPanelHost {
public:
    void create() override {
        createMapView();
        crackGroup_ = display::newGroup(view_);
        crackGroup_->isVisible = false;
        // The scenery is placed inside the buildings' group and looks buildings up by position, so
        // the buildings must be made first.
        buildings_ = display::make<CityBuildings>(view_);
        homemapDynamicMod::createDynamicEffect(buildings_);
        // WidgetLayer may call this callback while it is still being built, when a harvest is
        // already waiting. `buildings_` must therefore be set before this line.
        otherUiGroup_ = display::make<WidgetLayer>(view_, [this] { buildings_->checkHarvests(); });
        buildingEffectGroup_ = display::newGroup(view_);
    }

    void willShow() override {
        musicMod::play(sounds::cityMusic);
        mainUiMod::createMainUi({.parent = this});
        resume();
        ticker_ = timer::times(this, 1s, 0, [this](int count) { tick(count); });
        if (gateMod::getMainCityStatus().status == CityStatus::ruins) ruinsDialog::createRestoreBox();
    }

    void didShow() override {
        gameUiMod::scaleEffectFunc();
        const auto hud = mainUiMod::currentMainUi();
        // The main UI can be absent, in which case the weather gets an empty group in its place.
        weatherMod::open({view_, crackGroup_, hud ? hud->bottomGroup : Group()});
        if (isTutorialDone()) greet(params.isFromLogin);
        if (runtime::data::UnverifyOrderNum > 0) cityGuide::pointAtOrders();
        listenToBuildings();
    }

    // Stops what would otherwise keep running for a hidden map: weather, scenery tweens, building
    // activity and the tick. The main UI stays in existence here and only loses its chat timer.
    void willHide() override {
        weatherMod::close();
        homemapDynamicMod::dynamicClean();
        buildings_->rest();
        timer::cancel(ticker_);
        view_->clean();
        if (const auto hud = mainUiMod::currentMainUi()) hud->removeChatTimer();
        buildingUtil::removeBuildBtn();
    }

    void onBuildingPanelOpened() override {
        if (const auto hud = mainUiMod::currentMainUi()) hud->show(false);
    }

    void onBuildingPanelClosed() override {
        if (const auto hud = mainUiMod::currentMainUi()) hud->show(true);
        // A panel that was opened from elsewhere has not zoomed the map.
        if (view_->notLimit) view_->rScrollAndScale();
        buildings_->showBuildMarkers();
    }

    void showCollectAllEffect() { buildings_->flyAllHarvestIcons(); }

    // Shared by willShow() and resumeHomeMap(), so a return to the city and a refresh on request
    // update the same things.
    void resume() {
        buildings_->redraw();
        buildings_->checkHarvests();
        buildings_->checkSpecialUnlocks();
    }

    void collectAll() {
        buildingMod::getAllCollect(buildingUtil::showStripGains);
        buildings_->playHarvests();
        // Without this the collect-all button could stay up for as long as 30 more updates,
        // because it normally works from a remembered answer.
        otherUiGroup_->refreshCollectAll();
    }

    MapBuilding find(int position) const { return buildings_->find(position); }

private:
    void createMapView() {
        const auto onScroll = [this](const TouchEvent& event) {
            // Names show only while the finger moves; any other phase, including the first touch,
            // passes false and hides them.
            buildings_->showNames(event.phase == TouchPhase::moved);
            if (event.phase == TouchPhase::ended) buildingUtil::removeBuildBtn();
        };
        // The limits keep the map's edges from coming inside the free screen area. With a screen
        // height of 1136, maxLimitY is 1136 - 130 - 2048 = -1042, which puts the map's lower edge
        // at 1006, just where the bottom bar begins.
        view_ = myWidget::newScrollView({.parent = this,
                                         .mapSize = mapSize,
                                         .maxLimitX = SCREEN_W - mapSize.width,
                                         .minLimitY = topBarHeight,
                                         .maxLimitY = SCREEN_H - bottomBarHeight - mapSize.height,
                                         .offsetMaxLimitY = -bottomBarHeight,
                                         .zoom = true,
                                         .scrollListener = onScroll});
        mapBgGroup = view_;
        view_->setPosition(-550, -150);
        for (int tile = 0; tile < tileColumns * tileRows; ++tile) {
            // Tiles run row by row, and the integer division gives the row. Tile 4 has column 4 %
            // 3 = 1 and row 4 / 3 = 1, so its centre is (1536, 1536) and its picture is
            // homemap5.jpg, as the file names count from 1.
            const Point center = Point{tile % tileColumns + 0.5, tile / tileColumns + 0.5} * tileSide;
            display::newImageRect(view_, fmt::format("assets/unpack/bg/homemap{}.jpg", tile + 1), {tileSide, tileSide},
                                  center);
        }
    }

    // The tags update on every tick, the harvest badges shake on even ticks, and at tick 30, 60
    // and so on the harvests are also checked again.
    void tick(int count) {
        otherUiGroup_->updateUi();
        if (count % 2 == 0) buildings_->shakeHarvests();
        if (count % ticksBetweenHarvestChecks == 0) buildings_->checkHarvests();
    }

    void listenToBuildings() {
        using namespace events;
        using eventManager::addEventListener;
        addEventListener(buildingLvUp, this, [this](const AtPosition& event) { playLevelUpEffect(event.position); });
        addEventListener(discipleRecruited, this,
                         [this](const AtPosition& event) { playBuildingRecruitEffect(event.position); });
        // A harvest is not among the events that redraw a building below; it only makes the
        // collect-all button ask again.
        addEventListener(buildingHarvest, this, [this] { otherUiGroup_->refreshCollectAll(); });
        // Level-ups and finished recruitments are listened to twice: above for their effect, here
        // for the redraw.
        for (const auto& change : {buildingLvUp, buildingLvUpSpeed, buildingConstruction, buildingUpgrade,
                                   buildingRemove, discipleRecruiting, discipleRecruited, discipleCure, techStudy}) {
            addEventListener(change, this, [this](const AtPosition& event) {
                // The main hall's level opens other places.
                const bool isForAll = event.position == buildingPos::mainHall;
                buildings_->redraw(isForAll ? std::nullopt : std::optional(event.position));
            });
        }
    }

    // The effect's offset and scale come from the look of the building type, so they fit buildings
    // of different shapes. A position without a building plays nothing.
    void playLevelUpEffect(int position) {
        const auto building = find(position);
        if (!building) return;
        const auto& offset = clientSetting->lookOf(building->buildingType).lvUpEffectOffset;
        sprNewMod::playSprite(buildingEffectGroup_, "buildingLvUpEffect",
                              building->position() + Point{offset.x, offset.y})
            ->setScale(offset.scale);
    }

    void playBuildingRecruitEffect(int position) {
        const auto hall = find(position);
        if (!hall || position < buildingPos::firstRecruitHall || position > buildingPos::lastRecruitHall) return;
        // Recruit halls are numbered from 1 for the bubble: the first hall's position gives 1, the
        // one two places further gives 3. The range check above keeps other positions from
        // producing a number outside the halls.
        const auto bubble = buildingUtil::createRecruitBubble(buildingEffectGroup_, hall->position() + Point{20, -20},
                                                              position - buildingPos::firstRecruitHall + 1);
        // The level-up effect follows only when the bubble has finished turning. It looks the
        // building up again by position, so a building that has gone by then is skipped.
        animations::rotate_animation(bubble, [this, bubble, position] {
            bubble->removeSelf();
            playLevelUpEffect(position);
        });
    }

    MapScrollView view_;
    Group crackGroup_;
    Shared<CityBuildings> buildings_;
    Shared<WidgetLayer> otherUiGroup_;
    Group buildingEffectGroup_;
    timer::Handle ticker_;
};

const scenes::Entry<HomeMapScene> entry{mapScenes::homeScene};

// Empty when the current scene is of another type, which is what turns the functions below into
// no-ops there.
Shared<HomeMapScene> current() {
    return scenes::current().as<HomeMapScene>();
}

}  // namespace

bool isCurrent() {
    return scenes::currentName() == mapScenes::home;
}

void resumeHomeMap() {
    if (const auto scene = current()) scene->resume();
}

void showCollectAllEffect() {
    if (const auto scene = current()) scene->showCollectAllEffect();
}

void collectAllHarvest() {
    if (const auto scene = current()) scene->collectAll();
}

Group findBuilding(int position) {
    const auto scene = current();
    return scene ? scene->find(position) : MapBuilding();
}

}  // namespace homeMapScene

// Fills in the `show::refreshCity` hook, so code that knows only the hook can refresh the city
// without including this scene.
const hookWiring::Answer answer{[] { show::refreshCity = homeMapScene::resumeHomeMap; }};
