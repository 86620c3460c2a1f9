#include "game/inn/model/innAction.h"

#include "game/rules/formationText.h"

namespace innAction {

using expressMod::StateReply;

void askEscortState(netProtocol::Callback<StateReply> callback) {
    netProtocol::request<StateReply>(12101, {}, [callback](const StateReply& reply) {
        expressMod::initExpresss(reply);
        if (callback) callback(reply);
    });
}

void saveEscortLineUp(const Formation& lineUp, netProtocol::Callback<Reply> callback) {
    netProtocol::request(12105, {{"ArmyInfo", formationText(lineUp)}}, [=](const Reply& reply) {
        expressMod::getExpressData().DiscipleList = lineUp;
        if (callback) callback(reply);
    });
}

}  // namespace innAction
