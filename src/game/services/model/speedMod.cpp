/*
 * Turns a request to hurry a queue into the call that fits it, and tells which queue a building is
 * busy with. The recruit, study and cure entries choose between ingots and items and hand the
 * listener on to discipleMod or techMod. An upgrade goes through the hook speedUpBuilding, while a
 * march is sent from here and its reply applied here. The Kind that checkBuildingStatusTime
 * reports is also what filtrateSpeedItems takes to pick the fitting items.
 */
#include "game/services/model/speedMod.h"

#include "core/common/dates.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/services/model/techMod.h"
#include "game/shop/model/goodsMod.h"
#include "game/world/model/actions.h"

namespace speedMod {
namespace {

// Either time may be absent from the reply; march_speed then keeps the one the march already has.
struct MarchSpeedReply : Reply {
    std::optional<std::string> StartTime;
    std::optional<std::string> EndTime;
};
RECORD(MarchSpeedReply, StartTime, EndTime)

constexpr int anyQueueButMarches = 1;

/// The `AccelerateType` of the items that are made for the kind.
std::optional<int> ownAccelerateType(Kind kind) {
    // These numbers are item types and not the values of Kind: recruit is 2 in Kind but 4 here,
    // and cure is 5 there but 3 here.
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
        // An idle or missing building has no queue, and so no items of its own.
        default:
            return {};
    }
}

std::int64_t cureSeconds(const CureQueue& cure) {
    std::int64_t seconds = 0;
    // Types and counts pair up by index, so the shorter list ends the loop and an entry without
    // its partner is left out.
    for (std::size_t i = 0; i < std::min(cure.CureTypeList.size(), cure.CureNumList.size()); ++i) {
        seconds += logicMod::calCureDiscipleNeed(cure.CureTypeList[i], cure.CureNumList[i]).seconds;
    }
    return seconds;
}

}  // namespace

void buildLevelUp_speed(const SpeedUpRequest& request) {
    speedUpBuilding(request);
}

void recruit_speed(const SpeedUpRequest& request) {
    const auto& queue = logicMod::getDiscipleProduceQueue(request.pointID);
    // Only the front batch is hurried. With nothing in the queue the call ends here, and the
    // listener does not run.
    if (queue.empty()) return;
    if (request.speedType == SpeedType::ingots) {
        discipleMod::discipleRecruitingSpeedUseGold(*queue.front(), request.listener);
    } else {
        discipleMod::discipleRecruitingSpeedUseItem(*queue.front(), request.itemId, request.itemNum, request.listener);
    }
}

void study_speed(const SpeedUpRequest& request) {
    const auto queue = techMod::getUpgradeTechList();
    // The list follows the technique table and includes any study that is not idle, so its front
    // is the first of these in the table, not necessarily the one that ends soonest.
    if (queue.empty()) return;
    if (request.speedType == SpeedType::ingots) {
        techMod::techStudySpeedUseGold(queue.front()->TechId, request.listener);
    } else {
        techMod::techStudySpeedUseItem(queue.front()->TechId, request.itemId, request.itemNum, request.listener);
    }
}

void cure_speed(const SpeedUpRequest& request) {
    if (request.speedType == SpeedType::ingots) {
        discipleMod::discipleCureSpeedUseGold(request.listener);
    } else {
        discipleMod::discipleCureSpeedUseItem(request.itemId, request.itemNum, request.listener);
    }
}

void march_speed(const SpeedUpRequest& request) {
    const auto march = logicMod::getFightRecordData(request.fightId);
    // The march's current status goes into the request, so without a record there is nothing to
    // send.
    if (!march) return;
    const worldActions::MarchChangeRequest change{.ItemId = request.itemId,
                                                  .FightId = request.fightId,
                                                  .Status = march->Status,
                                                  .IsAllianceFight = request.isAllianceFight};
    // The reply can come after the request object is gone, so the lambda keeps its own copies of
    // the march handle and the listener.
    worldActions::speedUpMarch.exchange(change, [march, done = request.listener](const Value& value) {
        const auto reply = readReply<MarchSpeedReply>(value);
        // A refusal leaves both times as they were and skips the listener.
        if (!reply.ok()) return netProtocol::showRefusal(reply);
        march->StartTime = reply.StartTime.value_or(march->StartTime);
        march->EndTime = reply.EndTime.value_or(march->EndTime);
        if (done) done();
    });
}

std::int64_t secondsSaved(int itemId, std::int64_t number) {
    constexpr int usualSeconds = 300;
    const auto item = logicMod::getSpeedItmeCfg(enums::goodsType::SPEED_ITEM, itemId);
    // An item without a row, or without a positive ReduceSecond, counts as 300 seconds, so 3 of
    // them save 900.
    return number * (item && item->ReduceSecond > 0 ? item->ReduceSecond : usualSeconds);
}

QueueStatus checkBuildingStatusTime(int position) {
    const auto building = buildingMod::getBuildingInfo(position);
    if (!building) return {.kind = Kind::noBuilding};

    // Tested before any service, so a building under upgrade reports the upgrade even if its
    // recruits, study or cure are also under way.
    if (building->IsDoingUpgrade != upgradeState::idle) {
        // Level is the one already reached, so the total is looked up for the level after it. A
        // missing time counts as 0.
        const auto total =
            buildingMod::getBuildingLevelUpTime(building->BuildingType, logicMod::plusOne(building->Level));
        return {Kind::upgrade, total.value_or(0), common::dateToSec(building->UpgradeEndTime)};
    }
    // Each of these positions has its own batches, so the lookup takes the position. Without a
    // batch the checks below still run, and the result ends as idle if none fits.
    if (position >= buildingPos::trainingRoom && position <= buildingPos::lastRecruitHall) {
        if (const auto batch = logicMod::getRecentDisciple(position)) {
            const auto total = logicMod::getDiscipleProduceTime(batch->DiscipleType, batch->ProduceNum);
            return {Kind::recruit, total, common::dateToSec(batch->EndTime)};
        }
    }
    // The study is looked up without a position, so the comparison ties it to the research hall.
    // The cure below is tied to the hospital in the same way.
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
        // The general type fits every kind but a march, which takes only items made for it.
        const bool isGeneral = type == anyQueueButMarches && kind != Kind::march;
        // An item without a type fits nothing, even for a kind where ownAccelerateType is empty
        // too.
        if (isGeneral || (type && type == ownAccelerateType(kind))) fitting.push_back(entry);
    }
    return fitting;
}

}  // namespace speedMod
