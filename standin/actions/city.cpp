// The home city: construction, upgrades, demolition and the harvest.
#include <algorithm>
#include <cmath>

#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/output.h"
#include "standin/progress.h"
#include "standin/speedUps.h"

using namespace standin;

namespace {

// Two tests use this bound: new buildings at or above it go to the resource list, and demolition
// is refused at or below it.
constexpr int firstResourcePosition = 200;
constexpr int crystalWorkshop = 3;
constexpr int buildSpeedBuff = 32;
constexpr int freeMinutesBuff = 42;
constexpr int allStorageBuff = 44;

// Returns a reference into the saved data, so callers change the stored building itself. The
// dereference relies on require not returning when its condition is false.
Value& requireBuilding(Game& game, const Value& position) {
    Value* building = findBuilding(game, position.asInt());
    require(building != nullptr, "建筑不存在");
    return *building;
}

Value& requireUpgrade(Game& game, const Value& position) {
    Value& building = requireBuilding(game, position);
    require(building["IsDoingUpgrade"].asInt() == 1, "建筑不在升级中");
    return building;
}

// Counts upgrades in both building lists. An ImproveBuild time still ahead adds one to the limit
// through the bool: with BuildSize 2 and that time running, a third upgrade may start but a fourth
// is refused.
void requireFreeBuilder(Game& game) {
    int running = 0;
    for (const char* list : {"TbHomeBuilding", "TbResourceBuilding"}) {
        for (const Value& building : game.data[list].items()) running += building["IsDoingUpgrade"].asInt() != 0;
    }
    const bool hasExtraBuilder = game.secondsUntil(game.data.get("StatusCache")["ImproveBuild"]) > 0;
    require(running < env("BuildSize").asInt() + hasExtraBuilder, "当前建筑队列已满");
}

/// What a resource building holds, and of which resource (counted from 0).
std::pair<std::size_t, double> stock(Game& game, const Value& building) {
    // Needs a BuildingType of at least 3: type 3 becomes index 0 and type 7 becomes 4, while a
    // smaller type would wrap to a huge unsigned index.
    const int type = building["BuildingType"].asInt();
    const auto resource = static_cast<std::size_t>(type - crystalWorkshop);
    const Value& row = buildingLevelRow(type, building["Level"].asInt());
    const double output = hourlyOutput(game, building, resource);
    const double capacity = std::floor(buff(game, allStorageBuff).raise(row["Capacity"].at(resource).asNumber()));
    // A past time gives negative seconds, so the sign is turned to get the time elapsed. At 1000
    // an hour, 5400 seconds add 1500 to ResNum, and a capacity of 1200 cuts the result to 1200.
    const auto seconds = static_cast<double>(-game.secondsUntil(building["LastGatherTime"]));
    return {resource, std::min(capacity, building["ResNum"].asNumber() + std::floor(output * seconds / 3600))};
}

// The checks on level, premises and builders come before the charge, so an upgrade refused by them
// costs nothing. The building is marked last.
void startUpgrade(Game& game, Value& building, Value& reply) {
    const Value& next = buildingLevelRow(building["BuildingType"].asInt(), above(building["Level"].asInt()));
    require(next.has("UpgradeSecond"), "建筑已达到最高等级");
    // The field names of Premise are building types written as text, and std::stoi throws on a
    // name that isn't a number.
    for (const auto& [type, level] : next["Premise"].fields()) {
        require(buildingLevel(game, std::stoi(type)) >= level.asInt(), "前置建筑等级不足");
    }
    requireFreeBuilder(game);
    chargeResources(game, next["Need"]);
    reply["UpgradeEndTime"] = game.timeIn(buff(game, buildSpeedBuff).shorten(next["UpgradeSecond"].asNumber()));
    merge(building, {{"IsDoingUpgrade", 1}, {"IsAskHelp", 0}, {"UpgradeEndTime", reply["UpgradeEndTime"]}});
}

void finishUpgrade(Game& game, Value& building, Value& reply) {
    // The level rises before the row is read, so finishing level 3 grants the Exp of row 4.
    add(building["Level"], 1);
    merge(building, {{"IsDoingUpgrade", 0}, {"IsAskHelp", 0}});
    reply["NowLevel"] = building["Level"];
    const Value& row = buildingLevelRow(building["BuildingType"].asInt(), building["Level"].asInt());
    grant(game, static_cast<int>(enums::goodsType::EXP), 0, row["Exp"].asInt());
}

}  // namespace

ACTION(10101) {
    const int position = request["Position"].asInt();
    const Value& kind = tableRow("TcBuilding", {{"BuildingType", request["BuildingType"]}});
    const Value& place = table("TcBuildingPosition")[std::to_string(position)];
    require(findBuilding(game, position) == nullptr, "该位置已有建筑");
    require(place.has("Position") && kind["Position"].asInt() == (position > firstResourcePosition ? 0 : position),
            "该位置不能建造此建筑");
    require(homeLevel(game) >= std::max(place["UnlockHomeLevel"].asInt(), kind["UnlockLevel"].asInt()), "正殿等级不足");

    Value building{{"Position", position}, {"BuildingType", kind["BuildingType"]}, {"Level", 0}};
    const bool produces = position >= firstResourcePosition;
    if (produces) merge(building, {{"LastGatherTime", game.timeIn()}, {"ResNum", 0}});
    // The new building isn't in a list yet, so it doesn't count against the builders, and a
    // refused start leaves nothing behind. It begins at level 0 and reaches 1 when finished.
    startUpgrade(game, building, reply);
    game.data[produces ? "TbResourceBuilding" : "TbHomeBuilding"].push(building);
}

ACTION(10102) {
    Value& building = requireBuilding(game, request["Position"]);
    require(building["IsDoingUpgrade"].asInt() == 0, "建筑正在升级");
    startUpgrade(game, building, reply);
}

ACTION(10103) {
    const Value& building = requireBuilding(game, request["Position"]);
    require(building["Position"].asInt() > firstResourcePosition, "该建筑不能拆除");
    require(building["IsDoingUpgrade"].asInt() != 1, "建筑正在升级");
    removeRows(game.data["TbResourceBuilding"], {{"Position", request["Position"]}});
}

ACTION(10105) {
    constexpr double usualFreeMinutes = 5;
    Value& building = requireUpgrade(game, request["Position"]);
    // Rounds up to whole minutes: 300 seconds left are 5 and free by default, 301 are 6 and cost 6
    // ingots. A positive buff replaces the 5 rather than adding to it.
    const double minutes = std::ceil(static_cast<double>(game.secondsUntil(building["UpgradeEndTime"])) / 60);
    const double granted = buff(game, freeMinutesBuff).fixed;
    const bool isFree = minutes <= (granted > 0 ? granted : usualFreeMinutes);
    reply["GameGold"] = chargeIngots(game, isFree ? 0 : static_cast<std::int64_t>(minutes));
    if (!isFree) countDeed(game, Deed::ingotSpeedUp);
    finishUpgrade(game, building, reply);
}

ACTION(10106) {
    Value& building = requireBuilding(game, request["Position"]);
    // Asked again, after a lost reply or a finish that crossed the question.
    if (building["Level"].asInt() > request["Level"].asInt()) {
        reply["NowLevel"] = building["Level"];
        return;
    }
    // A remaining time of exactly zero counts as complete.
    require(building["IsDoingUpgrade"].asInt() == 1 && game.secondsUntil(building["UpgradeEndTime"]) <= 0,
            "建筑尚未升级完成");
    finishUpgrade(game, building, reply);
}

ACTION(10120) {
    Value& building = requireUpgrade(game, request["Pos"]);
    // The result of useSpeedItems decides whether the upgrade completes within this request.
    if (useSpeedItems(game, request, building["UpgradeEndTime"])) finishUpgrade(game, building, reply);
}

ACTION(10110) {
    const Value positions = decoded(request["PosList"]);
    Value gains = Value::list({0, 0, 0, 0, 0});
    for (const Value& position : positions.items()) {
        Value* building = findRow(game.data["TbResourceBuilding"], {{"Position", position}});
        // A position without a resource building is skipped, and the rest of the harvest goes on.
        if (!building) continue;
        const auto [resource, amount] = stock(game, *building);
        add(gains.editItems().at(resource), amount);
        // Stock is emptied and its clock restarted inside the loop, so a position listed twice
        // yields nothing the second time. The fraction that stock rounded off is not carried over.
        merge(*building, {{"ResNum", 0}, {"LastGatherTime", game.timeIn()}});
    }
    grantResources(game, gains);
    reply["ResourceValue"] = resources(game);
}
