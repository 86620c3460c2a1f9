/*
 * Turns a task into a jump: the task's design row and status decide whether the player ends at a
 * world map position, a building plot, another scene or the donation view. taskConvert settles
 * completed, failed and ready tasks itself and passes the other statuses to jumpToRunningTask,
 * which branches on the row's task type. getTaskConvertParams translates a target number into a
 * Navigation, trying plot types first, then the fixed targets, then the building table.
 */
#include "game/tasks/screens/taskJump.h"

#include <algorithm>
#include <map>

#include "core/tables/dataModule.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/city/model/levelFigures.h"
#include "game/common/donateView.h"
#include "game/common/mapScenes.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"
#include "game/shop/sceneNames.h"
#include "game/tasks/model/taskMod.h"
#include "game/trials/model/trialsMod.h"

namespace taskMod {

RECORD(FortPos, Id, X, Y)

namespace {

using convertMod::Navigation;
using Kind = enums::taskBusinessType;

constexpr int worldMapTarget = 0;
constexpr int anyPlotTarget = 1000;
constexpr Point resourceFields{-1600, -700};

// getTaskConvertParams looks here before the building table, so an entry wins over a building type
// of the same number. The worldMapTarget entry has to stay, because jumpToDungeon reads it with
// at(), which throws on a missing key.
const std::map<int, Navigation> fixedTargets{
    {worldMapTarget, {.sceneName = mapScenes::world}},
    {404, {.position = 404, .buildingType = 404}},
    {414, {.position = 414, .buildingType = 414}},
    {1001, {.sceneName = missionSceneName, .overlay = true, .tabId = 2}},
    {1002, {.absolutePos = Point{580, 940}}},
    {1003, {.sceneName = shopScenes::bagShop.name, .overlay = true, .tabId = 2}},
    {1004, {.sceneName = shopScenes::bagShop.name, .overlay = true, .tabId = 1}},
    {1005, {.sceneName = shopScenes::recharge.name, .overlay = true, .tabId = 1}},
    {1006, {.sceneName = trialsMod::sceneName, .overlay = true}},
    {2000, {.sceneName = allianceMod::mapSceneName}},
    {3000, {.sceneName = mapScenes::home}},
};

/// The kinds that the client keeps no records of have the same columns for a jump.
DesignTable<TaskRow> jianghuTasks{"TcJianghuTask"};
DesignTable<TaskRow> allianceTasks{"TcAllianceDailyTask"};

// JIANGHU and ALLIANCE rows are found by TaskId in the tables above, and other kinds go through
// getTaskCfg. A null result makes taskConvert return without a jump.
Ref<const TaskRow> designRowOf(Kind kind, const TaskRecord& task) {
    if (kind == Kind::JIANGHU) return jianghuTasks.at(task.TaskId);
    if (kind == Kind::ALLIANCE) return allianceTasks.at(task.TaskId);
    return getTaskCfg(kind, task);
}

/// The highest building of the type that can still rise, or else the first free plot.
Navigation toResourceBuilding(int type) {
    Row<Building> best;
    for (const auto& building : runtime::data::TbResourceBuilding) {
        // Both the present level and the next one need a row in the level table, so a building at
        // its last level is passed over.
        const bool canRise = building->BuildingType == type && buildingMod::getTcBuildingLevel(type, building->Level) &&
                             buildingMod::getTcBuildingLevel(type, logicMod::plusOne(building->Level));
        // The strict comparison keeps the first of equals: with levels 3, 5 and 5, the first 5 is
        // chosen.
        if (canRise && (!best || building->Level > best->Level)) best = building;
    }
    if (best) return {.position = best->Position, .buildingType = type};

    for (const int plot : buildingMod::getSpaceTable()) {
        if (!buildingMod::getBuildingInfo(plot)) return {.position = plot, .buildingType = type};
    }
    // With no building to raise and no free plot, the result is a point on the map instead of a
    // plot.
    return {.pos = resourceFields};
}

DataModule<std::vector<FortPos>> forts{"config.crossServer.worldDungeonFort.a"};

void jumpToDungeon(const TaskRow& row) {
    // A row without a DungeonId is looked up as dungeon 0. If that yields no fort, the player
    // still gets the plain world map.
    const auto fort = getFortPos(row.SpecialCfg.DungeonId.value_or(0));
    if (!fort) return convertMod::goto_(fixedTargets.at(worldMapTarget));
    convertMod::gotoWorldMapPos(fort->X, fort->Y);
}

void jumpToRunningTask(Kind kind, const TaskRecord& task, const TaskRow& row, std::function<void()> listener) {
    using enum enums::taskType;
    // A task type outside these cases makes no jump. Only DONATE passes the listener on.
    switch (row.TaskType) {
        case DATA:
        case BEHABIOR:
            return convertMod::goto_(getTaskConvertParams(row.JumpBuildingType));
        case DONATE:
            return gameUiMod::donateView(kind, task.Id, &row, std::move(listener));
        // The coordinates come from the task's own progress, since they belong to this task and
        // not to its design row.
        case DYNAMIC:
            return convertMod::gotoWorldMapPos(task.Progress.X, task.Progress.Y);
        case DUNGEON:
            return jumpToDungeon(row);
    }
}

}  // namespace

void taskConvert(Kind kind, const TaskRecord& task, std::function<void()> listener) {
    const auto row = designRowOf(kind, task);
    if (!row) return;
    switch (task.Status) {
        case enums::taskStatus::COMPLETE:
            // A completed task of another kind makes no jump from here.
            if (kind == Kind::ALLIANCE) convertMod::gotoAllnHeadquarters();
            if (kind == Kind::JIANGHU) convertMod::gotoWorldMapPos(row->X, row->Y, true);
            break;
        case enums::taskStatus::FAILED:
            showMissionTab(MissionTab::achievements);
            break;
        case enums::taskStatus::CANDO:
            convertMod::gotoWorldMapPos(row->X, row->Y);
            break;
        default:
            jumpToRunningTask(kind, task, *row, std::move(listener));
    }
}

void showMissionTab(MissionTab tab) {
    convertMod::goto_({.sceneName = missionSceneName, .overlay = true, .tabId = static_cast<int>(tab)});
}

Navigation getTaskConvertParams(int jumpBuildingType) {
    // anyPlotTarget is no fixed target but shares the building search, so it falls through to the
    // first free plot if no building has that type.
    if (levelFigures::isPlotType(jumpBuildingType) || jumpBuildingType == anyPlotTarget) {
        return toResourceBuilding(jumpBuildingType);
    }
    if (const auto fixed = fixedTargets.find(jumpBuildingType); fixed != fixedTargets.end()) return fixed->second;

    const auto building = buildingMod::getBuildingCfg(jumpBuildingType);
    if (!building) return {};
    return {.position = building->Position, .buildingType = jumpBuildingType};
}

std::optional<FortPos> getFortPos(int dungeonId) {
    // Two steps lead to the place: the dungeon's FortId from the settings table, then the entry
    // with that Id in the configured fort list.
    const int fortId = getSettingMod::getElementInGSettingTable("TcDungeon", "Id", dungeonId)["FortId"].asInt();
    const auto fort = std::ranges::find(*forts, fortId, &FortPos::Id);
    if (fort == forts->end()) return {};
    return *fort;
}

}  // namespace taskMod
