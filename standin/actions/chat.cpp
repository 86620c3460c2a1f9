#include "standin/actions.h"

using namespace standin;

namespace {

constexpr int worldChannel = 1;
constexpr int playerText = 1;

Value greeting(Game& game) {
    const Value& lord = game.hidden.get("Neighbours").at(0);
    return {{"Id", 1},
            {"Channel", worldChannel},
            {"MsgType", playerText},
            {"Rid", lord["Rid"]},
            {"Name", lord["NickName"]},
            {"Image", lord["MasterId"]},
            {"Alliance", lord["AllianceName"]},
            {"Content", "江湖路远，各位少侠多多关照<em_1013>"},
            {"Time", game.timeIn()}};
}

}  // namespace

ON_LOAD {
    setDefault(game.hidden["Chat"], Value::list({greeting(game)}));
}

ACTION(20104) {
    const auto& messages = game.hidden.get("Chat").items();
    reply["MsgList"] = messages.empty() ? Value::list() : Value::list({messages.back()});
}
