// Allies who guard the player's city, and what befalls the player's own garrisons.
#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/neighbours.h"
#include "standin/reports.h"
#include "standin/troops.h"
#include "standin/worldMap.h"

using namespace standin;
using enum enums::fightStatus;

namespace {

constexpr int marchComingPush = 10101;
constexpr int garrisonLeftPush = 10105;
constexpr int garrisonFoughtPush = 10106;
constexpr int garrisonRoomBuff = 105;

// notYet counts as 1 and turnedBack as 2. Action 10714 uses both as refusal codes and also sends
// turnedBack in Stat, so renumbering them changes the replies.
enum Result { notYet = 1, turnedBack };

// Only rows in DEFEND take up a place; allies still on the road do not, so room is checked on
// arrival. With a base of 2 and a bonus of 1, an ally who finds two stationed may stay, while one
// who finds three may not.
bool hasRoom(Game& game) {
    int stationed = 0;
    for (const Value& ally : game.data.get("FriendFightList").items()) stationed += hasStatus(ally, {DEFEND});
    return stationed < env("InitAllnDefendArmyNum").asInt() + buff(game, garrisonRoomBuff).fixed;
}

/// Returns its way home.
Value dismiss(Game& game, const Value garrison) {
    // The garrison comes in by value because callers pass a row of the very list that loses it
    // here, and homeward still needs its fields afterwards.
    removeRows(game.data["FriendFightList"], pick(garrison, {"Id"}));
    return homeward(game, garrison);
}

Value& requireOwnGarrison(Game& game) {
    return requireRow(game.data["TbFightRecord"], {{"Status", DEFEND}});
}

}  // namespace

/// Takes {Rid, Percent, Seconds}.
JOB("allyGarrisons") {
    const Value ally = requireNeighbour(game, request["Rid"].asText("neighbour-2"));
    // A neighbour with a row in the list, whether marching or stationed, cannot send a second
    // garrison.
    require(isAllied(game, ally["AllianceId"]) && !findRow(game.data.get("FriendFightList"), pick(ally, {"Rid"})), "");
    Value march =
        marchOf(game, ally, GO_DEFEND, enums::atkTargetType::ROLE, lordOf(game, game.roleId()), request["Seconds"]);
    // The troops go in before the march is listed and pushed, so both carry the army.
    setTroops(march, armyOf(ally, request["Percent"].asInt(100)).armys);
    game.data["FriendFightList"].push(march);
    game.push(marchComingPush, march);
}

JOB("allyWithdraws") {
    const Value road = dismiss(game, requireRow(game.data["FriendFightList"], {{"Status", DEFEND}}));
    game.push(garrisonLeftPush, {{"OwnerId", road["Rid"]}, {"FightId", road["Id"]}, {"ReturnTime", road["ET"]}});
}

JOB("ownGarrisonSentBack") {
    Value& march = requireOwnGarrison(game);
    sendHome(game, march);
    // EndTime is read after sendHome, so the push carries the return time which that call leaves
    // in the march.
    game.push(garrisonLeftPush,
              {{"OwnerId", game.roleId()}, {"FightId", march["Id"]}, {"ReturnTime", march["EndTime"]}});
}

/// Takes {Rid, Percent}.
JOB("ownGarrisonAttacked") {
    Value& march = requireOwnGarrison(game);
    const Value lord = requireNeighbour(game, request["Rid"].asText("neighbour-3"));
    const Fighter raider = armyOf(lord, request["Percent"].asInt(100));
    const auto outcome = fight(game, raider, lordWith(game, troopsOf(march)));
    // Survivors are written back before the push picks its army lists, so the client gets the
    // numbers left after the fight.
    setTroops(march, outcome.defender.survivors);

    Value push = pick(march, {"Status", "ArmyTypeList", "ArmyNumList"});
    merge(push, {{"FightId", march["Id"]}, {"HurtArmy", takeLosses(game, outcome.defender.losses).wounded}});
    Value detail = fightSides(game, lordOf(game, lord["Rid"]), lordOf(game, game.roleId()),
                              pointAt(game, march["TargetX"].asInt(), march["TargetY"].asInt()));
    merge(detail, {{"ADeadStat", deadStat(outcome.attacker.losses)}, {"DDeadStat", deadStat(outcome.defender.losses)}});
    // IsWinner is told from the player's side: a won attack gives 0, a beaten one 1.
    push["BattleShortReport"] = fileReport(game, enums::reportType::BATTLE_REPORT,
                                           {{"TargetName", march["TargetName"]},
                                            {"IsWinner", outcome.attackerWon ? 0 : 1},
                                            {"HistoryId", outcome.historyId},
                                            {"Extra", {{"Name", raider.name}, {"IsDefendBeAtk", 1}}}},
                                           detail);
    const PathGain gain = advancePath(game, "Badao", outcome.attacker.losses, push);
    creditFight(game, push["BattleShortReport"], false, !outcome.attackerWon, gain);
    // A garrison without survivors is disbanded only here, after the last use of march.
    if (headCount(outcome.defender.survivors) == 0) disband(game, march);
    game.push(garrisonFoughtPush, push);
}

ACTION(10714) {
    Value* ally = findRow(game.data["FriendFightList"], {{"Id", request["FightRecordId"]}});
    // An unknown id counts as turned back, while a march that is still on the road is refused with
    // notYet and keeps its row.
    if (!ally) refuse("", turnedBack);
    if (game.secondsUntil(ally->get("ET")) > 0) refuse("", notYet);
    // The target is compared with where the city stands now, since moveCity in gate.cpp may have
    // shifted it during the march.
    const bool isAtCity = matches(*ally, {{"EX", game.role("X")}, {"EY", game.role("Y")}});
    if (!isAtCity || !hasRoom(game)) {
        // The row behind ally is gone after dismiss, so the branch returns without touching the
        // pointer again.
        showRoad(game, dismiss(game, *ally));
        reply["Stat"] = int{turnedBack};
        return;
    }
    (*ally)["Status"] = DEFEND;
    merge(reply, pick(*ally, {"ArmyTypeList", "ArmyNumList"}));
}

ACTION(10720) {
    // DEFEND is part of the search, so an ally who is still marching cannot be sent away here.
    const Value stationed{{"Id", request["FightId"]}, {"Status", DEFEND}};
    showRoad(game, dismiss(game, requireRow(game.data["FriendFightList"], stationed, "驻军不存在")));
}
