// The escort agency: a day of carts on one road, the neighbours' carts beside the own one, bandits, robberies both
// ways, notices, records and enemies.
#include <algorithm>

#include "base/json.h"
#include "standin/actions.h"
#include "standin/fight.h"
#include "standin/lords.h"

using namespace standin;

namespace {

// The item type of the flags that raise the cart's level in 12104.
constexpr int chargeFlagType = 5;
constexpr int specialItemType = 3;
// The item spent on robbing a listed or a named cart; a spy needs none.
constexpr int robTokenId = 10;
constexpr int noticePush = 11001;
constexpr Seconds banditPause = 10 * 60;
constexpr Seconds spyPause = 30 * 60;
constexpr int pageSize = 10;
// The most carts beside the own one. The last place has a role of its own: carts makes it one that
// is already robbed to the limit.
constexpr int roadPlaces = 7;
/// A cart that a spy finds on a road of its own drives at this level.
constexpr int spiedCartLevel = 2;

// A cart goes from noCart to onTheRoad in 12106, to arrived in 12109 and back to noCart in 12110.
// Changes of the cart's level are refused unless it stands at noCart.
enum Status { noCart = 0, onTheRoad = 1, arrived = 2 };

/// Those who drive the carts beside the own one, beyond the neighbours.
const char* const wanderers[][2] = {{"wanderer-1", "沈千山"}, {"wanderer-2", "白无瑕"}};

// The state shared by all handlers of the escort, returned by reference. Login fields in the game
// data are copies of it, made by mirror.
Value& escort(Game& game) {
    return game.hidden["Escort"];
}

// The fallback is for a setting that is absent; one that is set to 0 stays 0.
int envInt(std::string_view key, int fallback) {
    const Value& value = env(key);
    return value.isAbsent() ? fallback : value.asInt();
}

// Never below zero, even when the limit was lowered after the sends: 12 used of 10 leave 0.
int sendsLeft(Game& game) {
    return std::max(0, envInt("ChargeTimesMax", 10) - game.data["ChargeTimes"].asInt());
}

bool isOpen(Game& game) {
    const Value& hours = env("ChargeDartOpenTime");
    // The hour stands at characters 11 and 12 of a time written as date, space and clock.
    const int hour = std::stoi(game.timeIn().substr(11, 2));
    // The closing hour is already outside: with 10 and 22, sending works from 10:00 to 21:59.
    return hours.at(0).asInt() <= hour && hour < hours.at(1).asInt();
}

const Value& cartRow(int level) {
    return tableRow("TcChargeDartCarCfg", {{"CarType", level}});
}

/// Mirrors the fields that the login also carries.
void mirror(Game& game) {
    // Copies in one direction only, so it must run after each change to one of these four fields;
    // otherwise the game data keeps the old value.
    Value& state = escort(game);
    merge(game.data, {{"ChargeRemindNum", state["RemindNum"]},
                      {"LootEndTime", state["LootEndTime"]},
                      {"ChargeEndTime", state["EndTime"]},
                      {"ChargeBanditAppearTime", state["BanditAppearTime"]}});
}

/// Puts a dated record of that kind first in the list, newest first, and returns it.
Value prepend(Game& game, const char* list, const char* kind, Value record) {
    Value& records = escort(game)[list];
    record["Id"] = game.newId(kind);
    record["CreateTime"] = game.timeIn();
    // The list is built anew with the record in front and then replaces the old one. Id and date
    // are set before that, so the stored record and the returned one agree.
    Value::List newestFirst{record};
    for (const Value& older : records.items()) newestFirst.push_back(older);
    records = Value(std::move(newestFirst));
    return record;
}

void addNotice(Game& game, Value notice) {
    // The client is pushed the very record that is stored, with its id and date. Events are stored
    // without a push.
    game.push(noticePush, prepend(game, "Notices", "notice", std::move(notice)));
}

void addEvent(Game& game, Value event) {
    prepend(game, "Events", "event", std::move(event));
}

Value lordNotice(Game& game, int type) {
    // Describes the player as the one who acts: type 2 announces an own departure, type 0 a
    // robbery. The callers add the cart concerned.
    return {{"NoticeType", type},
            {"MasterId", game.role("MasterId")},
            {"NickName", game.role("NickName")},
            {"AllanceName", game.data.get("TbAlliance")["ShortName"].asText()}};
}

/// The neighbours and wanderers on the road, one a place, arriving one after another.
Value carts(Game& game) {
    Value list = Value::list();
    int place = 1;
    for (const Value& neighbour : game.hidden["Neighbours"].items()) {
        // Neighbours come first and wanderers fill what is left of the seven places. With seven
        // neighbours no wanderer appears.
        if (place > roadPlaces) break;
        list.push({{"Id", place},
                   {"Rid", neighbour["Rid"]},
                   {"NickName", neighbour["NickName"]},
                   {"AllanceName", neighbour["ShortName"]},
                   {"MasterId", neighbour["MasterId"]}});
        ++place;
    }
    for (const auto& [rid, name] : wanderers) {
        if (place > roadPlaces) break;
        list.push(
            {{"Id", place}, {"Rid", rid}, {"NickName", name}, {"AllanceName", ""}, {"MasterId", faceFor(name, place)}});
        ++place;
    }
    const int robLimit = envInt("MaxLootChargeCarTimes", 5);
    for (Value& cart : list.editItems()) {
        const int id = cart["Id"].asInt();
        // Spreads the levels over the places without chance: places 1 to 7 drive at levels 4, 2,
        // 5, 3, 1, 4 and 2.
        const int level = 1 + (id * 3) % 5;
        // Place 1 arrives after 40 minutes and each further place half an hour later. Places 1 to
        // 6 start with 1, 2, 0, 1, 2 and 0 robberies, while the seventh starts at the limit, so it
        // can be seen but not robbed.
        merge(cart, {{"CarType", level},
                     {"EndTime", game.timeIn(1800 * id + 600)},
                     {"LootNum", id == roadPlaces ? robLimit : id % 3},
                     {"AwardList", awardRecords(cartRow(level)["UnitsLootAwardList"])}});
    }
    return list;
}

Value publicCart(const Value& cart) {
    // Leaves out Rid and MasterId, so the client names a listed cart by its place, the Id.
    return pick(cart, {"Id", "CarType", "NickName", "AllanceName", "EndTime", "LootNum", "AwardList"});
}

Value publicCarts(Game& game) {
    Value list = Value::list();
    for (const Value& cart : escort(game)["ChargerList"].items()) {
        // Carts that have arrived stay in the stored list and are only kept from the client.
        if (game.secondsUntil(cart["EndTime"]) > 0) list.push(publicCart(cart));
    }
    return list;
}

/// A bandit of the day: the plain ones by turns, every third a rare one.
int nextBandit(Game& game) {
    const int kills = escort(game)["TotalKills"].asInt();
    // Raised when a bandit is handed out, not when he is beaten, so the next call moves on in any
    // case.
    add(escort(game)["TotalKills"], 1);
    // Counts 0 to 5 give the bandits 1, 2, 1000, 4, 5 and 1001. The rare ones run from 1000 to
    // 1003 and then start over, as count 14 gives 1000 again.
    return kills % 3 == 2 ? 1000 + kills / 3 % 4 : 1 + kills % 6;
}

Value lootOf(Game& game, int level) {
    return grantAll(game, cartRow(level)["UnitsLootAwardList"]);
}

}  // namespace

// Gives each list and counter a value before any action reads it. The own line-up is kept apart
// from the state, under LineUps.
ON_LOAD {
    setDefault(game.data["ChargeTimes"], 0);
    setDefault(game.hidden["LineUps"]["Escort"], Value::list());
    Value& state = escort(game);
    setDefault(state["ChargeStatus"], noCart);
    setDefault(state["CurrentCarType"], 1);
    setDefault(state["FreeReFreshNum"], 0);
    setDefault(state["GoldReFreshNum"], 0);
    setDefault(state["RemindNum"], 0);
    setDefault(state["KillBanditNum"], 0);
    setDefault(state["BanditList"], Value::list());
    setDefault(state["ChargerList"], Value::list());
    for (const char* list : {"Notices", "Events", "Enemies", "Robbed", "Spied"}) setDefault(state[list], Value::list());
}

// The fields are mirrored first, so that the reply carries the escort's present state.
ON_LOGIN {
    mirror(game);
    merge(reply, pick(game.data, {"ChargeRemindNum", "LootEndTime", "ChargeEndTime", "ChargeBanditAppearTime"}));
}

// Emptying Spied lets spies find the same neighbours again. The cart's level is not reset, so an
// upgrade that was paid for outlasts the night.
ON_NEW_DAY {
    game.data["ChargeTimes"] = 0;
    merge(escort(game), {{"FreeReFreshNum", 0}, {"GoldReFreshNum", 0}, {"Spied", Value::list()}});
}

ACTION(12101) {
    const Value& state = escort(game);
    merge(reply, pick(state, {"ChargeStatus", "CurrentCarType", "RecordId", "KillBanditNum", "BanditAppearTime",
                              "LootEndTime", "FreeReFreshNum", "GoldReFreshNum", "RemindNum"}));
    // The end time goes out under another name than it has in the state, and the bandits go as
    // encoded text instead of a list.
    merge(reply, {{"ChargeTimes", game.data["ChargeTimes"]},
                  {"DiscipleList", game.hidden["LineUps"]["Escort"]},
                  {"ChargeEndTime", state["EndTime"]},
                  {"BanditList", json::encode(state["BanditList"])},
                  {"ChargerList", publicCarts(game)}});
    if (state["ChargeStatus"].asInt() == noCart) reply["TaskFlag"] = 0;
}

ACTION(12102) {
    Value& state = escort(game);
    require(state["ChargeStatus"].asInt() == noCart, "镖车已经出发");
    require(state["GoldReFreshNum"].asInt() < envInt("GoldChangeCarTimes", 2), "今日进阶次数已用完");
    // Level 5 is the highest. All three limits are tested before the ingots are charged.
    require(state["CurrentCarType"].asInt() < 5, "镖车已是最高等级");
    chargeIngots(game, envInt("RefreshChargeCarGold", 20));
    add(state["GoldReFreshNum"], 1);
    add(state["CurrentCarType"], 1);
    merge(reply, pick(state, {"CurrentCarType", "FreeReFreshNum", "GoldReFreshNum"}));
    reply["GameGold"] = game.role("GameGold");
}

ACTION(12103) {
    Value& state = escort(game);
    // Reading the events settles the reminder that a robbery of the own cart has set.
    state["RemindNum"] = 0;
    mirror(game);
    const Value& events = state["Events"];
    Value page = Value::list();
    bool started = request["Id"].asText().empty();
    for (const Value& event : events.items()) {
        // The push comes before the comparison, so the event that the client named is not
        // repeated. An empty Id starts at the newest, and an unknown one gives an empty page.
        if (started && static_cast<int>(page.items().size()) < pageSize) page.push(event);
        if (event["Id"].asText() == request["Id"].asText()) started = true;
    }
    reply["ChargeEvents"] = page;
    reply["EventNum"] = static_cast<int>(events.items().size());
    if (!page.items().empty()) reply["LastEventId"] = page.items().back()["Id"];
}

ACTION(12104) {
    Value& state = escort(game);
    require(state["ChargeStatus"].asInt() == noCart, "镖车已经出发");
    const Value& flag = tableRow("TcItemChargeFlag", {{"ItemId", request["ItemId"]}});
    // A flag sets its level outright instead of adding one, so it must lie above the present
    // level: at level 3, a flag for 3 is refused and keeps its worth.
    require(flag["CarType"].asInt() > state["CurrentCarType"].asInt(), "只能更换更高等级的镖车");
    require(itemCount(game, chargeFlagType, request["ItemId"].asInt()) > 0, "镖旗不足");
    chargeItem(game, chargeFlagType, request["ItemId"].asInt());
    state["CurrentCarType"] = flag["CarType"];
    reply["CurrentCarType"] = flag["CarType"];
}

ACTION(12105) {
    const Value lineUp = decoded(request["ArmyInfo"]);
    // An empty line-up is refused and the former one stays. The stored one serves both the
    // departure and every fight with a bandit.
    require(!lineUp.items().empty(), "请选择出征的侍卫");
    game.hidden["LineUps"]["Escort"] = lineUp;
}

ACTION(12106) {
    Value& state = escort(game);
    // Opening hours, status, sends left and line-up are all tested before the day's send is
    // counted.
    require(isOpen(game), "当前不在押镖时间!");
    require(state["ChargeStatus"].asInt() == noCart, "镖车已经出发");
    require(sendsLeft(game) > 0, "今日押镖次数已用完!");
    require(!game.hidden["LineUps"]["Escort"].items().empty(), "请城主先设置押镖阵容!");
    const int level = state["CurrentCarType"].asInt();
    add(game.data["ChargeTimes"], 1);
    // Starts the trip afresh: the first bandit, due after the pause of ten minutes, new carts on
    // the road and no robberies. Robbed must be emptied with the old carts, or their owners could
    // not be robbed on this trip.
    merge(state, {{"ChargeStatus", onTheRoad},
                  {"RecordId", game.newId("charge")},
                  {"EndTime", game.timeIn(cartRow(level)["NeedTime"].asInt())},
                  {"KillBanditNum", 0},
                  {"LootNum", 0},
                  {"BanditList", Value::list({nextBandit(game)})},
                  {"BanditAppearTime", game.timeIn(banditPause)},
                  {"ChargerList", carts(game)},
                  {"Robbed", Value::list()}});
    // Must follow the merge, which has set the end time and the bandit's time.
    mirror(game);
    Value notice = lordNotice(game, 2);
    merge(notice, {{"Cid", state["RecordId"]},
                   {"ChargerRid", game.roleId()},
                   {"CarType", level},
                   {"LootNum", 0},
                   {"EndTime", state["EndTime"]}});
    addNotice(game, notice);
    merge(reply, pick(state, {"RecordId", "EndTime", "KillBanditNum", "BanditAppearTime"}));
    merge(reply, {{"BanditList", json::encode(state["BanditList"])},
                  {"ChargeTimes", game.data["ChargeTimes"]},
                  {"ChargerList", publicCarts(game)}});
}

ACTION(12107) {
    Value& state = escort(game);
    // Both the trip and its state must fit, so a request for a former trip or for a cart that has
    // been marked as arrived is refused.
    require(state["RecordId"].asText() == request["RecordId"].asText() && state["ChargeStatus"].asInt() == onTheRoad,
            "镖车不在路上");
    // The time must have passed; in its very second the bandit is not there yet.
    require(game.secondsUntil(state["BanditAppearTime"]) < 0, "强盗还没有出现");
    Value& bandits = state["BanditList"];
    const bool isWaiting = std::ranges::any_of(
        bandits.items(), [&](const Value& id) { return id.asInt() == request["BanditId"].asInt(); });
    require(isWaiting, "强盗已经离开");
    const Value& row = tableRow("TcBanditCfg", {{"Id", request["BanditId"]}});
    const Fighter bandit{.armys = slotsOf(row["DiscipleType"], row["DiscipleNum"]),
                         .name = row["Name"].asText(),
                         .level = row["Level"].asInt()};
    const auto outcome = fight(game, lordWith(game, game.hidden["LineUps"]["Escort"]), bandit);
    // The bandit leaves the list whether he won or lost, so no bandit is fought twice.
    Value left = Value::list();
    for (const Value& id : bandits.items()) {
        if (id.asInt() != request["BanditId"].asInt()) left.push(id);
    }
    Value awards = Value::list();
    if (outcome.attackerWon) {
        awards = grantAll(game, row["AwardList"]);
        add(state["KillBanditNum"], 1);
    }
    // Only wins count towards the limit. With a limit of 3, a lost fight brings another bandit,
    // and the third win ends them.
    const bool moreToCome = state["KillBanditNum"].asInt() < envInt("AttacBanditsTimes", 3);
    if (left.items().empty() && moreToCome) left.push(nextBandit(game));
    state["BanditList"] = left;
    // The time is cleared when no bandit is left, so nothing is announced to the client.
    state["BanditAppearTime"] = left.items().empty() ? Value() : Value(game.timeIn(banditPause));
    mirror(game);
    // The player is the attacker in this fight, and an attacker's win is reported as B.
    merge(reply, {{"InitData", outcome.initData},
                  {"Result", {{"winner", outcome.attackerWon ? "B" : "A"}, {"AwardsList", awards}}},
                  {"Award", awards},
                  {"BanditList", json::encode(left)},
                  {"KillBanditNum", state["KillBanditNum"]},
                  {"BanditAppearTime", state["BanditAppearTime"]}});
}

namespace {

/// A spy sent out for a cart to rob finds one near the own city: that of a neighbour of another alliance whom the
/// player has not robbed through a spy today, on the road beside the own cart when it drives there. Once none is
/// left, the trail has gone cold.
void sendSpy(Game& game, Value& reply, int robLimit) {
    Value& state = escort(game);
    require(game.secondsUntil(state["LootEndTime"]) < 0, "探子正在赶来的路上!");
    // The pause of half an hour starts before the search, so a spy who finds nothing costs the
    // same wait.
    state["LootEndTime"] = game.timeIn(spyPause);
    mirror(game);
    reply["LootEndTime"] = state["LootEndTime"];
    const std::string ownAlliance = game.data.get("TbAllianceMember")["AllianceId"].asText();
    for (const Value& neighbour : game.hidden["Neighbours"].items()) {
        // The test for an own alliance is needed because two empty ids are equal: without it, a
        // player in no alliance would pass over all neighbours who have none either.
        if (!ownAlliance.empty() && neighbour["AllianceId"].asText() == ownAlliance) continue;
        if (findRow(state["Spied"], {{"Rid", neighbour["Rid"]}})) continue;
        Value* cart = findRow(state["ChargerList"], {{"Rid", neighbour["Rid"]}});
        // A neighbour whose cart has arrived or been robbed to the limit is passed over without
        // being marked, so a later spy may still find him. A neighbour with no cart in the list is
        // taken at the fixed level.
        if (cart && (game.secondsUntil((*cart)["EndTime"]) <= 0 || (*cart)["LootNum"].asInt() >= robLimit)) continue;
        const int level = cart ? (*cart)["CarType"].asInt() : spiedCartLevel;
        state["Spied"].push({{"Rid", neighbour["Rid"]}});
        if (cart) {
            // Raised before the reply is filled, so the client sees the new count.
            add((*cart)["LootNum"], 1);
            reply["ChangeCharger"] = publicCart(*cart);
        }
        const Value loot = lootOf(game, level);
        Value notice = lordNotice(game, 0);
        merge(notice, {{"ChargerRid", neighbour["Rid"]},
                       {"ChargeNickName", neighbour["NickName"]},
                       {"ChargeAllanceName", neighbour["ShortName"]},
                       {"CarType", level},
                       {"AwardList", loot}});
        addNotice(game, notice);
        merge(reply, {{"LootFlag", 1},
                      {"CarType", level},
                      {"NickName", neighbour["NickName"]},
                      {"AllanceName", neighbour["ShortName"]},
                      {"AwardList", loot}});
        // One find for each spy: the first neighbour who fits ends the search, and the line behind
        // the loop is reached only when none did.
        return;
    }
    reply["LootFlag"] = 0;
}

/// A cart of the list on the road, robbed once by each player and `robLimit` times in all.
void robListedCart(Game& game, const Value& request, Value& reply, int robLimit) {
    Value& state = escort(game);
    Value& cart = requireRow(state["ChargerList"], {{"Id", request["Id"]}}, "该镖车已经到达目标!");
    require(game.secondsUntil(cart["EndTime"]) > 0, "该镖车已经到达目标!");
    require(cart["LootNum"].asInt() < robLimit, "该镖车已无法再被劫镖");
    // Goes by the driver and holds for the present trip, as the list is emptied at each departure.
    // It is separate from Spied, which lasts for the day.
    require(findRow(state["Robbed"], {{"Rid", cart["Rid"]}}) == nullptr, "你已经劫过这辆镖车了");
    // The token is spent only after every check has passed.
    chargeItem(game, specialItemType, robTokenId);
    add(cart["LootNum"], 1);
    state["Robbed"].push({{"Rid", cart["Rid"]}});
    const Value loot = lootOf(game, cart["CarType"].asInt());
    Value notice = lordNotice(game, 0);
    merge(notice, {{"ChargerRid", cart["Rid"]},
                   {"ChargeNickName", cart["NickName"]},
                   {"ChargeAllanceName", cart["AllanceName"]},
                   {"CarType", cart["CarType"]},
                   {"AwardList", loot}});
    addNotice(game, notice);
    merge(reply, {{"LootFlag", 1},
                  {"AwardList", loot},
                  {"ChangeCharger", publicCart(cart)},
                  {"CarType", cart["CarType"]},
                  {"NickName", cart["NickName"]},
                  {"AllanceName", cart["AllanceName"]}});
}

/// A named player: robbed when a cart of theirs is on the road beside the own one.
void robNamedPlayer(Game& game, const Value& request, Value& reply, int robLimit) {
    Value& state = escort(game);
    // Spent before the cart is looked for, so a search that finds nothing costs a token too.
    chargeItem(game, specialItemType, robTokenId);
    Value* cart = findRow(state["ChargerList"], {{"Rid", request["TargetRid"]}});
    const Value* neighbour = findRow(game.hidden["Neighbours"], {{"Rid", request["TargetRid"]}});
    // The name comes from the cart, else from the neighbours, else it is empty, so the reply can
    // name a known player even without a cart.
    const Value name = cart ? (*cart)["NickName"] : neighbour ? (*neighbour)["NickName"] : Value("");
    if (!cart || game.secondsUntil((*cart)["EndTime"]) <= 0) return merge(reply, {{"LootFlag", 0}, {"NickName", name}});
    const bool emptied = (*cart)["LootNum"].asInt() >= robLimit;
    if (!emptied) add((*cart)["LootNum"], 1);
    // A cart already robbed to the limit still counts as found, with an empty award. The loot is
    // granted only in the other branch.
    merge(reply, {{"LootFlag", 1},
                  {"AwardList", emptied ? Value::list() : lootOf(game, (*cart)["CarType"].asInt())},
                  {"ChangeCharger", publicCart(*cart)},
                  {"CarType", (*cart)["CarType"]},
                  {"NickName", (*cart)["NickName"]},
                  {"AllanceName", (*cart)["AllanceName"]}});
}

}  // namespace

ACTION(12108) {
    const int type = request["LootType"].asInt();
    const int robLimit = envInt("MaxLootChargeCarTimes", 5);
    // Handled before the token is asked for, since a spy needs none. Of the other types, 2 robs a
    // listed cart and any other a named player.
    if (type == 0) return sendSpy(game, reply, robLimit);
    require(itemCount(game, specialItemType, robTokenId) > 0, "劫镖令不足");
    if (type == 2) return robListedCart(game, request, reply, robLimit);
    robNamedPlayer(game, request, reply, robLimit);
}

ACTION(12109) {
    Value& state = escort(game);
    require(state["RecordId"].asText() == request["RecordId"].asText(), "镖车不存在");
    // Arrival is noticed when the client asks, not by a timer. Asking again gives the same answer,
    // as the status counts even without the time.
    const bool isThere = state["ChargeStatus"].asInt() == arrived || game.secondsUntil(state["EndTime"]) <= 0;
    if (isThere) state["ChargeStatus"] = arrived;
    reply["RecordStatus"] = isThere ? 1 : 0;
}

ACTION(12110) {
    Value& state = escort(game);
    require(state["RecordId"].asText() == request["RecordId"].asText(), "镖车不存在");
    // Passing the end time is not enough: 12109 must have marked the arrival first.
    require(state["ChargeStatus"].asInt() == arrived, "镖车还在路上");
    const int level = state["CurrentCarType"].asInt();
    // The level is read and the award given before the reset below puts the cart back to level 1.
    reply["AwardList"] = grantAll(game, cartRow(level)["AwardList"]);
    // Written before the reset, which clears the number of bandits beaten.
    addEvent(game, {{"EventType", 2}, {"LootNum", state["LootNum"]}, {"KillBanditNum", state["KillBanditNum"]}});
    // With the status at noCart, a second claim for the same trip is refused. LootNum is left as
    // it is until the next departure sets it to 0.
    merge(state, {{"ChargeStatus", noCart},
                  {"CurrentCarType", 1},
                  {"RecordId", Value()},
                  {"EndTime", Value()},
                  {"BanditAppearTime", Value()},
                  {"BanditList", Value::list()},
                  {"ChargerList", Value::list()},
                  {"KillBanditNum", 0}});
    mirror(game);
    reply["TaskFlag"] = 0;
}

ACTION(12111) {
    // The client may choose the size of the page; without Num it is 10.
    const int count = request["Num"].isAbsent() ? pageSize : request["Num"].asInt();
    Value page = Value::list();
    bool started = request["Id"].asText().empty();
    for (const Value& notice : escort(game)["Notices"].items()) {
        if (started && static_cast<int>(page.items().size()) < count) page.push(notice);
        // Compared after the push, as with the events, so LastNoticeId can be sent back as Id to
        // go on behind it.
        if (notice["Id"].asText() == request["Id"].asText()) started = true;
    }
    reply["DataList"] = page;
    if (!page.items().empty()) reply["LastNoticeId"] = page.items().back()["Id"];
}

ACTION(12112) {
    reply["ChargeEnemy"] = escort(game)["Enemies"];
}

// A neighbour robs the own cart on the road, or, with `Rid`, that neighbour; with `Aimed` a targeted robbery.
JOB("neighbourRobsCart") {
    Value& state = escort(game);
    if (state["ChargeStatus"].asInt() != onTheRoad) return;
    // Without a Rid the first neighbour is the robber. An unknown Rid ends the job without a
    // trace.
    const Value* found = request["Rid"].isAbsent() ? &game.hidden["Neighbours"].at(0)
                                                   : findRow(game.hidden["Neighbours"], {{"Rid", request["Rid"]}});
    if (!found) return;
    const Value robber = *found;
    const int type = request["Aimed"].asBool() ? 1 : 0;
    // The loot is worked out for the event and the notice; the award that 12110 later grants for
    // the trip does not depend on it.
    const Value taken = awardRecords(cartRow(state["CurrentCarType"].asInt())["UnitsLootAwardList"]);
    add(state["LootNum"], 1);
    // Stays set until the client reads the events in 12103, and has to be mirrored to reach the
    // login data.
    state["RemindNum"] = 1;
    mirror(game);
    addEvent(game, {{"EventType", type},
                    {"NickName", robber["NickName"]},
                    {"AllanceName", robber["ShortName"]},
                    {"AwardList", taken}});
    // An earlier entry of the same robber goes first, so each enemy stands in the list once, with
    // the latest kind and time of robbery.
    removeRows(state["Enemies"], {{"EnemyRid", robber["Rid"]}});
    state["Enemies"].push({{"EnemyRid", robber["Rid"]},
                           {"NickName", robber["NickName"]},
                           {"MasterId", robber["MasterId"]},
                           {"Type", type},
                           {"LootTime", game.timeIn()}});
    // The roles are the reverse of those in lordNotice: the robber is the one who acts, and the
    // player is the owner of the cart.
    addNotice(game, {{"NoticeType", type},
                     {"Cid", state["RecordId"]},
                     {"MasterId", robber["MasterId"]},
                     {"NickName", robber["NickName"]},
                     {"AllanceName", robber["ShortName"]},
                     {"ChargerRid", game.roleId()},
                     {"ChargeNickName", game.role("NickName")},
                     {"CarType", state["CurrentCarType"]},
                     {"AwardList", taken}});
}
