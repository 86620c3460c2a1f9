/*
 * Moves resources, ingots, stamina and bag items in and out of the player's tables. Charges check
 * the stock before they subtract and refuse negative prices, which would otherwise pay the player.
 * Grants of mixed goods are sorted by type number into resources, types with a handler of their
 * own, and the bag.
 */
#include "standin/goods.h"

#include <algorithm>
#include <cmath>

#include "standin/actions.h"

namespace standin {
namespace {

constexpr int firstResourceType = 201;

Value itemKey(int type, int id) {
    return {{"ItemType", type}, {"ItemId", id}};
}

Value amountsOf(const Value& record) {
    Value amounts = Value::list();
    for (const char* field : resourceFields) amounts.push(record[field].asNumber());
    return amounts;
}

}  // namespace

Value resources(Game& game) {
    return amountsOf(game.data["TbRoleDynamicData"]);
}

Value safeResources(Game& game) {
    return amountsOf(game.role("SafeRes"));
}

void chargeResources(Game& game, const Value& amounts, double times) {
    for (std::size_t i = 0; i < resourceFields.size(); ++i) {
        // Each price is rounded up by itself: 15 at 0.5 times costs 8. A shortage found at a later
        // resource leaves the earlier ones paid until the refusal takes the changes back.
        const double price = std::ceil(amounts.at(i).asNumber() * times);
        Value& stock = game.role(resourceFields[i]);
        require(price >= 0 && stock.asNumber() >= price, "资源不足");
        add(stock, -price);
        Value& safe = game.role("SafeRes")[resourceFields[i]];
        // The safe part never exceeds the stock, so the unsafe part is spent first: a stock of 100
        // with 80 safe, charged 50, leaves 50, all of it safe.
        safe = std::min(safe.asNumber(), stock.asNumber());
    }
}

void grantResources(Game& game, const Value& amounts, bool safe) {
    for (std::size_t i = 0; i < resourceFields.size(); ++i) {
        add(game.role(resourceFields[i]), amounts.at(i).asNumber());
        if (safe) add(game.role("SafeRes")[resourceFields[i]], amounts.at(i).asNumber());
    }
}

std::int64_t chargeIngots(Game& game, std::int64_t price) {
    Value& ingots = game.role("GameGold");
    require(price >= 0 && ingots.asInt64() >= price, "元宝不足");
    add(ingots, -price);
    return ingots.asInt64();
}

void chargeStamina(Game& game, int points) {
    Value& stamina = game.role("CurrentPower");
    require(points >= 0 && stamina.asInt() >= points, "体力不足");
    // The time is set only when spending starts from full or above; below that the earlier time
    // stands. The test must come before the subtraction, which would hide that the stamina was
    // full.
    if (stamina.asInt() >= env("MaxPower").asInt()) game.role("LastUsePowerTime") = game.timeIn();
    add(stamina, -points);
}

std::int64_t itemCount(Game& game, int type, int id) {
    const Value* item = findRow(game.data["TbItemData"], itemKey(type, id));
    return item ? item->get("Count").asInt64() : 0;
}

std::int64_t chargeItem(Game& game, int type, int id, std::int64_t count) {
    require(count > 0 && itemCount(game, type, id) >= count, "道具不足");
    return grantItem(game, type, id, -count);
}

std::int64_t grantItem(Game& game, int type, int id, std::int64_t count) {
    Value& item = ensureRow(game.data["TbItemData"], itemKey(type, id));
    if (!item.has("Id")) item["Id"] = game.newId("item");
    add(item["Count"], count);
    // Read before the row may be removed, because the reference to it ends there. A row that falls
    // to 0 or less is dropped, so an absent row and a count of 0 mean the same.
    const auto left = item["Count"].asInt64();
    if (left <= 0) removeRows(game.data["TbItemData"], itemKey(type, id));
    return left;
}

Value grant(Game& game, int type, int id, std::int64_t count) {
    Value award{{"Type", type}, {"Id", id}, {"Count", count}};
    // Type 203 gives index 2, Wood. A type below 201 wraps round to a huge unsigned number, so the
    // one comparison below turns away both ends.
    const auto resource = static_cast<std::size_t>(type - firstResourceType);
    if (resource < resourceFields.size()) {
        Value::List amounts(resourceFields.size());
        amounts[resource] = count;
        grantResources(game, amounts, true);
    } else if (!handle(Trigger::grant, std::to_string(type), game, {}, award)) {
        grantItem(game, type, id, count);
    }
    return award;
}

Value grantAll(Game& game, const Value& triples) {
    Value awards = awardRecords(triples);
    for (Value& award : awards.editItems())
        award = grant(game, award["Type"].asInt(), award["Id"].asInt(), award["Count"].asInt64());
    return awards;
}

Value awardRecords(const Value& triples) {
    const Value list = decoded(triples);
    Value awards = Value::list();
    for (const Value& triple : list.items())
        awards.push({{"Type", triple.at(0)}, {"Id", triple.at(1)}, {"Count", triple.at(2).asInt64(1)}});
    return awards;
}

}  // namespace standin
