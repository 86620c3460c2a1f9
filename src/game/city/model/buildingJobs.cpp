/*
 * Builds, from different kinds of records, one common description of a running job: full duration,
 * end time, button frame and, where the alliance can help, a way to ask. End times become seconds
 * so that they can be compared with the server clock. A help entry holds a function that reaches
 * the record's flag, so asking and checking work on the live record.
 */
#include "game/city/model/buildingJobs.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/model/show.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/serviceArithmetic.h"

namespace buildingJobs {

bool Help::canAsk() const {
    return isAskHelp() != 1 && allianceMod::getAllianceInfo();
}

void Help::ask() const {
    // The reply arrives later, when this `Help` may be gone, so the lambda copies the accessor
    // instead of capturing `this`. The flag is set only in the reply's callback.
    allianceAction::request_11102(position, type, [mark = isAskHelp](const Reply&) {
        show::message("成功请求帮助");
        mark() = 1;
    });
}

std::int64_t Job::secondsLeft() const {
    return endTime - serverClock::now();
}

// Durations are listed under the level being built: an upgrade from 4 looks up level 5. A missing
// row gives a total of 0.
Job upgrade(const Row<Building>& building, int fromLevel) {
    return {.totalTime =
                buildingMod::getBuildingLevelUpTime(building->BuildingType, logicMod::plusOne(fromLevel)).value_or(0),
            .endTime = common::dateToSec(building->UpgradeEndTime),
            .buttonName = "btn_building_upgrade",
            .help = Help{building->Position, AllianceHelpType::construction,
                         [building]() -> int& { return building->IsAskHelp; }}};
}

Job tech(const Row<Tech>& study) {
    return {.totalTime = logicMod::getTechLevelUpNeedTime(study->TechId, study->TechLevel).value_or(0),
            .endTime = common::dateToSec(study->UpgradeEndTime),
            .buttonName = "btn_building_study",
            .help = Help{buildingPos::researchHall, AllianceHelpType::research,
                         [study]() -> int& { return study->IsAskHelp; }}};
}

Job disciple(const Row<RecruitBatch>& batch) {
    constexpr int troopClasses = 4;
    const auto troop = logicMod::getDiscipleCfg(batch->DiscipleType);
    // The class becomes part of a frame name, so it is kept within 1 to 4: a `Job` of 7 gives 4,
    // and a type without configuration gives 1.
    const int troopClass = troop ? std::clamp(static_cast<int>(troop->Job), 1, troopClasses) : 1;
    return {.totalTime = logicMod::getDiscipleProduceTime(batch->DiscipleType, batch->ProduceNum),
            .endTime = common::dateToSec(batch->EndTime),
            .buttonName = fmt::format("btn_building_recruit_{}", troopClass),
            .recruits = batch,
            .troopClass = troopClass};
}

Job discipleCure() {
    const auto& cure = runtime::data::TbDiscipleCureQueue;
    std::int64_t seconds = 0;
    // The two lists are read in pairs and the shorter one sets the end: three types with two
    // counts add up two pairs.
    for (std::size_t i = 0; i < std::min(cure.CureTypeList.size(), cure.CureNumList.size()); ++i) {
        seconds += logicMod::calCureDiscipleNeed(cure.CureTypeList[i], cure.CureNumList[i]).seconds;
    }
    return {.totalTime = seconds,
            .endTime = common::dateToSec(cure.EndTime),
            .buttonName = "btn_building_cure",
            .help = Help{buildingPos::hospital, AllianceHelpType::cure,
                         []() -> int& { return runtime::data::TbDiscipleCureQueue.IsAskHelp; }}};
}

Job item(enums::goodsType type, int itemId, std::int64_t number, const std::string& endTime) {
    const auto recipe = logicMod::getItemInFactoryCfg(type, itemId);
    // The whole batch counts as one job: 4 items at a `CostTime` of 30 take 120. An unknown recipe
    // gives 0.
    return {.totalTime = recipe ? recipe->CostTime * number : 0,
            .endTime = common::dateToSec(endTime),
            .buttonName = "btn_building_study"};
}

}  // namespace buildingJobs
