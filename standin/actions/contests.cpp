// The line-ups that the server keeps for contests. No contest is ever open.
#include "standin/actions.h"

using namespace standin;

namespace {

Value lineUpOf(const Value& text) {
    const Value lineUp = decoded(text);
    require(!lineUp.items().empty(), "请选择出征的侍卫");
    return lineUp;
}

void answerState(Game& game, const char* contest, Value& reply) {
    merge(reply, {{"ActivityStatus", 0}, {"Disciple", game.hidden["LineUps"][contest]}});
}

}  // namespace

ON_LOAD {
    for (const char* use : {"Hegemony", "Expedition"}) setDefault(game.hidden["LineUps"][use], Value::list());
}

ACTION(12201) {
    answerState(game, "Hegemony", reply);
}

ACTION(12203) {
    game.hidden["LineUps"]["Hegemony"] = lineUpOf(request["Disciple"]);
}

ACTION(12601) {
    answerState(game, "Expedition", reply);
}

ACTION(12602) {
    game.hidden["LineUps"]["Expedition"] = lineUpOf(request["Disciple"]);
}
