/*
 * Sends the requests for recruiting, curing and dismissing guards, and applies the outcome to the
 * local records when the reply arrives. A recruit batch goes through `discipleRecruiting`, perhaps
 * a speed-up, and then `discipleRecruitingComplete`, which alone turns it into guards. A cure has
 * no separate collecting: the reply that ends it also heals the wounded. Prices and remaining
 * times are worked out here rather than read from the replies, while the ingots held come from the
 * reply. Handlers change the records first and run the caller's callback last, except in
 * `discipleCureComplete`.
 */
#include "game/services/model/discipleMod.h"

#include "base/json.h"
#include "core/common/dates.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/buildingMod.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/rules/troopCounts.h"
#include "game/services/model/actions.h"
#include "game/services/model/disciple.h"
#include "game/services/model/speedMod.h"
#include "game/shop/model/roleRtUtils.h"

namespace discipleMod {
namespace {

using servicesActions::CureReply;
using servicesActions::RecruitReply;

using namespace runtime::data;

// For an unknown type the name is left out and only the text in `what` is shown.
void announce(int discipleType, const char* what) {
    const auto troop = logicMod::getDiscipleCfg(discipleType);
    show::message((troop ? troop->Name : "") + what);
}

// Moves the end to the present but leaves the batch in its queue, so the guards are still to be
// collected.
void discipleRecruitingSpeedComplete(const RecruitBatch& batch) {
    models::disciple::updateDiscipleTime(batch.BuildingPos, batch.Id, serverClock::nowText());
    announce(batch.DiscipleType, "加速完成");
}

// Reads `reply.WudaoLevel` without a test, so the caller must have made sure that it is present.
void gainWudao(const RecruitReply& reply, const RecruitBatch& batch, std::int64_t fightPower) {
    const int oldLevel = std::exchange(Role.WudaoLevel, *reply.WudaoLevel);
    // Without a value in the reply the current experience is exchanged for itself, so old and new
    // compare equal below.
    const auto oldExp = std::exchange(Role.WudaoExp, reply.WudaoExp.value_or(Role.WudaoExp));
    // Both numbers have to be unchanged for `noExperience`, because experience may read the same
    // after a new level: level 3 with 50 and level 4 with 50 is still a gain.
    celebrate::recruits({.oldLevel = oldLevel,
                         .newLevel = Role.WudaoLevel,
                         .fightPower = fightPower,
                         .discipleType = batch.DiscipleType,
                         .count = batch.ProduceNum,
                         .noExperience = oldLevel == Role.WudaoLevel && oldExp == Role.WudaoExp});
}

void finishCure(const CureReply& reply) {
    models::disciple::discipleCureComplete(reply.CureDisciple);
    show::message("侍卫治疗完成!");
}

}  // namespace

int getTrainDiscipleNum(int position) {
    return static_cast<int>(logicMod::getDiscipleProduceQueue(position).size());
}

std::int64_t getHospitalCapacity() {
    return logicMod::roundDown(getHospitalCapacityUnrounded());
}

double getHospitalCapacityUnrounded() {
    const auto hospital = buildingMod::getBuildingInfo(buildingPos::hospital);
    // A missing hospital is looked up as level 0, and a level without a row ends in the 0 below.
    const auto level = buildingMod::getTcBuildingLevel(buildingType::hospital, hospital ? hospital->Level : 0);
    if (!level) return 0;
    return buffMod::countFinalValues(buffType::hospitalCapacity, level->SpecialCfg.HurtDisciple);
}

logicMod::CureNeed getCureNeed(const TroopMap& troops) {
    logicMod::CureNeed sum;
    for (const auto& [type, count] : troops) {
        const auto need = logicMod::calCureDiscipleNeed(type, count);
        // Adds the resources position by position, so both lists must use the same order. The
        // seconds add up as well: types that need 60 and 90 give 150, as one cure treats them all
        // in turn.
        std::ranges::transform(sum.resources, need.resources, sum.resources.begin(), std::plus{});
        sum.seconds += need.seconds;
    }
    return sum;
}

bool coversCureFood(const logicMod::CureNeed& need, std::int64_t heldFood) {
    return nth(need.resources, resourceType::food) <= heldFood;
}

void discipleRecruiting(int position, int discipleType, std::int64_t count, Callback callback) {
    // Counts finished batches that are not yet collected too, as they stay in the queue. With a
    // limit of 1, one such batch blocks the next.
    if (getTrainDiscipleNum(position) >= logicMod::getQueueLimit(logicMod::QueueKind::disciple)) {
        show::question({.content = "当前练功房侍卫招募队列已满。"});
        return;
    }
    const auto troop = logicMod::getDiscipleCfg(discipleType);
    if (!troop) return show::refusal("该侍卫暂不可招募");
    ResVector price = troop->Need;
    // The price of one guard times the count: 20 of a resource for each of 50 guards makes 1000.
    // The handler captures the result by value, so what is taken off later is what was computed
    // before sending.
    for (auto& amount : price) amount *= count;
    const servicesActions::RecruitRequest request{
        .DiscipleType = discipleType, .Count = count, .BuildingPos = position};
    servicesActions::recruit.send(request, [=](const RecruitReply& reply) {
        rtUtils::role::reduceAllResNum(price);
        models::disciple::addDiscipleQueue({reply.QueueId, discipleType, count, reply.EndTime, position});
        if (callback) callback();
    });
}

void discipleRecruitingComplete(const Row<RecruitBatch>& batch, Callback callback) {
    const servicesActions::RecruitQueueRequest request{.QueueId = batch->Id, .BuildingPos = batch->BuildingPos};
    const auto collect = [=](const RecruitReply& reply) {
        // Taken before the guards are added, so that the difference afterwards is what this batch
        // brought: 1000 before and 1120 after give 120.
        const auto powerBefore = fightPowerMod::getDiscipleFightPower();
        // The captured row handle is still read after this removal, for the type, the number and
        // the messages.
        models::disciple::deleteDiscipleQueue(batch->BuildingPos, batch->Id);
        models::disciple::addDisciple(batch->DiscipleType, batch->ProduceNum);
        if (reply.WudaoLevel) gainWudao(reply, *batch, fightPowerMod::getDiscipleFightPower() - powerBefore);
        announce(batch->DiscipleType, "招募完成");
        if (callback) callback();
    };
    // Stat 1 only means that the batch is not ready and gets a text of its own; other refusals
    // take the common path.
    const auto refuse = [](const RecruitReply& reply) {
        constexpr int notYet = 1;
        if (reply.Stat == notYet) {
            show::refusal("侍卫尚未完成招募");
        } else {
            netProtocol::showRefusal(reply);
        }
    };
    servicesActions::collectRecruits.send(request, collect, refuse);
}

void discipleRecruitingSpeedUseGold(const RecruitBatch& batch, Callback callback) {
    const servicesActions::RecruitQueueRequest request{.QueueId = batch.Id, .BuildingPos = batch.BuildingPos};
    // Capturing by value copies the whole batch, so the caller's reference need not outlive the
    // request.
    servicesActions::finishRecruitWithIngots.send(request, [=](const RecruitReply& reply) {
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        discipleRecruitingSpeedComplete(batch);
        if (callback) callback();
    });
}

void discipleRecruitingSpeedUseItem(const RecruitBatch& batch, int itemId, std::int64_t number, Callback callback) {
    servicesActions::speedUpRecruits.send(
        {.ItemId = itemId, .Num = number, .Pos = batch.BuildingPos}, [=](const Reply&) {
            // Starts from the end time the batch had when the request was sent. If it ends in 300
            // seconds and the items save 300, the result equals the present and the batch is done.
            const auto endTime = common::dateToSec(batch.EndTime) - speedMod::secondsSaved(itemId, number);
            // A batch that the items finish is first shortened, and then marked as done: each is told.
            models::disciple::updateDiscipleTime(batch.BuildingPos, batch.Id, common::secToDate(endTime));
            if (endTime <= serverClock::now()) {
                discipleRecruitingSpeedComplete(batch);
            } else {
                show::message("加速成功");
            }
            if (callback) callback();
        });
}

void discipleCure(const TroopMap& troops, Callback callback) {
    // The field is a string, so the troop map is encoded to JSON text first instead of being
    // nested in the request.
    servicesActions::cure.send({.CureDisciple = json::encode(toValue(troops))}, [=](const CureReply& reply) {
        // Computed again from the captured troops, which are also the ones entered in the cure
        // queue below.
        rtUtils::role::reduceAllResNum(getCureNeed(troops).resources);
        models::disciple::addDiscipleCureQueue(reply.CureQueueId, reply.EndTime, troops);
        if (callback) callback();
    });
}

// Three endings lead to `onSettled`: success and "not yet" pass false, a real refusal or the last
// handler passes true. A caller that polls can therefore ask again after a false without having
// shown the player anything.
void discipleCureComplete(const WireId& cureQueueId, std::function<void(bool isRefused)> onSettled) {
    constexpr int notYet = 1;
    const auto finish = [onSettled](const CureReply& reply) {
        // Runs before the records change, so `onSettled` still sees the cure in its queue.
        onSettled(false);
        finishCure(reply);
        show::refreshCity();
    };
    const auto refuse = [onSettled](const CureReply& reply) {
        onSettled(reply.Stat != notYet);
        if (reply.Stat != notYet) netProtocol::showRefusal(reply);
    };
    servicesActions::checkCure.send({.CureQueueId = cureQueueId}, finish, refuse, [onSettled] { onSettled(true); });
}

void discipleCureSpeedUseGold(Callback callback) {
    servicesActions::finishCureWithIngots.send({}, [callback](const CureReply& reply) {
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        finishCure(reply);
        if (callback) callback();
    });
}

void discipleCureSpeedUseItem(int itemId, std::int64_t number, Callback callback) {
    servicesActions::speedUpCure.send({.ItemId = itemId, .Num = number}, [=](const CureReply& reply) {
        // Reads the cure's end when the reply arrives, not when the request was sent, so a change
        // made in between is counted.
        const auto endTime = common::dateToSec(TbDiscipleCureQueue.EndTime) - speedMod::secondsSaved(itemId, number);
        // The two clocks may differ by a second, so a reply without the cured leaves the cure to the HUD's poll.
        if (!reply.CureDisciple.empty() && endTime <= serverClock::now()) {
            finishCure(reply);
        } else {
            models::disciple::updateDiscipleCureTime(common::secToDate(endTime));
            show::message("加速成功");
        }
        if (callback) callback();
    });
}

void dismiss(int discipleType, std::int64_t number, bool wounded, Callback dismissed) {
    // Healthy and wounded differ only in the action and in the counter that is reduced; the rest
    // is shared.
    const auto& action = wounded ? servicesActions::dismissWounded : servicesActions::dismissHealthy;
    action.send({.DiscipleType = discipleType, .Number = number}, [=](const Reply&) {
        if (const auto troop = logicMod::getDiscipleInfo(discipleType)) {
            auto& count = wounded ? troop->RepairCount : troop->Count;
            // Takes off no more than there are, so the count stops at 0: 30 held and 50 dismissed
            // leave 0. The totals derived from the counts are then recomputed for this type.
            count -= std::min(count, number);
            logicMod::recountDiscipleTotals({discipleType});
        }
        if (dismissed) dismissed();
    });
}

}  // namespace discipleMod
