// The welfare activities: the first recharge, the day's and the week's recharge, the time-limited shop, the targets
// of level, trials, power and hall, and an exchange. They run in weeks from a midnight of the save's past; claims,
// trades and the activities opened belong to the week, the shop's purchases to the day.
#include <fmt/format.h>

#include <algorithm>

#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/seeded.h"
#include "standin/timeline.h"

using namespace standin;

namespace {

using enum enums::goodsType;

constexpr Seconds day = 24 * 3600;
constexpr Seconds week = 7 * day;

// The shape shared by costs and awards: goods type, id, count. `exchange` reads the parts by
// position, and ingots carry the id 0.
Value triple(enums::goodsType type, int id, int count) {
    return Value::list({static_cast<int>(type), id, count});
}

// Everything the activities remember lies under this one hidden entry: the week and what belongs
// to it, the recharges, and the day's purchases.
Value& state(Game& game) {
    return game.hidden["Welfare"];
}

/// The welfare's weeks draw from a stream of the past's seed of their own, so that the rest of the past stays as drawn.
constexpr std::uint64_t welfareStream = 0x5EED'3E1F;

/// The midnight at which the first week began: a day or a few before the save's first login, drawn from its past,
/// so that it stays where it is however often the game is started. A save without a past began it that day.
Seconds firstWeek(Game& game) {
    const Seconds origin = timeline::origin(game);
    const Seconds midnight = dateSeconds(dateText(origin).substr(0, 10) + " 00:00:00");
    const auto seed = static_cast<std::uint64_t>(game.hidden.get("Past")["Seed"].asInt64());
    // A seed of 0 stands for a save without a past, so nothing is drawn.
    if (seed == 0) return midnight;
    Seeded random(seed ^ welfareStream);
    return midnight - random.from(1, 6) * day;
}

/// The start of the week that runs now; a new week forgets the last one's claims and trades.
Seconds weekStart(Game& game) {
    Value& welfare = state(game);
    const Seconds anchor = dateSeconds(welfare["Anchor"]);
    // The integer division drops the part of the week already run: 17 days after the anchor, 17 /
    // 7 = 2, so the week began 14 days after it.
    const Seconds start = anchor + (game.now() - anchor) / week * week;
    // The stored week is absent on a new save, so the first call takes this branch too and creates
    // the three entries. The recharges stay, since they are filtered by their time, and the shop's
    // purchases are cleared by the new day.
    if (welfare["Week"].asText() != dateText(start)) {
        welfare["Week"] = dateText(start);
        welfare["Opened"] = Value::list();
        welfare["Claimed"] = Value::map();
        welfare["Exchanged"] = Value::map();
    }
    return start;
}

std::string shortDate(Seconds moment) {
    return dateText(moment).substr(5, 11);  // "MM-DD HH:MM"
}

/// "06/01 00:00~06/07 23:59", as the descriptions end.
std::string dateRange(Seconds start, Seconds end) {
    const auto slash = [](std::string text) {
        // Index 2 is the dash between month and day in "MM-DD HH:MM".
        text[2] = '/';
        return text;
    };
    // The end is the first moment of the next week. One minute less shows the last minute that
    // still belongs: an end at 06-08 00:00 reads 06/07 23:59.
    return fmt::format("{}~{}", slash(shortDate(start)), slash(shortDate(end - 60)));
}

// Each `itemId` in `products` needs a row here, because the product list dereferences the lookup
// without testing it.
const Value& business() {
    static const Value rows = Value::list({
        Value{{"ItemId", 1}, {"ItemName", "福袋"}, {"Comment", "打开可获得随机资源。"}, {"ImgId", 1}, {"ItemLv", 2}},
        Value{{"ItemId", 2},
              {"ItemName", "元宵灯笼"},
              {"Comment", "节日灯笼，打开可获得加速道具。"},
              {"ImgId", 2},
              {"ItemLv", 3}},
        Value{{"ItemId", 3},
              {"ItemName", "陈年佳酿"},
              {"Comment", "打开可获得大量经验丹。"},
              {"ImgId", 3},
              {"ItemLv", 4}},
        Value{{"ItemId", 4},
              {"ItemName", "侠客宝匣"},
              {"Comment", "打开可获得侍卫与秘籍。"},
              {"ImgId", 9},
              {"ItemLv", 5}},
        Value{{"ItemId", 5}, {"ItemName", "铜钱袋"}, {"Comment", "打开可获得元宝。"}, {"ImgId", 5}, {"ItemLv", 3}},
    });
    return rows;
}

// `sale` is what a purchase charges; `price` is only sent along for display. `limit` is the number
// of purchases a day.
struct Product {
    int itemId;
    int price;
    int sale;
    int limit;
    int flag;
};
constexpr Product products[] = {
    {1, 100, 50, 3, 0}, {2, 300, 180, 2, 1}, {3, 600, 400, 1, 2}, {4, 2000, 1280, 1, 1}, {5, 200, 120, 5, 0},
};

// Null for an unknown id, which the purchase turns into a refusal.
const Product* productOf(int itemId) {
    const auto found = std::ranges::find(products, itemId, &Product::itemId);
    return found == std::end(products) ? nullptr : &*found;
}

/// The yuan paid today, and since the week began.
std::int64_t rechargedSince(Game& game, Seconds since) {
    std::int64_t yuan = 0;
    for (const Value& order : state(game)["Recharges"].items()) {
        // The bound is inclusive, so an order paid exactly at midnight belongs to the day that
        // begins.
        if (dateSeconds(order["Time"]) >= since) yuan += order["Yuan"].asInt64();
    }
    return yuan;
}

Seconds todayStart(Game& game) {
    const auto text = game.timeIn().substr(0, 10) + " 00:00:00";
    return dateSeconds(Value(text));
}

std::int64_t mainHallLevel(Game& game) {
    // The main hall is the building of type 1; a save without one counts as level 0.
    const Value* hall = findRow(game.data["TbHomeBuilding"], {{"BuildingType", 1}});
    return hall ? hall->get("Level").asInt64() : 0;
}

/// The id of the furthest section with a star, 0 for none.
std::int64_t lastTrialsSection(Game& game) {
    std::int64_t last = 0;
    for (const auto& [chapter, sections] : game.data["TbTrainStatus"].fields()) {
        for (const auto& [section, stars] : sections.fields()) {
            if (stars.asInt() <= 0) continue;
            // `GetAward` sits among the sections and can be above 0 as well. It is looked up like
            // a section and drops out at the null test when no row has that id.
            const Value* row = findRow(table("TcTrainSection"), {{"ChapterId", chapter}, {"SectionId", section}});
            // The greatest `Id` is kept, so the order in which chapters and sections are walked
            // does not matter.
            if (row) last = std::max(last, row->get("Id").asInt64());
        }
    }
    return last;
}

// The figure that an activity's tiers are measured against. Both the displayed record and the
// claim use it, so the two agree on which tiers are reached. Types without such tiers give 0.
std::int64_t progressOf(Game& game, int type, Seconds start) {
    switch (type) {
        case 3:
            // Daily recharges count from today's midnight, but not from before the week began.
            return rechargedSince(game, std::max(start, todayStart(game)));
        case 4:
            // Adds what was paid before the save's own records begin, which `Recharges` does not
            // hold.
            return state(game)["EarlierRecharge"].asInt64() + rechargedSince(game, start);
        case 5:
            return game.role("RoleLevel").asInt64();
        case 6:
            return lastTrialsSection(game);
        case 7:
            return fightPower(game);
        case 8:
            return mainHallLevel(game);
        default:
            return 0;
    }
}

/// The tiers of the recharges: {amount, listed from}, and their awards.
Value rechargeTiers(int type) {
    // Only the amount decides a claim; the second number is passed to the client in `ConfigData`
    // and not read here. Keep the amounts ascending, and keep five tiers to match
    // `rechargeAwards`.
    if (type == 3)
        return Value::list({Value::list({6, 0}), Value::list({30, 0}), Value::list({68, 0}), Value::list({128, 30}),
                            Value::list({328, 68})});
    return Value::list({Value::list({30, 0}), Value::list({100, 0}), Value::list({300, 0}), Value::list({648, 100}),
                        Value::list({1000, 300})});
}

Value rechargeAwards(int type) {
    Value awards = Value::list();
    for (int tier = 1; tier <= 5; ++tier) {
        // Type 4 gives twice the ingots of type 3. Tier 2 of type 3 gives 50 * 2 * 1 = 100 ingots,
        // 4 speed items and business item 1 + 2 % 3 = 3. Tiers 1 to 5 give the business items 2,
        // 3, 1, 2 and 4.
        awards.push(Value::list({triple(GAME_GOLD, 0, 50 * tier * (type == 3 ? 1 : 2)), triple(SPEED_ITEM, 4, 2 * tier),
                                 triple(BUSINESS_ITEM, tier == 5 ? 4 : 1 + tier % 3, 1)}));
    }
    // Index 2 is the third tier, which gets a fourth award on top.
    awards.editItems()[2].push(triple(PERSONALSKILL, 1, 1));
    return awards;
}

// Costs, awards and `exchangeLimits` are matched by position, so an exchange must be added to or
// removed from all three together. The second, for example, costs five of value item 4 and 100
// ingots, gives business item 3 and five of speed item 4, and can be made twice a week.
const Value& exchangeCosts() {
    static const Value costs = Value::list({
        Value::list({triple(VALUE_ITEM, 4, 6)}),
        Value::list({triple(VALUE_ITEM, 4, 5), triple(GAME_GOLD, 0, 100)}),
        Value::list(
            {triple(SPEED_ITEM, 3, 5), triple(VALUE_ITEM, 11, 2), triple(VALUE_ITEM, 12, 1), triple(SPEED_ITEM, 9, 5)}),
        Value::list({triple(GAME_GOLD, 0, 200)}),
    });
    return costs;
}

const Value& exchangeAwards() {
    static const Value awards = Value::list({
        Value::list({triple(BUSINESS_ITEM, 1, 1)}),
        Value::list({triple(BUSINESS_ITEM, 3, 1), triple(SPEED_ITEM, 4, 5)}),
        Value::list({triple(BUSINESS_ITEM, 4, 1)}),
        Value::list({triple(BUSINESS_ITEM, 5, 2)}),
    });
    return awards;
}
// Loops and index checks are bounded by the length of `exchangeCosts`, so this needs at least as
// many entries.
constexpr int exchangeLimits[] = {3, 2, 1, 5};

/// What a tiered activity holds: its tiers, awards and the claims reached.
struct Tiers {
    Value config;
    Value awards;
};

// The recharge tiers are built in code, the others come from the table. A missing row gives empty
// lists, which show no tiers and make every claim fail the index check.
Tiers tiersOf(int type) {
    if (type == 3 || type == 4) return {rechargeTiers(type), rechargeAwards(type)};
    const Value* row = findRow(table("TcActivityWelfareCfg"), {{"Type", type}});
    return row ? Tiers{row->get("ConfigData"), row->get("AwardList")} : Tiers{Value::list(), Value::list()};
}

// Claims are lists of indexes under the type as text. Tiers count from 1; the first recharge has a
// single claim, kept as index 0.
bool wasClaimed(Game& game, int type, int index) {
    const auto& claimed = state(game)["Claimed"][std::to_string(type)].items();
    return std::ranges::any_of(claimed, [index](const Value& done) { return done.asInt() == index; });
}

/// Per tier 1 claimable or 2 claimed, for the tiers reached.
Value recordOf(Game& game, int type, const Tiers& tiers, std::int64_t progress) {
    Value record = Value::list();
    for (int index = 1; index <= std::ssize(tiers.config.items()); ++index) {
        // Stops at the first tier not reached, so the amounts must ascend. With tiers 30, 100 and
        // 300, a progress of 120 and tier 1 claimed, the record is [2, 1].
        if (tiers.config.at(index - 1).at(0).asInt64() > progress) break;
        record.push(wasClaimed(game, type, index) ? 2 : 1);
    }
    return record;
}

bool isOpened(Game& game, int type) {
    const auto& opened = state(game)["Opened"].items();
    return std::ranges::any_of(opened, [type](const Value& done) { return done.asInt() == type; });
}

int claimable(const Value& record) {
    // The first recharge has a single number as its record, a tiered activity a list: [2, 1, 1]
    // gives 2.
    if (record.isNumber()) return record.asInt() == 1 ? 1 : 0;
    return static_cast<int>(std::ranges::count_if(record.items(), [](const Value& v) { return v.asInt() == 1; }));
}

Value rowOf(Game& game, int type, Seconds start) {
    // Names and comments are indexed by the type itself, so position 0 is a filler.
    static const char* const names[] = {"",         "首充礼包", "限时商铺", "每日充值", "累计充值",
                                        "城主进阶", "试炼通关", "战力提升", "正殿升级", "集物兑换"};
    static const char* const comments[] = {"",
                                           "首次充值任意金额，即可领取超值豪礼",
                                           "每日限量礼包，先到先得",
                                           "每日充值达到相应金额，即可领取奖励",
                                           "活动期间累计充值达到相应金额，即可领取奖励",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "活动期间收集道具，兑换珍稀宝物"};
    const Seconds end = start + week;
    Value row{{"Type", type}, {"Name", names[type]}, {"StartTime", dateText(start)}, {"EndTime", dateText(end)}};
    // Types with an empty comment get no `Comment` field at all.
    if (*comments[type]) row["Comment"] = fmt::format("{}{}", comments[type], dateRange(start, end));
    if (type == 1) {
        const bool paid = game.role("HasFirstRecharge").asInt() != 0;
        // 0 is not yet paid, 1 claimable, 2 claimed. The claim is tested first because the payment
        // flag stays set after it.
        row["Record"] = wasClaimed(game, 1, 0) ? 2 : paid ? 1 : 0;
        const Value* config = findRow(table("TcActivityWelfareCfg"), {{"Type", 1}});
        row["AwardList"] = config ? config->get("AwardList") : Value::list();
    } else if (type == 9) {
        Value made = Value::list();
        Value limits = Value::list();
        for (int index = 1; index <= std::ssize(exchangeCosts().items()); ++index) {
            // An exchange not made this week has no entry yet and reads as 0.
            made.push(state(game)["Exchanged"][std::to_string(index)].asInt());
            limits.push(exchangeLimits[index - 1]);
        }
        merge(row, {{"ConfigData", exchangeCosts()},
                    {"AwardList", exchangeAwards()},
                    {"ExchangeLimit", limits},
                    {"Record", made},
                    {"ImageId", 1},
                    {"Explain", "活动期间收集经验丹与加速道具，即可在此兑换珍稀宝匣，每件宝物皆有兑换次数。"}});
    } else if (type != 2) {
        // What remains are the tiered types 3 to 8. The shop gets no tiers here; its goods are
        // listed by an action of their own.
        const auto tiers = tiersOf(type);
        const auto progress = progressOf(game, type, start);
        merge(row, {{"Value", progress},
                    {"ConfigData", tiers.config},
                    {"AwardList", tiers.awards},
                    {"Record", recordOf(game, type, tiers, progress)}});
    }
    // -1 marks an activity the player has not opened this week; once opened, the number of awards
    // waiting is shown instead.
    row["Attention"] = isOpened(game, type) ? claimable(row["Record"]) : -1;
    return row;
}

void claimTier(Game& game, int type, int index, Value& reply) {
    // Must come before the claim is tested, or claims of a past week would still block this one.
    const Seconds start = weekStart(game);
    require(!wasClaimed(game, type, index), "奖励已领取");
    if (type == 1) {
        require(index == 0, "奖励不存在");
        require(game.role("HasFirstRecharge").asInt() != 0, "首次充值后方可领取");
        const Value* config = findRow(table("TcActivityWelfareCfg"), {{"Type", 1}});
        reply["Awards"] = grantAll(game, config ? config->get("AwardList") : Value::list());
    } else {
        const auto tiers = tiersOf(type);
        require(index >= 1 && index <= std::ssize(tiers.config.items()), "奖励不存在");
        require(progressOf(game, type, start) >= tiers.config.at(index - 1).at(0).asInt64(), "尚未达到领取条件");
        const auto& awards = tiers.awards.items();
        // The awards may be fewer than the tiers. Such a tier grants nothing but is still recorded
        // as claimed.
        reply["Awards"] = grantAll(game, index <= std::ssize(awards) ? awards[index - 1] : Value::list());
    }
    // Recorded last, so that a claim refused above leaves no mark.
    state(game)["Claimed"][std::to_string(type)].push(index);
}

void exchange(Game& game, int index, Value& reply) {
    // Called only for its reset, so that trades of a past week do not count against the limits.
    weekStart(game);
    require(index >= 1 && index <= std::ssize(exchangeCosts().items()), "兑换不存在");
    Value& made = state(game)["Exchanged"][std::to_string(index)];
    require(made.asInt() < exchangeLimits[index - 1], "可兑换次数已用完");
    for (const Value& cost : exchangeCosts().at(index - 1).items()) {
        // Ingots are a balance of the role and are charged by amount alone; other goods are items
        // found by type and id, whose stock is checked before it is charged.
        if (cost.at(0).asInt() == static_cast<int>(GAME_GOLD)) {
            chargeIngots(game, cost.at(2).asInt64());
        } else {
            require(itemCount(game, cost.at(0).asInt(), cost.at(1).asInt()) >= cost.at(2).asInt64(), "兑换道具不足");
            chargeItem(game, cost.at(0).asInt(), cost.at(1).asInt(), cost.at(2).asInt64());
        }
    }
    made = made.asInt() + 1;
    reply["Awards"] = grantAll(game, exchangeAwards().at(index - 1));
}

}  // namespace

ON_LOAD {
    Value& welfare = state(game);
    setDefault(welfare["Anchor"], dateText(firstWeek(game)));
    setDefault(welfare["Recharges"], Value::list());
    setDefault(welfare["Bought"], Value::map());
    // What was paid in this week before the save was written, and the first tier already claimed for it.
    setDefault(welfare["EarlierRecharge"], 120);
    weekStart(game);
    setDefault(welfare["Claimed"]["4"], Value::list({1}));
}

ON_LOGIN {
    if (game.role("HasFirstRecharge").asInt() != 0 && !wasClaimed(game, 1, 0)) reply["TbRole"]["WelfareFlag"] = 1;
}

ON_NEW_DAY {
    state(game)["Bought"] = Value::map();
}

AFTER(90102) {
    // Each payment is kept with its time, so the day's and the week's sums both come from this one
    // list and need no counters to reset.
    state(game)["Recharges"].push(Value{{"Time", game.timeIn()}, {"Yuan", reply["Amount"]}});
}

ACTION(11251) {
    // Runs first so that opening an activity writes into the list of the current week.
    const Seconds start = weekStart(game);
    const int type = request["Type"].asInt();
    // A type other than 0 only notes that the player opened that activity, which turns its
    // `Attention` from -1 into a count. The full list is sent for type 0.
    if (type != 0) {
        require(type >= 1 && type <= 9, "活动不存在");
        if (!isOpened(game, type)) state(game)["Opened"].push(type);
        return;
    }
    Value rows = Value::list();
    for (int kind = 1; kind <= 9; ++kind) {
        // Once claimed, the first recharge is left out of the list.
        if (kind == 1 && wasClaimed(game, 1, 0)) continue;
        rows.push(rowOf(game, kind, start));
    }
    merge(reply, {{"WelfareData", rows}, {"Business", business()}, {"ActivityCall", 0}});
}

ACTION(11252) {
    const int type = request["Type"].asInt();
    const int index = request["Index"].asInt();
    // Type 2, the shop, has nothing to claim; its goods are bought through a separate action.
    require(type >= 1 && type <= 9 && type != 2, "活动不存在");
    if (type == 9) return exchange(game, index, reply);
    claimTier(game, type, index, reply);
}

ACTION(11253) {
    Value list = Value::list();
    for (const auto& product : products) {
        // Copied, because the prices and today's purchases are merged into it and the shared
        // static rows must stay unchanged.
        Value row = *findRow(business(), {{"ItemId", product.itemId}});
        merge(row, {{"Price", product.price},
                    {"Sale", product.sale},
                    {"Limit", product.limit},
                    {"Value", state(game)["Bought"][std::to_string(product.itemId)].asInt()},
                    {"Flag", product.flag}});
        list.push(row);
    }
    reply["ProductList"] = list;
}

ACTION(11254) {
    const Product* product = productOf(request["ItemId"].asInt());
    require(product != nullptr, "商品不存在");
    Value& bought = state(game)["Bought"][std::to_string(product->itemId)];
    // The limit is tested before the ingots are charged. The count behind it is emptied by the new
    // day, not by the new week.
    require(bought.asInt() < product->limit, "今日限购次数已满");
    chargeIngots(game, product->sale);
    bought = bought.asInt() + 1;
    grantItem(game, static_cast<int>(BUSINESS_ITEM), product->itemId);
    // Read after the charge, so the client gets the balance that is left.
    reply["NowGameGold"] = game.role("GameGold");
}
