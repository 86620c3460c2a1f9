/*
 * Turns the level tables, the player's buildings and the buffs into the figures and texts of the
 * building panels. A `Figure` reads one number from a level's row; nextLevelEffects applies it to
 * two neighbouring rows through `Step`, while levelTable applies it to every row through `Column`.
 * Other functions answer what holds an upgrade back, which guard comes next and which plot page to
 * open. Nothing here changes the city, and the results are computed afresh on each call.
 */
#include "game/city/model/levelFigures.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/tables/getSettingMod.h"
#include "game/city/model/buildingOutput.h"
#include "game/city/model/cityGuide.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"

namespace levelFigures {
namespace {

using Level = BuildingLevelRow;
using Figure = std::function<std::int64_t(const Level&)>;
using getSettingMod::getEnvCfg;

constexpr std::array recruitHalls{12, 16, 17, 18};
// One offset serves both directions, in resourceOf and missingOutputReason. That needs the four
// plot types to follow the same order as their resources, without gaps.
constexpr int plotTypeOffset = buildingType::ironMine - resourceType::iron;

struct Stored {
    int resource;
    const char* name;
};
// The order here is the order of the storehouse's rows and of its table columns.
constexpr Stored storedResources[] = {{resourceType::wood, "木材"},
                                      {resourceType::food, "粮食"},
                                      {resourceType::iron, "铁矿"},
                                      {resourceType::mithril, "秘银"}};

// Builds a reader for one field of a level's SpecialCfg. `base` is added on every level, so it
// belongs in totals but cancels out of a difference between two built levels.
Figure special(int BuildingEffects::*field, int base = 0) {
    return [field, base](const Level& row) { return base + row.SpecialCfg.*field; };
}

Figure output(int resource) {
    return [resource](const Level& row) { return nth(row.Output, resource); };
}

Figure capacity(int resource) {
    return [resource](const Level& row) { return nth(row.Capacity, resource); };
}

int baseHelpSeconds() {
    return getEnvCfg("AllianceInitHelpReduceSecond", 0);
}

int baseHelpCount() {
    return getEnvCfg("AllianceInitHelpLimit", 0);
}

// The fixed part is added after the percentage and so is not raised by it; rounding comes last, on
// the sum.
std::int64_t buffed(std::int64_t figure, const buffMod::BuffAddition& buff) {
    return logicMod::roundDown(logicMod::raiseByPercent(figure, buff.percent) + buff.fixed);
}

/// The step from a level to the next. An unbuilt building has nothing yet, and the top level gains nothing.
struct Step {
    // Null while the building is unbuilt; `next` is null at the top level.
    Ref<const Level> current;
    Ref<const Level> next;

    // Only `value` carries the buff, while `increase` is the plain difference of the rows. Figures
    // of 1000 now and 1200 next give an increase of 200, whatever the buff. Without a current row
    // the value is 0, so a fixed buff does not show on a building that does not stand yet.
    Effect effect(std::string label, const Figure& figure, const buffMod::BuffAddition& buff = {}) const {
        const std::int64_t now = current ? figure(*current) : 0;
        return {.label = std::move(label),
                .value = current ? buffed(now, buff) : 0,
                .increase = next ? figure(*next) - now : 0};
    }
};

Effects storehouseEffects(const Step& step) {
    const auto protection = buffMod::getBuffAddition(buffType::storeProtection);
    Effects effects{.heading = "保护量"};
    for (const auto& stored : storedResources) {
        auto& row = effects.rows.emplace_back(step.effect("", capacity(stored.resource), protection));
        row.resource = stored.resource;
        // For an unbuilt storehouse the increase is the whole first-level capacity, so the
        // protection buff is applied to it here. From level 1 on, the buff already sits in
        // `value`.
        if (!step.current) row.increase = buffed(row.increase, protection);
    }
    return effects;
}

Effects allianceHallEffects(const Step& step) {
    auto seconds = step.effect("帮助时间(秒): ", special(&BuildingEffects::ReduceSecondAdd));
    auto count = step.effect("帮助次数: ", special(&BuildingEffects::HelpLimitAdd));
    // The base is added after the step and only to `value`. Given to `special` instead, it would
    // count as a gain in the increase of an unbuilt hall, where the present figure is taken as 0.
    seconds.value += baseHelpSeconds();
    count.value += baseHelpCount();
    return {"详情", {seconds, count}};
}

// Output and capacity have separate bonuses, each picked from a list by the same resource index.
Effects plotEffects(const Step& step, int resource) {
    const double outputPercent = nth(buildingMod::getAllResourceOutputAddition(), resource);
    const double capacityPercent = nth(buildingMod::getAllResourceCapacityAddition(), resource);
    return {"详情",
            {step.effect("每小时产量: ", output(resource), {.percent = outputPercent}),
             step.effect("容量: ", capacity(resource), {.percent = capacityPercent})}};
}

/// The first amount that is not 0; without one, the placeholder stays.
std::string firstAmount(const ResVector* amounts, std::string_view field) {
    if (!amounts) return std::string(field);
    const auto amount = std::ranges::find_if(*amounts, [](std::int64_t each) { return each != 0; });
    return amount == amounts->end() ? std::string(field) : logicMod::transNum(*amount);
}

// A table column: its heading and the function that writes its cell for a level's row. A text
// field such as `LvDesc` can serve as that function directly.
struct Column {
    std::string title;
    std::function<std::string(const Level&)> cell;
};

Column numbers(std::string title, Figure figure, std::string unit = "") {
    return {std::move(title), [figure, unit](const Level& row) { return logicMod::transNum(figure(row)) + unit; }};
}

/// Those between the level and the fight power.
std::optional<std::vector<Column>> columnsOf(int type) {
    using Columns = std::vector<Column>;
    if (isPlotType(type)) {
        return Columns{numbers("产量/小时", output(resourceOf(type))), numbers("容量", capacity(resourceOf(type)))};
    }
    if (isRecruitHall(type)) {
        return Columns{numbers("招募上限", special(&BuildingEffects::ProduceLimit)), {"效果", &Level::LvDesc}};
    }
    switch (type) {
        case buildingType::mainHall:
            return Columns{{"解锁效果", &Level::LvDesc}};
        case buildingType::researchHall:
            // An empty list still yields a table, with just the level and the fight power. The
            // default's empty optional yields no table at all.
            return Columns{};
        case buildingType::drillHall:
            return Columns{numbers("统率", special(&BuildingEffects::Leadership))};
        case buildingType::hospital:
            return Columns{numbers("容量", special(&BuildingEffects::HurtDisciple))};
        case buildingType::allianceHall:
            // Each cell shows a level's full total, so here the base goes into every row, unlike
            // in allianceHallEffects.
            return Columns{numbers("帮助时间(秒)", special(&BuildingEffects::ReduceSecondAdd, baseHelpSeconds())),
                           numbers("帮助次数", special(&BuildingEffects::HelpLimitAdd, baseHelpCount()))};
        case buildingType::academy:
            return Columns{numbers("哨塔建造加速", special(&BuildingEffects::ReduceTime), "%"),
                           numbers("耐久", special(&BuildingEffects::Durable)),
                           numbers("可视半径(里)", special(&BuildingEffects::WatchRange))};
        case buildingType::storehouse: {
            Columns columns;
            // One column per stored resource, with the plain table capacity; the protection buff
            // is left out.
            for (const auto& [resource, name] : storedResources) columns.push_back(numbers(name, capacity(resource)));
            return columns;
        }
        default:
            return {};
    }
}

/// From 1; 1 too for what the list lacks.
int placeIn(const auto& list, int value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? 1 : static_cast<int>(found - list.begin()) + 1;
}

}  // namespace

int levelAt(int position) {
    const auto building = buildingMod::getBuildingInfo(position);
    // The bounds leave room for the arithmetic on a level that the server made up.
    return building ? std::clamp(building->Level, 0, 9999) : 0;
}

bool isRecruitHall(int type) {
    return std::ranges::count(recruitHalls, type) > 0;
}

bool isPlotType(int type) {
    // A range test, which holds only while the four plot types are numbered consecutively from the
    // iron mine to the mithril mine.
    return type >= buildingType::ironMine && type <= buildingType::mithrilMine;
}

int resourceOf(int type) {
    return type - plotTypeOffset;
}

Effects nextLevelEffects(int type, int level) {
    // At level 0 the second lookup asks for level 1, so an unbuilt building shows what its first
    // level brings.
    const Step step{buildingMod::getTcBuildingLevel(type, level),
                    buildingMod::getTcBuildingLevel(type, logicMod::plusOne(level))};
    if (isPlotType(type)) return plotEffects(step, resourceOf(type));
    if (isRecruitHall(type)) return {"详情", {step.effect("招募上限 : ", special(&BuildingEffects::ProduceLimit))}};
    switch (type) {
        case buildingType::storehouse:
            return storehouseEffects(step);
        case buildingType::allianceHall:
            return allianceHallEffects(step);
        case buildingType::drillHall:
            return {"统率", {step.effect("", special(&BuildingEffects::Leadership))}};
        case buildingType::hospital:
            return {"容量",
                    {step.effect("", special(&BuildingEffects::HurtDisciple),
                                 buffMod::getBuffAddition(buffType::hospitalCapacity))}};
        default:
            return {};
    }
}

Ref<const DiscipleRow> nextUnlock(int position, int level) {
    // The job is the position's place in the configured list: the third position there recruits
    // job 3. A position that is not listed counts as job 1.
    const int job = placeIn(getEnvCfg<std::vector<int>>("RecruitBuildingPos"), position);
    for (const auto& guard : getSetting::TcDisciple) {
        // Returns the first match in table order, so it is the nearest unlock only if each job's
        // guards are listed by rising `UnlockLevel`.
        if (guard.Job == job && guard.UnlockLevel > level) return &guard;
    }
    return {};
}

Row<Building> blockingUpgrade() {
    const auto queue = buildingMod::getDoingUpgradeBuild();
    // The empty check is needed besides the size check: with a limit of 0 an empty queue would
    // count as full, and `min` must not be called on an empty range.
    if (queue.empty() || std::ssize(queue) < logicMod::getQueueLimit(logicMod::QueueKind::build)) return {};
    return std::ranges::min(queue, {},
                            [](const Row<Building>& each) { return common::dateToSec(each->UpgradeEndTime); });
}

bool meetsPremise(int type, int level) {
    return buildingMod::getBuildingMaxLevel(type).level >= level;
}

bool meetsPremises(const BuildingLevelRow& next) {
    // Each premise is a pair of building type and required level. Without premises the answer is
    // true.
    return std::ranges::all_of(next.Premise,
                               [](const auto& premise) { return meetsPremise(premise.first, premise.second); });
}

bool canAfford(const BuildingLevelRow& next) {
    // Compares need and stock resource by resource with <=, so having exactly the needed amount is
    // enough. One shortage, or lists of different length, gives false.
    return std::ranges::equal(next.Need, logicMod::getResValue(), std::less_equal{});
}

std::string description(int type, int level) {
    const auto building = buildingMod::getTcBuilding(type);
    // Level 0 is raised to 1, so an unbuilt building is described with its first level's figures.
    // The speed below is taken from level 1 at every level.
    const auto row = buildingMod::getTcBuildingLevel(type, std::max(level, 1));
    const auto first = buildingMod::getTcBuildingLevel(type, 1);
    return common::fill(building ? building->Description : "",
                        {{"{output}", firstAmount(row ? &row->Output : nullptr, "{output}")},
                         {"{capacity}", firstAmount(row ? &row->Capacity : nullptr, "{capacity}")},
                         {"{speed}", std::to_string(first ? first->ProduceSpeedUp : 0)}});
}

std::optional<LevelTable> levelTable(int type) {
    auto columns = columnsOf(type);
    if (!columns) return {};
    columns->push_back(numbers("战斗力", &Level::FightPower));

    LevelTable table{.titles = {"等级"}};
    for (const auto& column : *columns) table.titles.push_back(column.title);
    for (const auto& level : buildingMod::getTcBuildingLevel(type)) {
        // The level number is counted from the rows done so far, not read from the row, so the
        // table must list its levels from 1 upwards without gaps.
        std::vector cells{std::to_string(table.rows.size() + 1)};
        for (const auto& column : *columns) cells.push_back(column.cell(level));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

int initialPlotPage() {
    // A plot recommended by the guide goes before the count of what is built.
    if (const auto wanted = cityGuide::recommendedPlot()) return placeIn(plotPages, *wanted);
    const int enough = getEnvCfg("OneResBuildingMaxNum", 0);
    for (const int type : plotPages) {
        // Picks the first page whose type is still short of the setting. With a setting of 3,
        // three lumber yards and one farm open page 2. When no type is short, as with a setting of
        // 0, page 1 opens.
        if (buildingMod::getResBuildingNum(type) < enough) return placeIn(plotPages, type);
    }
    return 1;
}

std::optional<std::string> missingOutputReason(int resource) {
    const int type = resource + plotTypeOffset;
    if (buildingMod::getResBuildingNum(type) > 0) return {};
    // The building's own row says when it opens, as it does for the build chooser and the world map.
    const auto design = buildingMod::getBuildingCfg(type);
    // Without a row the level counts as 0, so the text falls to the "not built yet" form instead
    // of naming an unlock level.
    const int unlockLevel = design ? design->UnlockLevel : 0;
    const auto lockedOrMissing = [&](const char* name) {
        // With an unlock level of 10 and a main hall at 7, iron gives "正殿10级解锁铁矿场"; from hall
        // level 10 on it gives "尚未建造铁矿场".
        return buildingMod::getMainBuildingLevel() < unlockLevel ? fmt::format("正殿{}级解锁{}", unlockLevel, name)
                                                                 : fmt::format("尚未建造{}", name);
    };
    switch (resource) {
        case resourceType::wood:
            return "尚未建造木材场";
        case resourceType::food:
            return "尚未建造农场";
        case resourceType::iron:
            return lockedOrMissing("铁矿场");
        case resourceType::mithril:
            return lockedOrMissing("秘银场");
        default:
            return {};
    }
}

}  // namespace levelFigures
