// Where the player's alliance stands, for the overview of the world.
#include <fmt/format.h>

#include "standin/actions.h"
#include "standin/lords.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

Value placeOf(const Value& point) {
    return pick(point, {"X", "Y"});
}

/// The places of the other members who live in sight, the leader's apart; the player's own, when the player leads.
void addLords(Game& game, Value& reply) {
    if (game.data.get("TbAllianceMember")["AuthLv"].asInt() == leaderRank) {
        reply["LeaderPos"] = placeOf(lordOf(game, game.roleId()));
    }
    const Value allies = alliesOf(game, ownAllianceId(game));
    for (const Value& ally : allies.items()) {
        // An ally without coordinates has no place to show.
        if (!ally.has("X")) continue;
        if (ally["AuthLv"].asInt() == leaderRank) {
            reply["LeaderPos"] = placeOf(ally);
        } else {
            reply["FriendPosData"].push(placeOf(ally));
        }
    }
}

// Sorts the built points into towers and the rest. Towers are listed only when they belong to the
// player's alliance; the others appear for all alliances, and the player's own are listed a second
// time in BuildingPosData.
void addBuildings(Game& game, Value& reply) {
    const std::string allianceId = ownAllianceId(game);
    for (const Value& point : builtPoints(game)) {
        const bool isTower = point["Kind"].asText() == "tower";
        // A tower names only its lord, through whom the alliance is found; other points carry
        // AllianceId themselves.
        const Value owner = isTower ? lordOf(game, point["Rid"]) : point;
        // Without the first test, a player with no alliance would match owners who have none
        // either, since both ids are empty.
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
    // A player without an alliance passes with an empty id and still gets the offices and the
    // levels.
    require(request["AllianceId"].asText() == ownAllianceId(game), "你不在该联盟中");
    for (const char* list :
         {"FriendPosData", "BuildingPosData", "AllAllianceOffice", "WatchTower", "DistributionText"}) {
        // The lists go out even when nothing is added to them. LeaderPos is not among them and
        // stays missing while the leader's place is unknown.
        reply[list] = Value::list();
    }
    if (!ownAllianceId(game).empty()) addLords(game, reply);
    addBuildings(game, reply);
    for (const BandLevels& band : bandLevels) {
        reply["DistributionText"].push(
            Value::list({fmt::format("资源1-{}", band.mine), fmt::format("野怪1-{}", band.monster)}));
    }
}
