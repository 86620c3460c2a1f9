#include "game/services/model/speedMod.h"

#include "base/fault.h"
#include "core/common/dates.h"
#include "game/city/model/buildingMod.h"
#include "game/city/model/buildingWorks.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/serviceArithmetic.h"
#include "game/shop/model/goodsMod.h"

namespace speedMod {
namespace {

constexpr int anyQueueButMarches = 1;

/// The `AccelerateType` of the items that are made for the kind.
std::optional<int> ownAccelerateType(Kind kind) {
    switch (kind) {
        case Kind::upgrade:
            return 2;
        case Kind::cure:
            return 3;
        case Kind::recruit:
            return 4;
        case Kind::research:
            return 5;
        case Kind::march:
            return 6;
        default:
            return {};
    }
}

std::int64_t cureSeconds(const CureQueue& cure) {
    std::int64_t seconds = 0;
    for (std::size_t i = 0; i < std::min(cure.CureTypeList.size(), cure.CureNumList.size()); ++i) {
        seconds += logicMod::calCureDiscipleNeed(cure.CureTypeList[i], cure.CureNumList[i]).seconds;
    }
    return seconds;
}

}  // namespace

void buildLevelUp_speed(const SpeedUpRequest& request) {
    const auto done = [listener = request.listener](const UpgradeEndedReply&) {
        if (listener) listener();
    };
    if (request.speedType == SpeedType::ingots) {
        buildingMod::useGoldToSpeedBuildingLvUp(request.pointID, done);
    } else {
        buildingMod::useItemToSpeedBuildingLvUp(
            {.Position = request.pointID, .ItemId = request.itemId, .Num = request.itemNum}, done);
    }
}

void recruit_speed(const SpeedUpRequest&) {
    notBuilt("speedMod.recruit_speed");
}

void study_speed(const SpeedUpRequest&) {
    notBuilt("speedMod.study_speed");
}

void cure_speed(const SpeedUpRequest&) {
    notBuilt("speedMod.cure_speed");
}

QueueStatus checkBuildingStatusTime(int position) {
    const auto building = buildingMod::getBuildingInfo(position);
    if (!building) return {.kind = Kind::noBuilding};

    if (building->IsDoingUpgrade != upgradeState::idle) {
        const auto total = buildingMod::getBuildingLevelUpTime(building->BuildingType, building->Level + 1);
        return {Kind::upgrade, total.value_or(0), common::dateToSec(building->UpgradeEndTime)};
    }
    if (position >= buildingPos::trainingRoom && position <= buildingPos::lastRecruitHall) {
        if (const auto batch = logicMod::getRecentDisciple(position)) {
            const auto total = logicMod::getDiscipleProduceTime(batch->DiscipleType, batch->ProduceNum);
            return {Kind::recruit, total, common::dateToSec(batch->EndTime)};
        }
    }
    if (const auto study = logicMod::getRecentTech(); study && position == buildingPos::researchHall) {
        const auto total = logicMod::getTechLevelUpNeedTime(study->TechId, study->TechLevel);
        return {Kind::research, total.value_or(0), common::dateToSec(study->UpgradeEndTime)};
    }
    if (const auto& cure = runtime::data::TbDiscipleCureQueue; cure.isRunning() && position == buildingPos::hospital) {
        return {Kind::cure, cureSeconds(cure), common::dateToSec(cure.EndTime)};
    }
    return {};
}

Rows<BagEntry> filtrateSpeedItems(Kind kind) {
    Rows<BagEntry> fitting;
    for (const auto& entry : goodsMod::getItemTypeList(enums::goodsType::SPEED_ITEM)) {
        const auto type = goodsMod::getItemCfg(entry->ItemType, entry->ItemId).AccelerateType;
        const bool isGeneral = type == anyQueueButMarches && kind != Kind::march;
        if (isGeneral || (type && type == ownAccelerateType(kind))) fitting.push_back(entry);
    }
    return fitting;
}

}  // namespace speedMod
