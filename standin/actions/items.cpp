// The use of items, their purchase, and both at once. Each `use` returns the reply's `UpdateFields`.
#include <map>

#include "core/enums/city.h"
#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/timedBuffs.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

using enum enums::goodsType;

// Ids within `SPECIAL_ITEM`, told apart by `useSpecial`; task bag 4 also hands out the donation
// item.
constexpr int cityMoveItem = 1;
constexpr int donationItem = 9;
constexpr int mostPerPurchase = 100;

// Builds the [type, id, count] triple that `grantAll` takes; wood, food, iron and notes carry id
// 0.
Value goods(enums::goodsType type, int id, int count) {
    return Value::list({static_cast<int>(type), id, count});
}

Value grantValue(Game& game, const Value& item, int number) {
    // Widened before the multiplication, so a large `Num` times `number` does not overflow an int.
    const std::int64_t amount = std::int64_t{item["Num"].asInt()} * number;
    grant(game, item["Type"].asInt(), 0, amount);
    return {{"AddType", item["Type"]}, {"AddNum", amount}};
}

Value activateVip(Game& game, const Value& item, int number) {
    // An expired VIP counts as 0 seconds left, so the new time runs from now and not from the old
    // end. With 600 s left, two items of 3600 s give 600 + 7200 = 7800 s from now.
    const Seconds left = std::max<Seconds>(0, game.secondsUntil(game.role("VipEndTime")));
    game.role("VipEndTime") = game.timeIn(left + Seconds{item["ActiveSecond"].asInt()} * number);
    return {{"VipEndTime", game.role("VipEndTime")}};
}

// The ids in the table pay resources, scaled by `number`: two of box 1 give {0, 0, 400000, 400000,
// 0}. Any other id falls through to the stones, 30 for each pack used.
Value openBox(Game& game, const Value& item, int number) {
    static const std::map<int, std::array<std::int64_t, 5>> resourceBoxes{
        {1, {0, 0, 200'000, 200'000, 0}},
        {2, {0, 250'000, 1'000'000, 1'000'000, 0}},
        {3, {0, 500'000, 2'000'000, 2'000'000, 125'000}},
    };
    if (const auto box = resourceBoxes.find(item["ItemId"].asInt()); box != resourceBoxes.end()) {
        Value amounts = Value::list();
        for (const auto amount : box->second) amounts.push(amount * number);
        grantResources(game, amounts);
        return {{"AddResData", amounts}};
    }
    constexpr int stoneItem = 4;
    constexpr int stonesPerPack = 30;
    const Value stones = grant(game, static_cast<int>(SPECIAL_ITEM), stoneItem, stonesPerPack * number);
    const Value entry{{"ItemType", stones["Type"]}, {"ItemId", stones["Id"]}, {"AddCount", stones["Count"]}};
    return {{"ItemDataList", Value::list({entry})}};
}

Value openTaskBag(Game& game, const Value& item, int number) {
    // Not static, unlike the table in `openBox`, because the amounts already contain `number` and
    // must be built anew on each call. An id without an entry makes `at` throw.
    const std::map<int, Value> contents{
        {1, Value::list({goods(WOOD, 0, 2000 * number), goods(FOOD, 0, 2000 * number)})},
        {2, Value::list({goods(IRON, 0, 2500 * number), goods(SPEED_ITEM, 3, number)})},
        {3, Value::list({goods(SPEED_ITEM, 4, 2 * number)})},
        {4, Value::list({goods(FIGHT_BUFF_ITEM, 5, number), goods(SPECIAL_ITEM, donationItem, number)})},
        {30, Value::list({goods(WOOD, 0, 20000 * number), goods(ROLE_BILL, 0, 100 * number)})},
    };
    return {{"AwardsList", grantAll(game, contents.at(item["ItemId"].asInt()))}};
}

// `number` counts the pieces spent, not the books made. With a `MixCount` of 10, 30 pieces make 3
// books, while 25 are refused because 5 would be left over.
Value composeBooks(Game& game, const Value& item, int number) {
    const int piecesPerBook = item["MixCount"].asInt(1);
    require(number % piecesPerBook == 0, "碎片数量有误");
    grantItem(game, static_cast<int>(SKILL_BOOK), item["Id"].asInt(), number / piecesPerBook);
    return {{"BookId", item["Id"]}, {"BookCount", number / piecesPerBook}};
}

/// A book gives one use of the temporary skill of its own id.
Value readBook(Game& game, const Value& item, int number) {
    constexpr int temporary = static_cast<int>(enums::activeSkillType::TEMP_SKILL);
    // The row is keyed by skill type and book id, so reading the same book again raises `UseTime`
    // on one row instead of starting a second one.
    Value& skill = ensureRow(game.data["TbSkill"], {{"TalentType", temporary}, {"TalentId", item["Id"]}});
    skill["Available"] = 1;
    add(skill["UseTime"], number);
    return {{"NewSkill", Value{{"SkillList", Value::list({skill})}}},
            {"GetSkill", Value::list({Value::list({item["Id"], number})})}};
}

Value moveCityAnywhere(Game& game) {
    constexpr int margin = 50;
    constexpr int span = 500;
    // An army in the field has travel times reckoned from the old position, so the city stays put
    // until `TbFightRecord` is empty.
    require(game.data["TbFightRecord"].items().empty(), "有部队在外,无法迁城");
    int x = game.role("X").asInt();
    int y = game.role("Y").asInt();
    do {
        // Scatters the city over 50 to 549 on both axes, starting from where it stands, and tries
        // again until the land is open. From (100, 200) with a new number of 7: x = 50 + 3107 %
        // 500 = 157, then y = 50 + (9400 + 157) % 500 = 107. The new x feeds into y.
        x = margin + (x * 31 + game.newNumber()) % span;
        y = margin + (y * 47 + x) % span;
    } while (!isOpenLand(game, x, y));
    game.role("X") = x;
    game.role("Y") = y;
    return {{"X", x}, {"Y", y}};
}

// Adds the experience and climbs as many levels as it pays for, carrying the rest over. With 90
// held, 100 gained and an `UpgradeExp` of 150, the level rises by one and 40 remain. A technology
// at its last level gains nothing.
void raiseTechnology(Value& tech, int exp) {
    // Looks up the level afresh on each call, so the loop sees the row after the one just reached.
    const auto nextLevel = [&tech] {
        return findRow(table("TcAllianceTechLevel"),
                       {{"TechId", tech["TechId"]}, {"Level", above(tech["TechLv"].asInt())}});
    };
    if (nextLevel()) add(tech["TechExp"], exp);
    while (const Value* next = nextLevel()) {
        if (tech["TechExp"].asNumber() < next->get("UpgradeExp").asNumber()) return;
        add(tech["TechExp"], -next->get("UpgradeExp").asNumber());
        add(tech["TechLv"], 1);
    }
    // Reached when no further level exists: what is left over has nothing to count towards and is
    // dropped.
    tech["TechExp"] = 0;
}

// Every technology in the list gains the same experience. Three items give 60 to each, and the
// player 90 contribution and 150 notes.
Value donate(Game& game, int number) {
    constexpr Seconds probation = 12 * 3600;
    constexpr int expPerItem = 20;
    constexpr int contributionPerItem = 30;
    constexpr int notesPerItem = 50;
    require(!ownAllianceId(game).empty(), "你还没有加入联盟");
    // `secondsUntil` is negative for a past time, so the minus sign turns it into the time since
    // joining, which must exceed 43200 s.
    require(-game.secondsUntil(game.data["TbAllianceMember"]["JoinTime"]) > probation, "入盟时间太短");

    // A copy, so that the reply can show the state before the donation beside the state after it.
    const Value before = game.hidden["AllianceTechs"];
    Value after = Value::list();
    for (Value tech : before.items()) {
        raiseTechnology(tech, expPerItem * number);
        after.push(tech);
    }
    game.hidden["AllianceTechs"] = after;
    return {{"OldAllianceTech", before},
            {"NewAllianceTech", after},
            {"Donate", grant(game, static_cast<int>(DONATE), 0, contributionPerItem * number)["Count"]},
            {"Bill", grant(game, static_cast<int>(ROLE_BILL), 0, notesPerItem * number)["Count"]}};
}

Value useSpecial(Game& game, const Value& item, int number) {
    if (item["ItemId"].asInt() == donationItem) return donate(game, number);
    // Donations may use several items at once, but a move takes exactly one, and other special ids
    // are refused.
    require(item["ItemId"].asInt() == cityMoveItem && number == 1, "该道具无法使用");
    return moveCityAnywhere(game);
}

const Value& itemRow(const Value& request) {
    // The type's row names both the table that holds its items and the column that identifies
    // them, so a new item type with its own key column needs no change here.
    const Value& type = tableRow("TcItemType", pick(request, {"ItemType"}));
    Value key;
    key[type["KeyName"].asText()] = request["ItemId"];
    return tableRow(type["CfgTable"].asText(), key);
}

Value use(Game& game, const Value& request, int number) {
    // One signature for all effects lets the item type pick the function. A type without an entry
    // is refused before its item row is looked up.
    static const std::map<enums::goodsType, Value (*)(Game&, const Value&, int)> uses{
        {VALUE_ITEM, grantValue},
        {RES_BUFF_ITEM, startTimedBuff},
        {FIGHT_BUFF_ITEM, startTimedBuff},
        {VIP_ITEM, activateVip},
        {BOX_ITEM, openBox},
        {TASK_ITEM, openTaskBag},
        {SKILL_BOOK, readBook},
        {SKILL_PIECES, composeBooks},
        {SPECIAL_ITEM, useSpecial},
    };
    const auto found = uses.find(static_cast<enums::goodsType>(request["ItemType"].asInt()));
    require(found != uses.end(), "该道具无法使用");
    return found->second(game, itemRow(request), number);
}

/// Returns the ingots left.
std::int64_t chargePrice(Game& game, const Value& request, int number) {
    // Held in 64 bits so that the product with `number` is too. A price of 0 or less marks goods
    // that ingots cannot buy.
    const std::int64_t price = itemRow(request)["Price"].asInt();
    require(price > 0, "该道具无法购买");
    return chargeIngots(game, price * number);
}

}  // namespace

// `donate` raises these technologies; levels already in the save are kept.
ON_LOAD {
    const auto tech = [](int id, int level, int exp) {
        return Value{{"TechId", id}, {"TechLv", level}, {"TechExp", exp}};
    };
    setDefault(game.hidden["AllianceTechs"], Value::list({tech(2, 1, 40), tech(3, 2, 90), tech(5, 0, 140)}));
}

ACTION(10407) {
    const int number = request["ItemNum"].asInt(1);
    require(number > 0, "使用数量有误");
    // Charged before the effect runs, so nothing is given for an item the player lacks.
    reply["Count"] = chargeItem(game, request["ItemType"].asInt(), request["ItemId"].asInt(), number);
    reply["UpdateFields"] = use(game, request, number);
}

ACTION(10408) {
    const int number = request["BuyNum"].asInt();
    require(number > 0 && number <= mostPerPurchase, "购买数量有误");
    const Value* onSale = findRow(table("TcShopGoods"), pick(request, {"ItemType", "ItemId"}));
    // A row that exists but is not shown is refused like a missing one.
    require(onSale && onSale->get("IsShow").asInt() == 1, "该道具无法购买");
    reply["GameGold"] = chargePrice(game, request, number);
    grantItem(game, request["ItemType"].asInt(), request["ItemId"].asInt(), number);
}

ACTION(10409) {
    reply["GameGold"] = chargePrice(game, request, 1);
    // The item bought is used at once and never enters the bag, so this is the count already held.
    reply["Count"] = itemCount(game, request["ItemType"].asInt(), request["ItemId"].asInt());
    reply["UpdateFields"] = use(game, request, 1);
}
