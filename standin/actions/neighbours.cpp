// The neighbours' own lives: a fixed round of deeds, which begins some hours after a save is first played.
#include "standin/neighbours.h"

#include <algorithm>
#include <cmath>

#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/worldMap.h"

using namespace standin;
using enum enums::fightStatus;
using enums::atkTargetType;

namespace {

constexpr Seconds quietStart = 4 * 3600;
// The round in deeds has twelve rows, so it comes back to its start after 12 × 20 minutes, which
// is four hours.
constexpr Seconds betweenDeeds = 20 * 60;
constexpr int grownHallLevel = 10;
constexpr int roamingRange = 6;

constexpr int pointGonePush = 10103;
constexpr int cityAppearedPush = 10104;

struct Deed {
    const char* job;
    const char* rid;
    bool isHostile = false;
};

// The order sets the gaps: neighbour-3 spies in the third row and attacks in the sixth, an hour
// later, while the garrison of the fourth row withdraws in the eighth, eighty minutes after it
// came.
constexpr Deed deeds[] = {
    {"neighbourHunts", "neighbour-1"},       {"neighbourGathers", "neighbour-4"},
    {"neighbourSpies", "neighbour-3", true}, {"allyGarrisons", "neighbour-2"},
    {"neighbourHunts", "neighbour-3"},       {"neighbourAttacks", "neighbour-3", true},
    {"neighbourGathers", "neighbour-2"},     {"allyWithdraws", "neighbour-2"},
    {"neighbourHunts", "neighbour-5"},       {"ownGarrisonAttacked", "neighbour-3", true},
    {"neighbourGathers", "neighbour-1"},     {"neighbourHunts", "neighbour-4"},
};

// Hostile deeds need all of this at once: a hall of level 10 or more, no enemy march still listed,
// no peace running and an unbroken gate. One raid left unsettled in EnemyFightList is enough to
// hold back the next.
bool isFairGame(Game& game) {
    return homeLevel(game) >= grownHallLevel && game.data.get("EnemyFightList").size() == 0 &&
           game.secondsUntil(game.data.get("TbRoleBuff")["WarProtectEndTime"]) <= 0 &&
           game.data.get("TbCityGate")["BrokenGate"].at(0).asInt() == 0;
}

bool isTaken(Game& game, const Value& point) {
    return !point["Holder"].asText().empty() ||
           findRow(game.data.get("TbFightRecord"), {{"TargetX", point["X"]}, {"TargetY", point["Y"]}});
}

/// Sends the order's neighbour to its tile, or else to the nearest free point of the kind.
void roam(Game& game, const Value& order, std::string_view kind, atkTargetType target) {
    const Value lord = requireNeighbour(game, order["Rid"].asText("neighbour-1"));
    // An order with a tile searches around that tile, so a free point of the right kind on it wins
    // at distance 0. Without one the search starts from the neighbour's own city.
    const Value& centre = order.has("X") ? order : lord;
    auto points = pointsAround(game, centre["X"].asInt(), centre["Y"].asInt(), roamingRange);
    std::erase_if(points, [&](const Value& point) { return point["Kind"].asText() != kind || isTaken(game, point); });
    // Stops here when nothing is left, as the search below would otherwise dereference the end of
    // an empty list.
    require(!points.empty(), "");
    const auto nearest = std::ranges::min_element(points, {}, [&centre](const Value& point) {
        return std::hypot(point["X"].asNumber() - centre["X"].asNumber(),
                          point["Y"].asNumber() - centre["Y"].asNumber());
    });
    const Value march = marchOf(game, lord, MARCH, target, *nearest, order["Seconds"]);
    showRoad(game, march);
    // The whole march becomes the request of neighbourArrives, which reads EX and EY from it.
    game.schedule(game.secondsUntil(march["ET"]), "neighbourArrives", march);
}

}  // namespace

// DeedsDone doubles as the mark that the round has begun. Without this check each load would start
// another chain of neighboursAct beside the first.
ON_LOAD {
    if (!game.data.has("TbRole") || game.hidden.has("DeedsDone")) return;
    game.hidden["DeedsDone"] = 0;
    game.schedule(quietStart, "neighboursAct");
}

JOB("neighboursAct") {
    const Deed& deed = deeds[game.hidden["DeedsDone"].asInt() % std::size(deeds)];
    add(game.hidden["DeedsDone"], 1);
    // The next turn is booked before the deed is judged, so a hostile deed that is skipped does
    // not end the chain. It is not made up for either: its turn comes again one round later.
    game.schedule(betweenDeeds, "neighboursAct");
    if (!deed.isHostile || isFairGame(game)) game.schedule(0, deed.job, {{"Rid", deed.rid}});
}

// Both take {Rid, X, Y, Seconds}.
JOB("neighbourHunts") {
    roam(game, request, "monster", atkTargetType::MONSTER);
}

JOB("neighbourGathers") {
    roam(game, request, "mine", atkTargetType::RESOURCE);
}

JOB("neighbourArrives") {
    const int x = request["EX"].asInt();
    const int y = request["EY"].asInt();
    const Value point = pointAt(game, x, y);
    Value road = homeward(game, request);
    // The tile was free at departure, but it may have vanished or been taken during the march, so
    // it is checked again.
    if (point.isAbsent() || isTaken(game, point)) {
        road["Status"] = CALL_BACK;
    } else if (point["Kind"].asText() == "mine") {
        return occupyMine(game, request);
    } else {
        removePoint(game, x, y);
        merge(road, {{"RemoveX", x}, {"RemoveY", y}});
    }
    showRoad(game, road);
}

JOB("neighbourLeavesMine") {
    const int x = request["EX"].asInt();
    const int y = request["EY"].asInt();
    // Only the neighbour who still holds the mine may free it and go home.
    if (pointAt(game, x, y).get("Holder") != request["Rid"]) return;
    changePoint(game, x, y, {{"Holder", ""}});
    showRoad(game, homeward(game, request));
}

/// Takes {Rid, X, Y}.
JOB("neighbourMoves") {
    require(isOpenLand(game, request["X"].asInt(), request["Y"].asInt()), "");
    Value& lord = requireNeighbour(game, request["Rid"]);
    // This must come before the merge, while lord still has the old coordinates.
    game.push(pointGonePush, pick(lord, {"X", "Y"}));
    merge(lord, pick(request, {"X", "Y"}));
    Value area;
    handle(Trigger::action, "10701", game, request, area);
    game.push(cityAppearedPush, requireRow(area["PlayerData"], {{"RoleGuid", request["Rid"]}}));
}
