/*
 * Fills the home map with buildings, resource plots, special objects and the thickets over closed
 * areas, then keeps buildings and plots in step with their records. build() has to run first,
 * since the later methods walk the lists and the thicket table that it fills. A tap comes back
 * through the listener given at creation and goes on to homeMapActions; the map zooms only when a
 * screen has opened. redraw() reads the records afresh, while special objects are left to
 * checkSpecialUnlocks().
 */
#include "game/city/screens/cityBuildings.h"

#include <fmt/format.h>

#include "game/city/model/buildingState.h"
#include "game/city/screens/homeMapActions.h"
#include "game/rules/buildingMod.h"
#include "game/rules/runtimeLookups.h"
#include "game/trials/model/trialsMod.h"
#include "ui/widgets/mapScrollView.h"
#include "ui/widgets/toast.h"

namespace homeMapScene {
namespace {

using buildingUtil::LockPrompt;

// Looked up by area number, counting from 1, so the order must match the numbers in the picture
// names and those that openAreaOf works out.
constexpr std::array<Point, 5> areaPoints{{{1407, 1686}, {2173, 1705}, {2675, 1500}, {2385, 970}, {2725, 1038.5}}};
// Plot positions above this one fall into groups of plotsInArea: 211 to 215 belong to area 1, 216
// to 220 to area 2.
constexpr int lastPlotWithoutArea = 210;
constexpr int plotsInArea = 5;
/// Plots and special objects stand a little above their layout points.
constexpr Point lift{0, -20};

/// Nothing for an object that no level or chapter unlocks.
std::optional<bool> isUnlockReached(const BuildingLook& look) {
    // A home level takes precedence: where a look has one, its chapter is not consulted.
    if (look.unlockHomeLevel) return buildingMod::getMainBuildingLevel() >= *look.unlockHomeLevel;
    if (look.unlockChapter) return trialsMod::checkSectionUnlock(*look.unlockChapter, 1);
    return {};
}

/// What stands further down the map covers what is behind it.
std::vector<std::pair<int, Point>> backToFront(const std::map<int, Point>& points) {
    std::vector<std::pair<int, Point>> sorted(points.begin(), points.end());
    // Objects of equal height stay in order of position, because the map yields them by key and
    // the sort is stable.
    std::ranges::stable_sort(sorted, {}, [](const auto& entry) { return entry.second.y; });
    return sorted;
}

std::optional<buildingJobs::Job> productionAt(int position) {
    // In a broken city no hall shows production, even if a job is on record.
    if (buildingMod::isCityBroken()) return {};
    if (position == buildingPos::researchHall) {
        if (const auto study = logicMod::getRecentTech()) return buildingJobs::tech(study);
    } else if (buildingMod::isRecruitHall(position)) {
        if (const auto batch = logicMod::getRecentDisciple(position)) return buildingJobs::disciple(batch);
    } else if (position == buildingPos::hospital && runtime::data::TbDiscipleCureQueue.isRunning()) {
        return buildingJobs::discipleCure();
    }
    return {};
}

// A building that is still locked is left as it is, prompt included. Once unlocked it loses its
// lock and name plate, and it counts as unbuilt only if its design row exists and allows upgrades.
void redrawUnbuiltHome(const MapBuilding& building) {
    if (!buildingMod::judgeBuildingUnLock(building->place)) return;
    building->setIsLock(false);
    building->showName(false);
    const auto row = buildingMod::getBuildingCfg(building->buildingType);
    if (row && row->IsUpgradeable == 1) building->setUnbuilt(true);
}

void redrawHome(const MapBuilding& building) {
    const auto record = buildingMod::getBuildingInfo(building->place);
    if (!record) return redrawUnbuiltHome(building);
    building->setUnbuilt(false);
    building->setLevel(record->Level);
    // While the city is broken, a running upgrade gets no new bar, but a bar that is already there
    // stays.
    if (record->IsDoingUpgrade == upgradeState::idle) {
        building->cancelUpgrade();
    } else if (!buildingMod::isCityBroken()) {
        building->setUpgrade(record);
    }

    const auto job = productionAt(building->place);
    // The old bar goes first in any case, so a job that has ended leaves none behind.
    building->cancelProduce();
    if (job) building->setProduce(*job);
    if (building->place != buildingPos::hospital) return;
    building->cancelTopSprite();
    // The sprite stands both while a cure is running and while disciples still wait for one; with
    // neither, the cancel above is the last word.
    if (job || logicMod::howManyDiscipleNeedTreat() > 0) building->setTopSprite();
}

}  // namespace

void CityBuildings::build() {
    // A row without a point in the layout settings is skipped, so find() returns nothing for its
    // position.
    for (const auto& row : buildingMod::getSortTcHomeBuilding()) {
        if (const auto point = clientSetting->buildingPosition.find(row->Position)) {
            addHomeBuilding(row->Position, row->BuildingType, row->IsUpgradeable == 1, *point);
        }
    }
    // The order of these loops is the drawing order: thickets come over the home buildings, plots
    // over the thickets, special objects last.
    for (int area = 1; area <= std::ssize(areaPoints); ++area) addClosedArea(area);
    for (const auto& [position, point] : backToFront(buildingMod::getResBuildingPositionCfg())) {
        addPlot(position, point + lift);
    }
    for (const auto& [position, point] : backToFront(buildingMod::getSpecialBuildingPositionCfg())) {
        addSpecial(position, point + lift);
    }
}

void CityBuildings::addHomeBuilding(int position, int type, bool isUpgradeable, Point point) {
    const auto open = [this](const MapBuilding& tapped, std::optional<int> tabId) {
        // The screen opens from a timer, after the tap's handler has returned. Capturing the
        // shared pointer keeps the tapped object alive until then.
        timer::after(this, 1ms, [this, tapped, tabId] { openHomeBuilding(tapped, tabId); });
    };
    const auto building = buildingUtil::create(
        {.parent = this, .point = point, .buildingType = type, .position = position, .clickListener = open});
    building->setName();
    // The first case that fits decides. A locked position tells its opening level, an unlocked one
    // without an action tells just its name, and only after these does a record give the level or
    // its absence the unbuilt state.
    if (!buildingMod::judgeBuildingUnLock(position)) {
        building->setIsLock(true);
    } else if (!homeMapActions::hasAction(position)) {
        building->setIsLock(true, LockPrompt::nameOnly);
    } else if (const auto record = buildingMod::getBuildingInfo(position)) {
        building->setLevel(record->Level);
    } else if (isUpgradeable) {
        building->setUnbuilt(true);
    }
    if (type == buildingType::allianceHall) building->helpGroup = buildingUtil::newHelpAllyBtn(building, {30, -110});
    buildingGroupTable_.push_back(building);
}

void CityBuildings::addClosedArea(int area) {
    const auto lock = buildingMod::judgeResAreaLock(area);
    // An open area gets no thicket and no table entry, which openAreaOf tolerates.
    if (lock.isOpen) return;
    const auto thicket =
        display::newImage(this, fmt::format("assets/unpack/bg/resource_decorate_{}.png", area), nth(areaPoints, area));
    thicket->onTap([lock] { gameUiMod::showMsgPopup(fmt::format("此区域将于正殿达到{}级以后开放", lock.level)); });
    decorateGroupTable_[area] = thicket;
}

void CityBuildings::addPlot(int position, Point point) {
    const auto record = buildingMod::getBuildingInfo(position);
    const int type = record ? record->BuildingType : 0;
    // The target is worked out once, from the look at creation. Without an offset it lies 4 below
    // the lifted point: a layout y of 1000 becomes 980 for the plot and 984 for the zoom.
    const Point zoomTarget = point + clientSetting->lookOf(type).clickScaleOffset.value_or(Point{0, 4});
    const auto open = [this, zoomTarget](const MapBuilding& tapped, std::optional<int> tabId) {
        // Place and type are read at the time of the tap, so a plot that was built after its
        // creation opens the level screen and not the choice of buildings.
        if (homeMapActions::openPlot(tapped->place, tapped->buildingType, tabId)) zoomTo(zoomTarget, 1.8);
    };
    const auto plot = buildingUtil::create(
        {.parent = this, .point = point, .buildingType = type, .position = position, .clickListener = open});
    if (record) plot->setName();
    plot->isVisible = buildingMod::judgeBuildingUnLock(position);
    if (record && plot->isVisible) plot->setLevel(record->Level);
    resBuildingGroupTable_.push_back(plot);
}

void CityBuildings::addSpecial(int position, Point point) {
    const auto open = [this, position](const MapBuilding&, std::optional<int>) {
        timer::after(this, 1ms, [position] { homeMapActions::run(position); });
    };
    const auto special = buildingUtil::create(
        {.parent = this, .point = point, .buildingType = position, .position = position, .clickListener = open});
    if (!homeMapActions::hasAction(position)) {
        special->setIsLock(true, LockPrompt::nameOnly);
    } else {
        // An object without an unlock condition yields an empty optional, which does not equal
        // false, so it starts unlocked.
        special->setIsLock(isUnlockReached(special->look()) == false);
    }
    // showNames addresses the same two positions; another named object has to be added there as
    // well.
    if (position == specialPos::eventsHub) special->setName("江湖志");
    if (position == specialPos::petHall) special->setName("灵兽堂");
    specialBuildingGroupTable_.push_back(special);
}

MapBuilding CityBuildings::find(int position) const {
    for (const auto* list : {&buildingGroupTable_, &resBuildingGroupTable_, &specialBuildingGroupTable_}) {
        for (const auto& building : *list) {
            if (building->place == position) return building;
        }
    }
    return {};
}

void CityBuildings::redraw(std::optional<int> position) {
    for (const auto& building : buildingGroupTable_) {
        if (!position || building->place == position) redrawHome(building);
    }
    for (const auto& plot : resBuildingGroupTable_) {
        if (!position || plot->place == position) redrawPlot(plot);
    }
}

// Brings a plot from either state to the other. The type is renewed before anything else because
// taps and flying icons read it, and the upgrade bar is dropped at once so that only a record with
// a running upgrade brings it back.
void CityBuildings::redrawPlot(const MapBuilding& plot) {
    const auto record = buildingMod::getBuildingInfo(plot->place);
    plot->buildingType = record ? record->BuildingType : 0;
    plot->cancelUpgrade();
    if (!record) {
        plot->isVisible = buildingMod::judgeBuildingUnLock(plot->place);
        if (plot->isVisible) openAreaOf(plot->place);
        plot->setUnbuilt(true);
        plot->cancelHarvest();
        return;
    }
    openAreaOf(plot->place);
    plot->setUnbuilt(false, record->BuildingType);
    plot->setLevel(record->Level, record->BuildingType);
    plot->setName();
    // setName builds the new plate hidden, so an open ring needs it shown again.
    if (plot->isOpenBtn) plot->showName(true);
    if (record->IsDoingUpgrade != upgradeState::idle) plot->setUpgrade(record);
}

void CityBuildings::openAreaOf(int position) {
    // Rounds up to the area number: 211 gives 5 / 5 = 1, 215 gives 9 / 5 = 1 and 216 gives 10 / 5
    // = 2. Position 210 gives 0, for which there is no thicket.
    const int area = (position - lastPlotWithoutArea + plotsInArea - 1) / plotsInArea;
    // Extracting drops the table entry along with the thicket, so further calls for plots of the
    // same area do nothing.
    if (const auto closed = decorateGroupTable_.extract(area)) closed.mapped()->removeSelf();
}

void CityBuildings::checkSpecialUnlocks() {
    for (const auto& special : specialBuildingGroupTable_) {
        // An empty result does not equal true, so objects without a condition are not touched
        // here.
        if (isUnlockReached(special->look()) == true) special->setIsLock(false);
    }
}

void CityBuildings::checkHarvests() {
    for (const auto& plot : resBuildingGroupTable_) plot->checkHarvest();
}

void CityBuildings::shakeHarvests() {
    for (const auto& plot : resBuildingGroupTable_) plot->shakeHarvest();
}

void CityBuildings::playHarvests() {
    for (const auto& plot : resBuildingGroupTable_) plot->getSelfHarvest();
}

void CityBuildings::flyAllHarvestIcons() {
    for (const auto& plot : resBuildingGroupTable_) {
        // The origin is asked for again at each launch, so the icons follow a plot whose map is
        // being scrolled.
        buildingUtil::flyHarvestIcons(plot, plot->buildingType, [plot] { return plot->localToContent(); });
    }
}

void CityBuildings::showNames(bool areShown) {
    for (const auto& building : buildingGroupTable_) building->showName(areShown);
    for (const int position : {specialPos::eventsHub, specialPos::petHall}) {
        if (const auto special = find(position)) special->showName(areShown);
    }
}

void CityBuildings::showBuildMarkers() {
    for (const auto& building : buildingGroupTable_) building->showBuildMarker(true);
}

void CityBuildings::rest() {
    for (const auto* list : {&buildingGroupTable_, &resBuildingGroupTable_, &specialBuildingGroupTable_}) {
        for (const auto& building : *list) {
            building->cancelUpgrade();
            building->cancelProduce();
            building->tapEffect();
            // Only the alliance hall is given a help badge.
            if (building->helpGroup) building->helpGroup->closeUiElement();
        }
    }
}

void CityBuildings::openHomeBuilding(const MapBuilding& building, std::optional<int> tabId) {
    // run() is false for a position without an action and for a screen that is not defined; the
    // map then stays where it is.
    if (homeMapActions::run(building->place, tabId)) {
        zoomTo(building->position() + building->look().clickScaleOffset.value_or(Point{}), 1.4);
    } else {
        building->showBuildMarker(true);
    }
}

void CityBuildings::zoomTo(Point target, double scale) {
    // The cast holds only while this group is a direct child of the scroll view.
    parent().as<myWidget::MapScrollViewObject>()->scrollAndScale(
        {.xTarget = target.x, .yTarget = target.y, .scaleNum = scale});
}

}  // namespace homeMapScene
