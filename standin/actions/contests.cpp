// The line-ups that the server keeps for escort carts and contests; contestWar.cpp runs the contests.
#include "standin/actions.h"

using namespace standin;

namespace {

Value lineUpOf(const Value& text) {
    const Value lineUp = decoded(text);
    require(!lineUp.items().empty(), "请选择出征的侍卫");
    return lineUp;
}

}  // namespace

ON_LOAD {
    setDefault(game.data["ChargeTimes"], 0);
    for (const char* use : {"Escort", "Hegemony", "Expedition"}) setDefault(game.hidden["LineUps"][use], Value::list());
}

ACTION(12101) {
    merge(reply, {{"ChargeStatus", 0},
                  {"ChargeTimes", game.data["ChargeTimes"]},
                  {"CurrentCarType", 1},
                  {"DiscipleList", game.hidden["LineUps"]["Escort"]},
                  {"TaskFlag", true}});
}

ACTION(12105) {
    game.hidden["LineUps"]["Escort"] = lineUpOf(request["ArmyInfo"]);
}

