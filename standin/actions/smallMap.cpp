// Where the player's alliance stands, for the overview of the world.
#include <fmt/format.h>

#include "standin/actions.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

constexpr int leaderRank = 1;

Value placeOf(const Value& point) {
    return pick(point, {"X", "Y"});
}

/// Unless the player leads the alliance, the first allied neighbour does.
void addLords(Game& game, Value& reply) {
    Value lords = Value::list();
    const bool isLeader = game.data.get("TbAllianceMember")["AuthLv"].asInt() == leaderRank;
    if (isLeader) lords.push(lordOf(game, game.roleId()));
    for (const Value& neighbour : game.hidden.get("Neighbours").items()) {
        if (neighbour["AllianceId"].asText() == ownAllianceId(game)) lords.push(neighbour);
    }
    for (std::size_t index = 0; index < lords.size(); ++index) {
        if (index == 0) {
            reply["LeaderPos"] = placeOf(lords.at(index));
        } else {
            reply["FriendPosData"].push(placeOf(lords.at(index)));
        }
    }
}

void addBuildings(Game& game, Value& reply) {
    const std::string allianceId = ownAllianceId(game);
    for (const Value& point : builtPoints(game)) {
        const bool isTower = point["Kind"].asText() == "tower";
        const Value owner = isTower ? lordOf(game, point["Rid"]) : point;
        const bool isOurs = !allianceId.empty() && owner["AllianceId"].asText() == allianceId;
        if (isTower) {
            if (isOurs) reply["WatchTower"].push(placeOf(point));
            continue;
        }
        reply["AllAllianceOffice"].push({{"X", point["X"]}, {"Y", point["Y"]}, {"SN", point["ShortName"]}});
        if (isOurs) reply["BuildingPosData"].push({{"X", point["X"]}, {"Y", point["Y"]}, {"Type", 2}});
    }
}

}  // namespace

ACTION(11051) {
    require(request["AllianceId"].asText() == ownAllianceId(game), "你不在该联盟中");
    for (const char* list :
         {"FriendPosData", "BuildingPosData", "AllAllianceOffice", "WatchTower", "DistributionText"}) {
        reply[list] = Value::list();
    }
    if (!ownAllianceId(game).empty()) addLords(game, reply);
    addBuildings(game, reply);
    for (const BandLevels& band : bandLevels) {
        reply["DistributionText"].push(
            Value::list({fmt::format("资源1-{}", band.mine), fmt::format("野怪1-{}", band.monster)}));
    }
}
