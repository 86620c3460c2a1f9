// Stored battles.
#include "standin/actions.h"

using namespace standin;

ACTION(19901) {
    const Value& battle = requireRow(game.hidden["Battles"], {{"HistoryId", request["HistoryId"]}}, "战斗记录已过期");
    merge(reply, battle["InitData"]);
}
