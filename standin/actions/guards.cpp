// Recruiting and curing.
#include <algorithm>
#include <cmath>

#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/progress.h"
#include "standin/speedUps.h"
#include "standin/troops.h"

using namespace standin;

namespace {

constexpr int recruitSpeedBuff = 34;
constexpr int cureSpeedBuff = 36;
constexpr int cureCostBuff = 37;

// Queues are keyed by the building position as text, and a position without one gets an empty list
// on first use.
Value& queueOf(Game& game, const Value& position) {
    Value& queue = game.data["TbDiscipleQueueData"][position.asText()];
    setDefault(queue, Value::list());
    return queue;
}

Value& requireBatch(Game& game, const Value& request) {
    return requireRow(queueOf(game, request["BuildingPos"]), {{"Id", request["QueueId"]}}, "招募队列不存在");
}

// An empty map stands for no cure, so EndTime decides whether one is running.
Value& requireCure(Game& game) {
    Value& cure = game.data["TbDiscipleCureQueue"];
    require(cure.has("EndTime"), "没有正在治疗的侍卫");
    return cure;
}

void finishCure(Game& game, Value& reply) {
    // The queue is emptied first and the cure kept as a local value, so it cannot be paid out
    // twice and stays whole while the troop data changes below.
    const Value cure = std::exchange(game.data["TbDiscipleCureQueue"], Value::map());
    for (std::size_t i = 0; i < cure["CureTypeList"].items().size(); ++i) {
        const Value& type = cure["CureTypeList"].at(i);
        Value& wounded = requireRow(game.data["TbDiscipleData"], {{"DiscipleType", type}})["RepairCount"];
        // Some may have been dismissed meanwhile.
        const int number = std::min(cure["CureNumList"].at(i).asInt(), wounded.asInt());
        // The healed leave RepairCount, and the grant adds them to Count and Total. If 50 were to
        // be cured but only 30 wounded remain, 30 move over.
        add(wounded, -number);
        grant(game, static_cast<int>(enums::goodsType::DISCIPLE), type.asInt(), number);
        reply["CureDisciple"][type.asText()] = number;
    }
}

}  // namespace

ACTION(10303) {
    const Value& troop = tableRow("TcDisciple", {{"DiscipleType", request["DiscipleType"]}, {"CanProduce", 1}});
    const Value* hall = findBuilding(game, request["BuildingPos"].asInt());
    // Job counts from 1 and the list from 0, so Job 1 belongs to the first position. Each job thus
    // has one hall that may recruit it.
    const Value& ownHall = env("RecruitBuildingPos").at(troop["Job"].asInt() - 1);
    require(hall && ownHall.asInt() == request["BuildingPos"].asInt(), "该练功房不能招募此侍卫");
    require(hall->get("Level").asInt() >= troop["UnlockLevel"].asInt(), "练功房等级不足");
    const int count = request["Count"].asInt();
    const Value& level = buildingLevelRow(hall->get("BuildingType").asInt(), hall->get("Level").asInt());
    // The limit depends on the level of the hall and holds for a single batch, not for the whole
    // queue.
    require(count > 0 && count <= level["SpecialCfg"]["ProduceLimit"].asInt(), "招募数量有误");
    Value& queue = queueOf(game, request["BuildingPos"]);
    require(std::ssize(queue.items()) < env("DiscipleQueueSize").asInt(), "招募队列已满");

    chargeResources(game, troop["Need"], count);
    // The time for one guard is rounded up before it is multiplied: 2.5 seconds for 10 guards make
    // 30, not 25, before the buff shortens them. The span starts now, whatever other batches are
    // in the queue.
    const Seconds span = buff(game, recruitSpeedBuff).shorten(std::ceil(troop["ProduceTime"].asNumber()) * count);
    merge(reply, {{"QueueId", game.newId("recruits")}, {"EndTime", game.timeIn(span)}});
    queue.push({{"Id", reply["QueueId"]},
                {"DiscipleType", troop["DiscipleType"]},
                {"ProduceNum", count},
                {"EndTime", reply["EndTime"]},
                {"BuildingPos", ownHall}});
}

ACTION(10305) {
    Value& batch = requireBatch(game, request);
    reply["GameGold"] = chargeMinutesLeft(game, batch["EndTime"]);
    // Paying only ends the wait. The batch stays in the queue until action 10306 hands over the
    // guards.
    batch["EndTime"] = game.timeIn();
}

ACTION(10306) {
    // The batch is copied because its row is removed before the grant and the counts below use it.
    const Value batch = requireBatch(game, request);
    require(game.secondsUntil(batch["EndTime"]) <= 0, "招募尚未完成");
    removeRows(queueOf(game, request["BuildingPos"]), pick(batch, {"Id"}));
    grant(game, static_cast<int>(enums::goodsType::DISCIPLE), batch["DiscipleType"].asInt(),
          batch["ProduceNum"].asInt());
    countDeed(game, Deed::recruit, batch["ProduceNum"].asInt());
    advancePath(game, "Wudao", {{batch["DiscipleType"].asText(), batch["ProduceNum"]}}, reply);
}

ACTION(10320) {
    auto& batches = queueOf(game, request["Pos"]).editItems();
    require(!batches.empty(), "招募队列不存在");
    // The items work on the oldest batch in the list, which must still be collected through 10306
    // afterwards.
    useSpeedItems(game, request, batches.front()["EndTime"]);
}

ACTION(10310) {
    // One cure runs at a time, though it may cover several types of guards.
    require(!game.data["TbDiscipleCureQueue"].has("EndTime"), "已有侍卫正在治疗");
    const Value chosen = decoded(request["CureDisciple"]);
    require(!chosen.fields().empty(), "请选择要治疗的侍卫");

    Value cure{{"Id", game.newId("cure")}, {"CureTypeList", Value::list()}, {"CureNumList", Value::list()}};
    // The loop below writes by index, so there must be a slot for each entry of resourceFields.
    Value price = Value::list({0, 0, 0, 0, 0});
    double seconds = 0;
    for (const auto& [type, number] : chosen.fields()) {
        const Value& guards = requireRow(game.data["TbDiscipleData"], {{"DiscipleType", type}});
        require(number.asInt() > 0 && number.asInt() <= guards["RepairCount"].asInt(), "受伤侍卫数量不足");
        const Value& troop = tableRow("TcDisciple", {{"DiscipleType", type}});
        for (std::size_t i = 0; i < resourceFields.size(); ++i) {
            // Costs are rounded up for each type and resource: a need of 10 at a ratio of 0.25 for
            // 3 wounded gives 7.5, charged as 8 before the buff.
            const double each = troop["Need"].at(i).asNumber() * env("CureNeedResRatio").at(i).asNumber();
            add(price.editItems()[i], std::ceil(each * number.asInt()));
        }
        // Time is rounded down instead, so 1.5 seconds for 3 wounded count as 4. The types add up
        // as if cured one after another.
        seconds += std::floor(troop["CureTime"].asNumber() * number.asInt());
        cure["CureTypeList"].push(troop["DiscipleType"]);
        cure["CureNumList"].push(number.asInt());
    }
    for (Value& amount : price.editItems()) amount = buff(game, cureCostBuff).shorten(amount.asNumber());
    chargeResources(game, price);
    merge(cure, {{"EndTime", game.timeIn(buff(game, cureSpeedBuff).shorten(seconds))}, {"IsAskHelp", 0}});
    merge(reply, {{"CureQueueId", cure["Id"]}, {"EndTime", cure["EndTime"]}});
    // RepairCount has not been lowered yet. The wounded remain in it until finishCure, which
    // therefore has to check the number again.
    game.data["TbDiscipleCureQueue"] = cure;
}

ACTION(10311) {
    require(game.secondsUntil(requireCure(game)["EndTime"]) <= 0, "治疗尚未完成");
    finishCure(game, reply);
}

ACTION(10312) {
    // The price depends on the EndTime left in the queue, so it is charged before finishCure
    // empties it.
    reply["GameGold"] = chargeMinutesLeft(game, requireCure(game)["EndTime"]);
    finishCure(game, reply);
}

ACTION(10321) {
    // If useSpeedItems reports true, the guards are handed over in this same action; otherwise the
    // cure stays in the queue.
    if (useSpeedItems(game, request, requireCure(game)["EndTime"])) finishCure(game, reply);
}
